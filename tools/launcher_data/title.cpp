/*
 * Writes the title sequence into the title folder: three night-sky pictures, a logo picture, a
 * timeline file and two sounds. Each of the three title pictures starts from Canvas and then
 * paints DrawNightSky with its own star count and seed, DrawHills and DrawHint. Layers are painted
 * back to front, so the hills drawn after the moon or the shooting star cover whatever lies inside
 * their outline. The timeline's times are set against the 15.5 s that TitleMusic lasts.
 */
#include "title.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::kLogoPicture;
using miramu::kLogoSound;
using miramu::kPageSize;
using miramu::kTitleFolder;
using miramu::kTitleMusic;
using miramu::kTitleTimelineFile;
using miramu::NumberedPictureFile;

const QColor kDeepSky(0x06, 0x08, 0x1E);
const QColor kHorizon(0x2C, 0x24, 0x5C);
const QColor kHills(0x0B, 0x0C, 0x1A);
const QColor kMoonLight(0xFF, 0xF4, 0xC8);

// The deep-sky fill only sets a defined starting value; each title picture then paints its full
// sky over it.
QImage Canvas() {
    QImage image = BlankPicture(kPageSize, kDeepSky);
    return image;
}

void DrawHills(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hills;
    // The outline starts at the bottom-left corner and climbs to y = 350. Two curves cross to
    // (600, 336), and a line drops to the bottom-right corner; closeSubpath runs back along the
    // bottom edge.
    hills.moveTo(0, kPageSize.height());
    hills.lineTo(0, 350);
    hills.cubicTo(90, 318, 170, 330, 250, 352);
    hills.cubicTo(330, 372, 420, 310, 600, 336);
    hills.lineTo(kPageSize.width(), kPageSize.height());
    hills.closeSubpath();
    painter.fillPath(hills, kHills);
    painter.restore();
}

