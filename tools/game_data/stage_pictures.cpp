/*
 * Paints one 240 by 240 picture per stage from a table of five looks, each pairing a title, an
 * enemy and two painting functions. DrawStagePicture picks the look by stage modulo kStageLooks.
 * It paints the side strips, then the centre tile, then the enemy's two poses and the stage's
 * number and title below them. Decorations that must join top to bottom are drawn through Wrapped,
 * which repeats them one area height above and below under a clip. Their positions come from
 * Scatter, a seeded generator, so a given seed yields the same layout on every run, as long as the
 * number and order of its calls stay unchanged.
 */
#include "game_data/stage_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game_data/canvas.h"
#include "game_data/enemies.h"
#include "game_data/patterns.h"

namespace tools::game_data {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The strips are 60 px wide and 240 high; the centre tile is a 120 px square between them.
const QRectF kLeftStrip(0, 0, 60, 240);
const QRectF kRightStrip(180, 0, 60, 240);
const QRectF kCentreTile(60, 0, 120, 120);
const QColor kInk(24, 16, 40);

// Deterministic scatter of decorations.
class Scatter {
  public:
    // The state is a 32-bit linear congruential sequence; unsigned wraparound does the modulo
    // 2^32.
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double Next(double low, double high) {
        state_ = state_ * 1103515245u + 12345u;
        // Bits 8 to 23 of the state are scaled by 65535, so both low and high can be returned.
        // Every call advances the state, so inserting a call shifts every later position.
        return low + (high - low) * static_cast<double>((state_ >> 8) & 0xFFFF) / 65535.0;
    }

  private:
    std::uint32_t state_;
};

// Draws `draw` at y and at y moved one period up and down, clipped to the area, so that
// a decoration crossing the area's bottom edge comes back in at its top.
template <typename Draw>
void Wrapped(QPainter& p, const QRectF& area, Draw draw) {
    // The save and restore keep the clip from leaking into later drawing. For example, a petal at
    // y 118 in the 120 px tile is also drawn at y -2, so its lower half shows at the tile's top.
    // This works only for decorations shorter than the area.
    p.save();
    p.setClipRect(area);
    for (double shift : {-area.height(), 0.0, area.height()})
        draw(shift);
    p.restore();
}

// Bars at x 55 to 59 and 180 to 184 sit on the inner edge of each strip. There is a 1 px light
// line at x 55 and a 1 px dark line at x 184.
void InnerRail(QPainter& p, const QColor& colour) {
    p.fillRect(QRectF(55, 0, 5, 240), colour);
    p.fillRect(QRectF(180, 0, 5, 240), colour);
    p.fillRect(QRectF(55, 0, 1, 240), colour.lighter(150));
    p.fillRect(QRectF(184, 0, 1, 240), colour.darker(150));
}

void ScatterPetals(QPainter& p, const QRectF& area, int count, std::uint32_t seed,
                   const QColor& colour) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Each petal takes three draws, in this order: x, y, then a turn of 0 to 180 degrees for
        // the 5 by 3 px ellipse.
        const QPointF at(scatter.Next(area.left(), area.right()),
                         scatter.Next(area.top(), area.bottom()));
        const double turn = scatter.Next(0, 180);
        Wrapped(p, area, [&](double shift) {
            p.save();
            p.translate(at + QPointF(0, shift));
            p.rotate(turn);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QPointF(0, 0), 2.5, 1.5);
            p.restore();
        });
    }
}

// Stage 0: a garden at dusk behind wooden fences.
void GardenCentre(QPainter& p) {
    // Three stones sit 40 px apart at y 20, 60 and 100, which spreads them evenly over the 120 px
    // repeat. Their x range of 75 to 165 keeps the 11 px half-width inside the tile (64 to 176).
    FillSevenTreasures(p, kCentreTile, 30, {QColor(58, 44, 76), QColor(78, 62, 100)});
    Scatter scatter(7);
    for (int i = 0; i < 3; ++i) {
        const QPointF at(scatter.Next(75, 165), 20 + i * 40);
        Wrapped(p, kCentreTile, [&](double shift) {
            p.setPen(QPen(QColor(40, 34, 52), 1.5));
            p.setBrush(QColor(96, 88, 110));
            p.drawEllipse(at + QPointF(0, shift), 11, 7);
        });
    }
    ScatterPetals(p, kCentreTile, 14, 11, QColor(190, 110, 150));
}

void GardenSides(QPainter& p) {
    for (const QRectF& strip : {kLeftStrip, kRightStrip}) {
        p.fillRect(strip, QColor(84, 56, 48));
        // Dark board seams run every 10 px, starting 5 px in from each strip's edge.
        for (double x = strip.left() + 5; x < strip.right(); x += 10) {
            p.fillRect(QRectF(x, 0, 1, 240), QColor(56, 36, 32));
        }
        // Cross rails sit at y 24, 84, 144 and 204. Being 60 px apart, four of them fill the 240
        // px repeat evenly.
        for (double y = 24; y < 240; y += 60) {
            p.fillRect(QRectF(strip.left(), y, 60, 7), QColor(112, 78, 60));
            p.fillRect(QRectF(strip.left(), y + 7, 60, 1), QColor(44, 28, 26));
        }
    }
    // Different seeds keep the two strips from mirroring each other.
    ScatterPetals(p, kLeftStrip, 6, 21, QColor(210, 130, 170));
    ScatterPetals(p, kRightStrip, 6, 23, QColor(210, 130, 170));
    InnerRail(p, QColor(130, 34, 44));
}

