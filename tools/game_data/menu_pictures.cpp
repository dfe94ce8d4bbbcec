/*
 * Paints the menu screens with QPainter onto canvases from NewCanvas: a title picture, a
 * mode-select and a character-select picture laid out as three 320 x 80 rows, and a two-frame
 * highlight bar. Each public function makes its own canvas and painter, draws back to front so
 * later shapes cover earlier ones, and returns the image. They share no state beyond the constants
 * kRowHeight, kInk and kGold. File-local helpers draw the recurring pieces: star field, bullet
 * rings, gate, row bands and pips. The character rows take sprites, colours and names from the
 * character art and their backgrounds from the pattern fillers.
 */
#include "game_data/menu_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game_data/canvas.h"
#include "game_data/character_art.h"
#include "game_data/patterns.h"

namespace tools::game_data {
namespace {

// Height of every select row and highlight frame: row r covers y from r * 80 to r * 80 + 80, so
// three rows fill a 240-pixel-high picture.
constexpr int kRowHeight = 80;
const QColor kInk(24, 16, 40);
const QColor kGold(255, 214, 110);

// Enlarges by a whole factor with FastTransformation, i.e. nearest-neighbour sampling, so pixel
// art keeps hard edges instead of blurring.
QImage Scaled(const QImage& sprite, int factor) {
    return sprite.scaled(sprite.width() * factor, sprite.height() * factor, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

// Places count dots with a linear congruential step, advancing the seed once for x and once for y
// and using its upper bits. The same seed always gives the same star field, so the output is
// identical between runs. Positions are taken modulo the truncated area size, e.g. 0 to 239 across
// a 240-wide area.
void DrawStars(QPainter& p, const QRectF& area, int count, std::uint32_t seed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 255));
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = area.left() + (seed >> 16) % static_cast<std::uint32_t>(area.width());
        seed = seed * 1103515245u + 12345u;
        const double y = area.top() + (seed >> 16) % static_cast<std::uint32_t>(area.height());
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
}

// Spaces count bullets 2π / count apart (22.5 degrees for 16). x uses sin and y uses cos, so at
// turn 0 the first bullet sits straight below the centre in Qt's downward y.
void DrawBulletRing(QPainter& p, QPointF centre, double radius, int count, const QColor& colour,
                    double turn) {
    for (int i = 0; i < count; ++i) {
        const double angle = turn + i * 2 * std::numbers::pi / count;
        const QPointF at = centre + QPointF(std::sin(angle) * radius, std::cos(angle) * radius);
        QRadialGradient orb(at, 3.5);
        orb.setColorAt(0, Qt::white);
        orb.setColorAt(0.5, colour);
        orb.setColorAt(1, colour.darker(150));
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(orb);
        p.drawEllipse(at, 3.2, 3.2);
    }
}

// Two pillars at ±0.32 width and a crossbar, then the lintel painted last so it covers the pillar
// tops. With the title's centre 120, ground 238, width 200 and height 100, the pillars are 16 px
// wide at x 56 and 184, rising to y 138, and the crossbar spans x 36 to 204 at y 166.
void DrawGate(QPainter& p, double centreX, double groundY, double width, double height) {
    const QColor red(200, 50, 50);
    const QColor dark(150, 30, 40);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(red);
    const double pillar = width * 0.08;
    for (int side : {-1, 1}) {
        const double x = centreX + side * width * 0.32;
        p.drawRect(QRectF(x - pillar / 2, groundY - height, pillar, height));
    }
    p.drawRect(
        QRectF(centreX - width * 0.42, groundY - height * 0.72, width * 0.84, height * 0.07));
    QPainterPath lintel;
    lintel.moveTo(centreX - width / 2, groundY - height * 0.95);
    lintel.quadTo(centreX, groundY - height * 0.86, centreX + width / 2, groundY - height * 0.95);
    // The lintel is a closed band whose upper and lower edges are quadratic curves, the lower one
    // starting 4 px inside each end.
    lintel.lineTo(centreX + width / 2 - 4, groundY - height * 0.84);
    lintel.quadTo(centreX, groundY - height * 0.76, centreX - width / 2 + 4,
                  groundY - height * 0.84);
    lintel.closeSubpath();
    p.setBrush(dark);
    p.drawPath(lintel);
}

// A horizontal band of the select screens with its own colour and a pattern.
void DrawBand(QPainter& p, int row, const QColor& top, const QColor& bottom) {
    const QRectF band(0, row * kRowHeight, 320, kRowHeight);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.fillRect(band, shade);
    // A one-pixel lighter line on top and a darker one at the bottom give the band a bevelled
    // edge.
    p.fillRect(QRectF(0, band.top(), 320, 1), top.lighter(160));
    p.fillRect(QRectF(0, band.bottom() - 1, 320, 1), bottom.darker(160));
}

// Pattern 0 is seven treasures, 1 waves and any other value hemp leaf. Each period passed (40, 20,
// 40) divides the 80-pixel band height, as patterns.h requires.
void DrawPatternedBand(QPainter& p, int row, const QColor& base, int pattern) {
    const QRectF band(0, row * kRowHeight, 320, kRowHeight);
    const PatternColours colours{base, base.lighter(125)};
    switch (pattern) {
        case 0:
            FillSevenTreasures(p, band, 40, colours);
            break;
        case 1:
            FillWaves(p, band, 20, colours);
            break;
        default:
            FillHempLeaf(p, band, 40, colours);
            break;
    }
    // Darkens from alpha 40 at the left edge to 110 at 60 % of the width; past the last stop the
    // gradient keeps that value to the right edge.
    QLinearGradient shade(band.topLeft(), band.topRight());
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(0.6, QColor(0, 0, 0, 110));
    p.fillRect(band, shade);
    p.fillRect(QRectF(0, band.top(), 320, 1), base.lighter(170));
    p.fillRect(QRectF(0, band.bottom() - 1, 320, 1), base.darker(170));
}

// Pips are 9 x 7 rounded boxes at an 11-pixel pitch; the first filled take the colour and the rest
// a dim grey, so filled 2 of total 3 shows two lit and one unlit.
void DrawPips(QPainter& p, QPointF at, int filled, int total, const QColor& colour) {
    for (int i = 0; i < total; ++i) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(i < filled ? colour : QColor(60, 56, 80));
        p.drawRoundedRect(QRectF(at.x() + i * 11, at.y(), 9, 7), 2, 2);
    }
}

}  // namespace