void DrawHint(QPainter& painter) {
    painter.setFont(CaptionFont(12, false));
    painter.setPen(QColor(0x9A, 0x96, 0xC8));
    // The hint is right-aligned with a 12 px margin from the page's right edge, in the strip under
    // the hills.
    painter.drawText(QRect(0, 392, kPageSize.width() - 12, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("クリックで先へ進みます"));
}

void DrawMoon(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The halo reaches three times the disc's radius and fades from alpha 90 to clear; the solid
    // disc is painted on top of it.
    QRadialGradient halo(centre, radius * 3);
    halo.setColorAt(0.0, QColor(0xFF, 0xF4, 0xC8, 90));
    halo.setColorAt(1.0, QColor(0xFF, 0xF4, 0xC8, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 3, radius * 3);
    painter.setBrush(kMoonLight);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// The night falls: stars over the hills and a greeting.
QImage FirstPicture() {
    QImage image = Canvas();
    QPainter painter(&image);
    // The sky covers the whole page, unlike the show's pictures, and the hills then cover its
    // lower part.
    DrawNightSky(painter, image.rect(), kDeepSky, kHorizon, 140, 11);
    DrawHills(painter);
    DrawGlowingText(painter, QRect(0, 150, kPageSize.width(), 60), QStringLiteral("ようこそ"),
                    CaptionFont(40), QColor(0xF0, 0xEE, 0xFF), QColor(0x80, 0x90, 0xFF));
    DrawHint(painter);
    return image;
}

// The moon rises and a shooting star crosses the sky.
QImage SecondPicture() {
    QImage image = Canvas();
    QPainter painter(&image);
    DrawNightSky(painter, image.rect(), kDeepSky, kHorizon, 160, 23);
    DrawMoon(painter, QPointF(470, 120), 38);
    // This antialiasing hint stays on for the rest of this painter's drawing, because nothing here
    // restores it.
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs along the line itself, so the trail is clear at (120, 60) and nearly
    // opaque at (250, 120). The bright head is therefore at the lower right.
    QLinearGradient trail(QPointF(120, 60), QPointF(250, 120));
    trail.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF, 0));
    trail.setColorAt(1.0, QColor(0xFF, 0xFF, 0xFF, 230));
    painter.setPen(QPen(QBrush(trail), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(120, 60), QPointF(250, 120));
    // The hills are drawn after the moon and the trail, so they stay in front of both.
    DrawHills(painter);
    DrawGlowingText(painter, QRect(0, 220, kPageSize.width(), 50),
                    QStringLiteral("絵と音楽と遊びの小箱"), CaptionFont(30),
                    QColor(0xFF, 0xF4, 0xC8), QColor(0xC0, 0x90, 0x40));
    DrawHint(painter);
    return image;
}

// The title itself under the risen moon.
QImage ThirdPicture() {
    QImage image = Canvas();
    QPainter painter(&image);
    DrawNightSky(painter, image.rect(), kDeepSky, kHorizon, 180, 37);
    DrawMoon(painter, QPointF(300, 70), 30);
    DrawHills(painter);
    DrawGlowingText(painter, QRect(0, 140, kPageSize.width(), 90), QStringLiteral("MIRAMU EX"),
                    CaptionFont(72), Qt::white, QColor(0x90, 0x70, 0xFF));
    DrawGlowingText(painter, QRect(0, 236, kPageSize.width(), 36),
                    QStringLiteral("見本コンテンツ集"), CaptionFont(24), QColor(0xE0, 0xDC, 0xFF),
                    QColor(0x50, 0x40, 0xC0));
    DrawHint(painter);
    return image;
}

// The maker's mark: an eight-pointed star in a ring, on black.
QImage LogoPicture() {
    QImage image = BlankPicture(kPageSize, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(300, 170);
    painter.setPen(QPen(QColor(0xD8, 0xB0, 0x50), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 78, 78);
    QPolygonF star;
    // The 16 vertices sit 22.5 degrees apart and alternate between radius 66 and radius 26,
    // starting straight up, which gives eight points. k = 0 gives (300, 104).
    for (int k = 0; k < 16; ++k) {
        const double angle = k * std::numbers::pi / 8 - std::numbers::pi / 2;
        const double radius = k % 2 == 0 ? 66 : 26;
        star << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    // The gradient's radius equals the points' outer radius, so the gold is darkest exactly at the
    // tips.
    QRadialGradient gold(centre, 66);
    gold.setColorAt(0.0, QColor(0xFF, 0xF0, 0xB0));
    gold.setColorAt(1.0, QColor(0xC0, 0x80, 0x20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPolygon(star);
    DrawGlowingText(painter, QRect(0, 270, kPageSize.width(), 40), QStringLiteral("DEMO WORKSHOP"),
                    CaptionFont(28), QColor(0xF0, 0xE0, 0xB0), QColor(0x80, 0x60, 0x20));
    painter.setFont(CaptionFont(16, false));
    painter.setPen(QColor(0xB0, 0xA0, 0x80));
    painter.drawText(QRect(0, 312, kPageSize.width(), 24), Qt::AlignCenter,
                     QStringLiteral("デモ工房 制作"));
    return image;
}

}  // namespace

void WriteTitle(const std::filesystem::path& data) {
    const std::filesystem::path folder = data / kTitleFolder;
    // The title music lasts 15.5 s; each picture shows from its time on. The last line only
    // closes the third picture's window: its own picture is never shown.
    WriteText(folder / kTitleTimelineFile,
              {
                  QStringLiteral("// タイトルの進行: 時刻(ミリ秒),絵の番号"),
                  QStringLiteral("0,1"),
                  QStringLiteral("4000,2"),
                  QStringLiteral("8000,3"),
                  QStringLiteral("// 最後の行は3枚目の区間を閉じるだけです"),
                  QStringLiteral("15500,3"),
              });
    WritePicture(folder / NumberedPictureFile(1).toStdString(), FirstPicture());
    WritePicture(folder / NumberedPictureFile(2).toStdString(), SecondPicture());
    WritePicture(folder / NumberedPictureFile(3).toStdString(), ThirdPicture());
    // The logo picture and its sound are written beside the title pictures, under the names the
    // data files define for them rather than as numbered pictures.
    WritePicture(folder / kLogoPicture, LogoPicture());
    WriteSound(folder / kTitleMusic, TitleMusic());
    WriteSound(folder / kLogoSound, LogoChime());
}

}  // namespace tools::launcher_data
