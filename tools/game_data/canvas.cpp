/*
 * Helpers for drawing and saving game pictures. Pictures are drawn on transparent ARGB canvases,
 * either blank from NewCanvas or filled by PixelArt, and text can be added with the outline
 * helpers. SaveGamePicture flattens them with FlattenForColourKey, which turns transparency into
 * pure black as the colour key. Opaque colours that would also read as black are moved to
 * kDarkestVisible, so nothing drawn disappears. The font helpers give one family at a pixel size,
 * shrunk on request to fit a width.
 */
#include "game_data/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tools::game_data {

bool VanishesInGame(QRgb colour) {
    // True when the colour becomes 0 once reduced to 5 bits of red, 6 of green and 5 of blue: (7,
    // 3, 7) vanishes, but (8, 0, 0) does not.
    return (qRed(colour) >> 3) == 0 && (qGreen(colour) >> 2) == 0 && (qBlue(colour) >> 3) == 0;
}

QImage NewCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage FlattenForColourKey(const QImage& canvas) {
    // Non-premultiplied, so the colour channels below are not scaled down by alpha.
    const QImage source = canvas.convertToFormat(QImage::Format_ARGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = in[x];
            // Pixels that are mostly transparent become the key colour.
            if (qAlpha(pixel) < 128) {
                out[x] = qRgb(0, 0, 0);
            } else if (VanishesInGame(pixel)) {
                out[x] = kDarkestVisible.rgb();
            } else {
                out[x] = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            }
        }
    }
    return flat;
}

bool SaveGamePicture(const QImage& canvas, const std::filesystem::path& path, std::string& error) {
    const QImage flat = FlattenForColourKey(canvas);
    if (!flat.save(QString::fromStdString(path.string()), "BMP")) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

QImage PixelArt(const std::vector<std::string>& rows, const Palette& palette) {
    int width = 0;
    for (const std::string& row : rows)
        width = std::max(width, static_cast<int>(row.size()));
    QImage art = NewCanvas(width, static_cast<int>(rows.size()));
    int y = 0;
    for (const std::string& row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            // Characters missing from the palette stay transparent, and so does the right end of
            // rows shorter than the widest. If a key appears twice, the later colour wins.
            for (const auto& [key, colour] : palette) {
                if (key == row[static_cast<std::size_t>(x)]) art.setPixelColor(x, y, colour);
            }
        }
        ++y;
    }
    return art;
}

QFont GothicFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont FittedGothicFont(const QString& text, double width, int pixelSize, bool bold) {
    QFont font = GothicFont(pixelSize, bold);
    // Shrinks the font one pixel at a time; at 6 pixels it stops even if the text is still too
    // wide.
    while (pixelSize > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font = GothicFont(--pixelSize, bold);
    }
    return font;
}

void DrawOutlinedText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, double outlineWidth) {
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // addText places text on its baseline, so adding the ascent makes topLeft the top of the text.
    path.addText(topLeft + QPointF(0, metrics.ascent()), font, text);
    // save and restore keep the caller's render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (outlineWidth > 0) {
        // Half of the stroke falls inside the glyphs and is covered by the fill drawn after it, so
        // the pen is twice as wide to leave outlineWidth showing outside.
        painter.strokePath(
            path, QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(path, fill);
    painter.restore();
}

void DrawOutlinedTextCentred(QPainter& painter, double centreX, double top, const QString& text,
                             const QFont& font, const QColor& fill, const QColor& outline,
                             double outlineWidth) {
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    DrawOutlinedText(painter, QPointF(centreX - width / 2, top), text, font, fill, outline,
                     outlineWidth);
}

}  // namespace tools::game_data