// Order: sky gradient, stars in the top 110 px, moon and two bullet rings, gate, captions, the
// title word, and last the character sprites along the bottom.
QImage DrawTitlePicture() {
    QImage picture = NewCanvas(240, 240);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(18, 16, 60));
    sky.setColorAt(0.5, QColor(80, 36, 110));
    sky.setColorAt(0.85, QColor(220, 110, 100));
    sky.setColorAt(1, QColor(250, 170, 110));
    p.fillRect(QRectF(0, 0, 240, 240), sky);
    DrawStars(p, QRectF(0, 0, 240, 110), 50, 77);

    const QPointF moon(120, 62);
    QRadialGradient moonLight(moon, 40);
    moonLight.setColorAt(0, QColor(255, 250, 220));
    moonLight.setColorAt(0.85, QColor(255, 226, 150));
    moonLight.setColorAt(1, QColor(240, 190, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(moonLight);
    p.drawEllipse(moon, 36, 36);
    DrawBulletRing(p, moon, 46, 16, QColor(255, 90, 120), 0.0);
    // The outer ring is turned by 0.13 radians so its bullets do not line up with the inner
    // ring's.
    DrawBulletRing(p, moon, 58, 24, QColor(90, 170, 255), 0.13);

    DrawGate(p, 120, 238, 200, 100);
    DrawOutlinedTextCentred(p, 120, 6, QStringLiteral("弾幕よけシューティング"),
                            GothicFont(12, true), QColor(255, 240, 250), kInk, 1.5);

    // The word is built as a path so it can be stroked twice and then filled: a 6 px ink stroke, a
    // 2.5 px pink stroke over it, and the gold fill on top, leaving two rims; in another order the
    // rims would be hidden. A baseline at 80 + ascent puts the top of the text at y 80, where the
    // gold gradient starts.
    QFont title = GothicFont(42, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QLinearGradient gold(0, 80, 0, 118);
    gold.setColorAt(0, QColor(255, 255, 230));
    gold.setColorAt(0.5, QColor(255, 210, 90));
    gold.setColorAt(1, QColor(230, 120, 40));
    const QString name = QStringLiteral("ZORBAN");
    const double width = QFontMetricsF(title).horizontalAdvance(name);
    QPainterPath text;
    text.addText(QPointF(120 - width / 2, 80 + QFontMetricsF(title).ascent()), title, name);
    p.strokePath(text, QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(text,
                 QPen(QColor(255, 120, 140), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(text, gold);
    DrawOutlinedTextCentred(p, 120, 128, QStringLiteral("ゾルバン"), GothicFont(15, true),
                            Qt::white, kInk, 2);
    DrawOutlinedTextCentred(p, 120, 150, QStringLiteral("PRESS ENTER  エンターではじまり"),
                            GothicFont(11, true), QColor(255, 250, 200), kInk, 1.5);

    // Doubled sprites are cropped to 40 x 74 so each ends exactly at the bottom edge (166 + 74 =
    // 240); they step 42 px apart from x 58.
    for (int c = 0; c < kCharacterCount; ++c) {
        p.drawImage(QPointF(58 + 42 * c, 166), Scaled(CharacterSprite(c, 0), 2).copy(0, 0, 40, 74));
    }
    return picture;
}

QImage DrawModeSelectPicture() {
    struct Mode {
        QString latin, emblem, caption, speed;
        int stars;
        QColor top, bottom;
    };
    const std::array<Mode, 3> modes = {{
        {"KIDS", "易", "こども向け・ゆっくり", "速さ ×0.5", 1, QColor(40, 150, 120),
         QColor(16, 80, 70)},
        {"STANDARD", "普", "ふつうの弾幕", "速さ ×1.0", 2, QColor(60, 90, 200),
         QColor(24, 34, 110)},
        {"MASTER", "極", "達人の弾幕・はやい", "速さ ×1.5", 3, QColor(200, 50, 70),
         QColor(100, 16, 40)},
    }};
    QImage picture = NewCanvas(320, 240);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 3; ++row) {
        const Mode& mode = modes[static_cast<std::size_t>(row)];
        const double top = row * kRowHeight;
        DrawBand(p, row, mode.top, mode.bottom);
        p.setPen(QPen(kInk, 2));
        p.setBrush(mode.bottom.darker(130));
        // Emblem disc: an ink-outlined dark circle of radius 27 with a gold ring of radius 23
        // inside, centred on the row's middle at y top + 40.
        p.drawEllipse(QPointF(44, top + 40), 27, 27);
        p.setPen(QPen(kGold, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(44, top + 40), 23, 23);
        DrawOutlinedTextCentred(p, 44, top + 24, mode.emblem, GothicFont(30, true), Qt::white, kInk,
                                1.5);
        DrawOutlinedText(p, QPointF(84, top + 12), mode.latin,
                         FittedGothicFont(mode.latin, 150, 28, true), Qt::white, kInk, 2);
        DrawOutlinedText(p, QPointF(86, top + 48), mode.caption, GothicFont(13, true),
                         QColor(255, 245, 210), kInk, 1.5);
        DrawOutlinedText(p, QPointF(244, top + 48), mode.speed, GothicFont(12, true), kGold, kInk,
                         1.5);
        // Three star glyphs 20 px apart; the first mode.stars are solid and gold, the rest hollow
        // and grey, so STANDARD shows two filled and one hollow.
        for (int s = 0; s < 3; ++s) {
            DrawOutlinedText(p, QPointF(246 + 20 * s, top + 14),
                             s < mode.stars ? QStringLiteral("★") : QStringLiteral("☆"),
                             GothicFont(18), s < mode.stars ? kGold : QColor(200, 200, 220), kInk,
                             1);
        }
    }
    return picture;
}

QImage DrawCharacterSelectPicture() {
    // Per-character captions and volley layout: only the first upCount entries of up and downCount
    // of down are drawn, the rest stay zero.
    struct Profile {
        QString style;
        int speedPips;
        QString shots;
        std::array<QPointF, 5> up;
        int upCount;
        std::array<QPointF, 3> down;
        int downCount;
    };
    const std::array<Profile, kCharacterCount> profiles = {{
        {"巫女・連射がはやい",
         3,
         "4方向",
         {{{0, -300}, {75, -300}, {-75, -300}}},
         3,
         {{{0, 300}}},
         1},
        {"忍び・ななめ撃ち",
         2,
         "6方向",
         {{{120, -300}, {-120, -300}, {45, -300}, {-45, -300}}},
         4,
         {{{75, 300}, {-75, 300}}},
         2},
        {"術師・広がる弾",
         1,
         "8方向",
         {{{0, -300}, {75, -300}, {-75, -300}, {150, -300}, {-150, -300}}},
         5,
         {{{0, 300}, {75, 300}, {-75, 300}}},
         3},
    }};
    QImage picture = NewCanvas(320, 240);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int c = 0; c < kCharacterCount; ++c) {
        const CharacterLook& look = LookOf(c);
        const Profile& profile = profiles[static_cast<std::size_t>(c)];
        const double top = c * kRowHeight;
        // The pattern index is the character index, so each row gets its own pattern over a
        // darkened version of the character's main colour.
        DrawPatternedBand(p, c, look.main.darker(220), c);
        p.drawImage(QPointF(18, top), Scaled(CharacterSprite(c, 0), 2));
        DrawOutlinedText(p, QPointF(70, top + 8), look.latinName, GothicFont(24, true), Qt::white,
                         kInk, 2);
        DrawOutlinedText(p, QPointF(72, top + 36),
                         look.japaneseName + QStringLiteral("  ") + profile.style,
                         GothicFont(12, true), look.light, kInk, 1.5);
        DrawOutlinedText(p, QPointF(72, top + 56), QStringLiteral("はやさ"), GothicFont(11, true),
                         Qt::white, kInk, 1.2);
        DrawPips(p, QPointF(110, top + 59), profile.speedPips, 3, kGold);
        DrawOutlinedText(p, QPointF(154, top + 56), QStringLiteral("ショット ") + profile.shots,
                         GothicFont(11, true), Qt::white, kInk, 1.2);

        // The volley, as the shots leave her: long rays upward, short ones back down; the
        // spread is drawn twice as wide as it is, so that the shapes are told apart.
        const QPointF origin(282, top + 50);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(246, top + 6, 70, 68), 6, 6);
        // Three dots along the velocity's direction, at a third, two thirds and all of length, the
        // last one white. The x component is doubled first: (75, -300) becomes (150, -300), about
        // 335.4 long, so each step is about (5.96, -11.93) and the last dot lands about (17.9,
        // -35.8) from the origin.
        auto ray = [&](QPointF velocity, double length) {
            const QPointF widened(velocity.x() * 2, velocity.y());
            const QPointF step = widened / std::hypot(widened.x(), widened.y()) * length / 3;
            for (int i = 1; i <= 3; ++i) {
                p.setPen(QPen(kInk, 0.8));
                p.setBrush(i == 3 ? Qt::white : look.light);
                p.drawEllipse(origin + step * i, 2.2, 2.2);
            }
        };
        // Upward shots get 40 px rays and downward ones 18 px, all from one origin in the darkened
        // box; the core dot is drawn after them to cover their shared start.
        for (int i = 0; i < profile.upCount; ++i)
            ray(profile.up[static_cast<std::size_t>(i)], 40);
        for (int i = 0; i < profile.downCount; ++i) {
            ray(profile.down[static_cast<std::size_t>(i)], 18);
        }
        p.setPen(QPen(kInk, 1));
        p.setBrush(look.main);
        p.drawEllipse(origin, 3.5, 3.5);
    }
    return picture;
}

QImage DrawHighlightBars() {
    QImage bars = NewCanvas(320, 2 * kRowHeight);
    QPainter p(&bars);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int frame = 0; frame < 2; ++frame) {
        const QRectF box(1.5, frame * kRowHeight + 1.5, 317, kRowHeight - 3);
        const QColor outer = frame == 0 ? kGold : QColor(255, 255, 235);
        const QColor inner = frame == 0 ? QColor(255, 140, 60) : QColor(255, 210, 120);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 6));
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
        p.setPen(QPen(outer, 3));
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
        p.setPen(QPen(inner, 2));
        p.drawRoundedRect(box.adjusted(4.5, 4.5, -4.5, -4.5), 5, 5);
        // Arrow heads that step inward on the second frame, so the bar seems to pulse.
        const double step = frame * 2;
        const double middle = frame * kRowHeight + kRowHeight / 2.0;
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(outer);
        p.drawPolygon(QPolygonF({QPointF(6 + step, middle - 7), QPointF(14 + step, middle),
                                 QPointF(6 + step, middle + 7)}));
        p.drawPolygon(QPolygonF({QPointF(314 - step, middle - 7), QPointF(306 - step, middle),
                                 QPointF(314 - step, middle + 7)}));
    }
    return bars;
}

}  // namespace tools::game_data
