/*
 * Paints an app icon: a rounded tile with a vertical gradient and, centred on it, a character
 * sprite scaled without smoothing. GameIcon and LauncherIcon differ only in the character number
 * and the tile colours.
 */
#include "game_data/app_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "game_data/character_art.h"

namespace tools::game_data {
namespace {

// The figure stands on the tile at the largest scale that fits, whole pixels where the
// size allows, so that the pixel art stays crisp.
QImage FigureIcon(int size, int character, QColor top, QColor bottom) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = size * 0.18;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    QLinearGradient shade(0, 0, 0, size);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.fillPath(tile, shade);

    const QImage sprite = CharacterSprite(character, 0);
    const qreal room = size * 0.86;
    const qreal fit = std::min(room / sprite.width(), room / sprite.height());
    // Sprites that fit at least once get a whole-number scale. At size 48 the room is 41.28, so a
    // 16-pixel sprite gets fit 2.58 and scale 2, and is drawn 32 pixels wide, 8 from each side.
    // Smaller icons keep the fractional fit.
    const qreal scale = fit >= 1 ? static_cast<int>(fit) : fit;
    const QSizeF drawn(sprite.width() * scale, sprite.height() * scale);
    // Nearest-pixel scaling keeps the sprite sharp, while the tile above was drawn antialiased.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(
        QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn), sprite);
    return icon;
}

}  // namespace

QImage GameIcon(int size) {
    return FigureIcon(size, 0, QColor(0x20, 0x28, 0x60), QColor(0x05, 0x05, 0x18));
}

QImage LauncherIcon(int size) {
    return FigureIcon(size, 1, QColor(0xd0, 0x60, 0x90), QColor(0x40, 0x10, 0x30));
}

}  // namespace tools::game_data