// Stage 1: the night sea.
void SeaCentre(QPainter& p) {
    FillWaves(p, kCentreTile, 20, {QColor(20, 40, 84), QColor(54, 98, 150)});
}

void SeaSides(QPainter& p) {
    for (const QRectF& strip : {kLeftStrip, kRightStrip}) {
        p.fillRect(strip, QColor(16, 30, 64));
        p.save();
        p.setClipRect(strip);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(120, 170, 220), 1.5));
        p.setBrush(Qt::NoBrush);
        // Columns start 10 px left of the strip so curls cut by the clip still fill the left edge.
        for (double y = 0; y < 260; y += 40) {
            for (double x = strip.left() - 10; x < strip.right(); x += 24) {
                // Alternate rows shift by 12 px, half the 24 px column step. Because 240 is an
                // even number of 40 px rows, the pattern's shift matches across the join.
                const double offset = std::fmod(y / 40, 2) * 12;
                QPainterPath curl;
                curl.moveTo(x + offset, y + 10);
                curl.quadTo(x + offset + 8, y, x + offset + 14, y + 6);
                curl.quadTo(x + offset + 10, y + 10, x + offset + 8, y + 6);
                p.drawPath(curl);
            }
        }
        p.restore();
    }
    // Twisted rope along the playfield's centre.
    InnerRail(p, QColor(200, 176, 120));
    // Bands fall every 6 px, and the right rail's are offset by 3 px. Forty bands fill 240 px
    // exactly, so the rope joins.
    for (double y = 0; y < 240; y += 6) {
        p.fillRect(QRectF(55, y, 5, 2), QColor(150, 120, 70));
        p.fillRect(QRectF(180, y + 3, 5, 2), QColor(150, 120, 70));
    }
}

// Stage 2: a bamboo grove.
void BambooCentre(QPainter& p) {
    FillHempLeaf(p, kCentreTile, 30, {QColor(26, 56, 40), QColor(52, 96, 64)});
}

void BambooStalk(QPainter& p, double x, double width, double nodeOffset) {
    // The light band at 40% of the width gives the stalk a rounded look.
    QLinearGradient skin(x, 0, x + width, 0);
    skin.setColorAt(0, QColor(60, 130, 70));
    skin.setColorAt(0.4, QColor(120, 190, 110));
    skin.setColorAt(1, QColor(40, 96, 56));
    p.fillRect(QRectF(x, 0, width, 240), skin);
    // Nodes 40 px apart divide 240 evenly, so a stalk joins top to bottom. Each node is 1 px wider
    // than the stalk on each side, with a light line below it.
    for (double y = nodeOffset; y < 240; y += 40) {
        p.fillRect(QRectF(x - 1, y, width + 2, 2), QColor(30, 70, 40));
        p.fillRect(QRectF(x, y + 2, width, 1), QColor(160, 220, 140));
    }
}

void BambooSides(QPainter& p) {
    for (const QRectF& strip : {kLeftStrip, kRightStrip}) {
        p.fillRect(strip, QColor(20, 44, 30));
        // The two stalks get different node offsets (8 and 28) so their nodes do not line up.
        BambooStalk(p, strip.left() + 6, 11, 8);
        BambooStalk(p, strip.left() + 30, 14, 28);
    }
    Scatter scatter(5);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 12; ++i) {
        // Even i goes to the left strip and odd i to the right, giving six leaves each.
        const QRectF& strip = i % 2 == 0 ? kLeftStrip : kRightStrip;
        const QPointF at(scatter.Next(strip.left() + 5, strip.right() - 10), scatter.Next(0, 240));
        // Leaves tilt up to 40 degrees either way; each reaches 20 px along its tilt.
        const double turn = scatter.Next(-40, 40);
        Wrapped(p, strip, [&](double shift) {
            p.save();
            p.translate(at + QPointF(0, shift));
            p.rotate(turn);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(8, -4, 20, 0);
            leaf.quadTo(8, 4, 0, 0);
            p.fillPath(leaf, QColor(90, 170, 90));
            p.restore();
        });
    }
    // Antialiasing goes off again before the rails are filled.
    p.setRenderHint(QPainter::Antialiasing, false);
    InnerRail(p, QColor(90, 70, 40));
}

// Stage 3: the fire mountain.
void FireCentre(QPainter& p) {
    FillTortoiseShell(p, kCentreTile, 24, {QColor(72, 26, 22), QColor(124, 52, 34)});
    Scatter scatter(3);
    for (int i = 0; i < 10; ++i) {
        // Each ember takes two draws; x stays within 64 to 176, inside the tile's 60 to 180.
        const QPointF at(scatter.Next(64, 176), scatter.Next(0, 120));
        Wrapped(p, kCentreTile, [&](double shift) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 150, 60));
            p.drawEllipse(at + QPointF(0, shift), 1.2, 1.2);
        });
    }
}

void FireSides(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const QRectF& strip : {kLeftStrip, kRightStrip}) {
        p.setClipRect(strip);
        p.fillRect(strip, QColor(46, 30, 32));
        // Veins whose course repeats every 240 px, so the strip joins its own ends.
        for (int vein = 0; vein < 2; ++vein) {
            QPainterPath path;
            // Sampled every 4 px from y 0 to 240 inclusive. The sine periods of 120 and 40 px both
            // divide 240, so at y 240 both terms are 0 again: vein 0 returns to left + 18, where
            // it started.
            for (int y = 0; y <= 240; y += 4) {
                const double x = strip.left() + 18 + vein * 24 +
                                 6 * std::sin(kTwoPi * y / 120 + vein) +
                                 3 * std::sin(kTwoPi * y / 40 + 2 * vein);
                if (y == 0) {
                    path.moveTo(x, y);
                } else {
                    path.lineTo(x, y);
                }
            }
            // A 5 px dark stroke goes down first and a 2 px bright stroke on top, giving a glowing
            // core.
            p.strokePath(path, QPen(QColor(120, 40, 20), 5));
            p.strokePath(path, QPen(QColor(240, 120, 40), 2));
        }
    }
    p.restore();
    InnerRail(p, QColor(60, 50, 56));
}

// Stage 4: the castle under the moon.
void CastleCentre(QPainter& p) {
    FillSevenTreasures(p, kCentreTile, 40, {QColor(26, 22, 64), QColor(40, 36, 88)});
    Scatter scatter(9);
    for (int i = 0; i < 16; ++i) {
        const QPointF at(scatter.Next(62, 178), scatter.Next(0, 120));
        // Each star takes three draws: x, y and a radius of 0.6 to 1.6 px.
        const double size = scatter.Next(0.6, 1.6);
        Wrapped(p, kCentreTile, [&](double shift) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 230, 255));
            p.drawEllipse(at + QPointF(0, shift), size, size);
        });
    }
}

void CastleSides(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const QRectF& strip : {kLeftStrip, kRightStrip}) {
        p.setClipRect(strip);
        p.fillRect(strip, QColor(44, 48, 72));
        // Rows of tiles come 20 px apart, twelve to 240 px. Columns run one tile past the right
        // edge so the clip leaves no gap.
        for (double y = -10; y < 250; y += 20) {
            for (double x = strip.left(); x < strip.right() + 12; x += 12) {
                p.setPen(QPen(QColor(30, 32, 52), 1));
                p.setBrush(QColor(84, 92, 124));
                // Qt angles are in sixteenths of a degree, so this fills the upper half of a 12 by
                // 20 ellipse. The arc below highlights 30 to 150 degrees of it.
                p.drawChord(QRectF(x - 6, y - 6, 12, 20), 0, 180 * 16);
                p.setPen(QPen(QColor(130, 140, 180), 1));
                p.drawArc(QRectF(x - 5, y - 5, 10, 18), 30 * 16, 120 * 16);
            }
        }
    }
    p.restore();
    InnerRail(p, QColor(190, 160, 80));
}

// One row of the look table: a UTF-8 title, the enemy drawn, and the functions that paint the
// strips and the centre tile.
struct StageLook {
    const char* title;
    Enemy enemy;
    void (*centre)(QPainter&);
    void (*sides)(QPainter&);
};

// Row order sets which look a stage gets: stage 5 uses row 0 again, and stage 7 uses row 2.
const std::array<StageLook, kStageLooks> kLooks = {{
    {"夕暮れの庭", Enemy::Lantern, GardenCentre, GardenSides},
    {"夜の海", Enemy::Octopus, SeaCentre, SeaSides},
    {"竹林", Enemy::Umbrella, BambooCentre, BambooSides},
    {"火の山", Enemy::Ogre, FireCentre, FireSides},
    {"月の城", Enemy::Fox, CastleCentre, CastleSides},
}};

}  // namespace

QImage DrawStagePicture(int stage) {
    // The stage's look is chosen as stage modulo kStageLooks.
    const StageLook& look = kLooks[static_cast<std::size_t>(stage % kStageLooks)];
    QImage picture = NewCanvas(240, 240);
    QPainter p(&picture);
    look.sides(p);
    look.centre(p);
    // The two poses differ only in the last argument, and sit side by side in the lower middle, 60
    // px each.
    DrawEnemy(p, look.enemy, QRectF(60, 120, 60, 60), false);
    DrawEnemy(p, look.enemy, QRectF(120, 120, 60, 60), true);
    // The corner the game does not show names the stage for whoever opens the file.
    DrawOutlinedTextCentred(p, 120, 196, QStringLiteral("其の%1").arg(stage + 1), GothicFont(14),
                            QColor(230, 220, 200), kInk, 1);
    DrawOutlinedTextCentred(p, 120, 216, QString::fromUtf8(look.title), GothicFont(14, true),
                            QColor(255, 230, 160), kInk, 1);
    return picture;
}

}  // namespace tools::game_data
