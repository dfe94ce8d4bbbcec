/*
 * Paints the game's whole sprite sheet onto one 100 by 250 canvas, with one helper per group of
 * cells. Each helper draws either at fixed coordinates or at a Region taken from the shared sheet
 * layout. DrawSpriteSheet opens a single QPainter and calls the helpers in turn. The character
 * frames go in before antialiasing is switched on; every later helper draws with it on and sets
 * the pen and brush it needs. The five enemy shot colours are indexed the same way by the flat
 * orbs and the depth cells, so a shot of colour k looks alike in both forms.
 */
#include "game_data/sprite_sheet.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "game_data/canvas.h"
#include "game_data/character_art.h"
#include "rules/sheets.h"

namespace tools::game_data {

namespace sheet = zorban::sheet;

namespace {

// Canvas size in pixels; the fixed coordinates used below, down to the laser sparkles at y 245,
// sit inside it.
constexpr int kSheetWidth = 100;
constexpr int kSheetHeight = 250;

// Dark outline colour used for pens and text outlines throughout the sheet.
const QColor kInk(24, 16, 40);

// Region stores edges with right and bottom one past the last pixel. So left 60 and right 80 give
// a width of 20, which covers columns 60 to 79.
QRect RegionRect(const sheet::Region& region) {
    return QRect(region.left, region.top, region.right - region.left, region.bottom - region.top);
}

// The five looks of enemy shots, shared by flat shots and shots from the depth.
const std::array<QColor, 5> kShotColours = {QColor(255, 70, 60), QColor(70, 150, 255),
                                            QColor(90, 230, 90), QColor(255, 215, 50),
                                            QColor(220, 90, 255)};

// The gradient's centre sits a quarter radius up and left of the circle's centre. That puts the
// white highlight toward the top-left and the darkened stop at the far lower-right rim; the 1 px
// ink pen outlines the disc.
void DrawOrb(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QRadialGradient glow(centre - QPointF(radius * 0.25, radius * 0.25), radius);
    glow.setColorAt(0.0, Qt::white);
    glow.setColorAt(0.35, colour.lighter(150));
    glow.setColorAt(0.8, colour);
    glow.setColorAt(1.0, colour.darker(170));
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A star of `points` long rays with short ones between them.
QPainterPath StarPath(QPointF centre, double longRay, double shortRay, double turn = 0.0,
                      int points = 4) {
    QPainterPath path;
    // Makes 2 × points vertices, pi/points apart, alternating long and short rays. Angles are
    // measured clockwise from straight up (x uses sin, y uses -cos). With points 4 and no turn,
    // the long rays point up, right, down and left, and the short rays fall on the diagonals.
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = turn + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? longRay : shortRay;
        const QPointF point = centre + QPointF(std::sin(angle) * r, -std::cos(angle) * r);
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // Joins the last short-ray vertex back to the first long one so the star can be filled.
    path.closeSubpath();
    return path;
}

// Each character's walk frames are copied unscaled, with the sprite's top-left corner at its
// cell's top-left.
void DrawPlayers(QPainter& p) {
    for (int c = 0; c < kCharacterCount; ++c) {
        for (int f = 0; f < kWalkFrames; ++f) {
            const sheet::Region cell = sheet::PlayerWalk(c, f);
            p.drawImage(cell.left, cell.top, CharacterSprite(c, f));
        }
    }
}

void DrawDepthShotCells(QPainter& p) {
    for (int k = 0; k < 5; ++k) {
        const QPointF centre(70, 20 * k + 10);
        QRadialGradient halo(centre, 10);
        halo.setColorAt(0.6, kShotColours[static_cast<std::size_t>(k)]);
        halo.setColorAt(1.0, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, 10, 10);
        DrawOrb(p, centre, 6.5, kShotColours[static_cast<std::size_t>(k)]);
    }
}

void DrawPlayerShots(QPainter& p) {
    // A paper charm with red script.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 250, 235));
    // Half-pixel edges put the 1 px outline on pixel centres so it stays sharp under antialiasing.
    p.drawRect(QRectF(6.5, 143.5, 7, 13));
    p.setPen(QPen(QColor(220, 30, 50), 1));
    p.drawLine(QPointF(8, 146), QPointF(12, 146));
    p.drawLine(QPointF(10, 147), QPointF(10, 154));
    p.drawLine(QPointF(8, 150), QPointF(12, 150));

    // A throwing star.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(120, 170, 255));
    // The first long ray is turned by pi/8, which tilts all four rays off the axes.
    p.drawPath(StarPath(QPointF(30, 150), 7, 2.5, std::numbers::pi / 8));
    p.setBrush(QColor(230, 245, 255));
    p.drawEllipse(QPointF(30, 150), 1.6, 1.6);

    // A leaf of light.
    QPainterPath leaf;
    // Two mirrored cubics around x 50 run from the top tip down the right side to the bottom tip
    // at y 159, then back up the left side.
    leaf.moveTo(50, 142);
    leaf.cubicTo(56, 146, 56, 154, 50, 159);
    leaf.cubicTo(44, 154, 44, 146, 50, 142);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(120, 240, 140));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(230, 255, 220), 1));
    p.drawLine(QPointF(50, 145), QPointF(50, 156));
}

void DrawBombIcon(QPainter& p) {
    // The fuse goes first so the shell covers its lower end. The spark star is centred at (76,
    // 142), just beyond the fuse's tip at (75, 141.5).
    p.setPen(QPen(QColor(200, 160, 90), 1.2));
    p.drawLine(QPointF(72, 144), QPointF(75, 141.5));
    p.setPen(QPen(kInk, 1));
    // The gradient centre (68.5, 144.5) is up and left of the shell's (70, 145.5), giving the
    // shell a lit top-left.
    QRadialGradient shell(QPointF(68.5, 144.5), 5);
    shell.setColorAt(0, QColor(255, 150, 130));
    shell.setColorAt(1, QColor(200, 30, 40));
    p.setBrush(shell);
    p.drawEllipse(QPointF(70, 145.5), 4.2, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawPath(StarPath(QPointF(76, 142), 2.5, 1));
}

void DrawSparks(QPainter& p) {
    struct Look {
        double longRay, shortRay, ring;
        QColor colour;
    };
    const Look looks[4] = {{5, 1.5, 0, QColor(255, 255, 255)},
                           {8, 2.5, 4, QColor(255, 250, 170)},
                           {9, 2, 7, QColor(255, 200, 90)},
                           {6, 1, 9, QColor(255, 140, 60)}};
    // Four frames along y 170 at x 10, 30, 50, 70. Frame 0 has ring 0 and skips the ring. The ring
    // then grows through 4, 7 and 9 px while the colour goes from white to orange, and each
    // frame's star is turned 0.3 radians further.
    for (int f = 0; f < 4; ++f) {
        const QPointF centre(20 * f + 10, 170);
        const Look& look = looks[f];
        if (look.ring > 0) {
            p.setPen(QPen(look.colour.darker(120), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, look.ring, look.ring);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(look.colour);
        p.drawPath(StarPath(centre, look.longRay, look.shortRay, f * 0.3));
    }
}

void DrawFlatShots(QPainter& p) {
    for (int k = 0; k < 5; ++k) {
        // Orbs 10 px apart at x 5, 15, …, 45, using the same colour index k as the depth cells.
        DrawOrb(p, QPointF(10 * k + 5, 185), 4.4, kShotColours[static_cast<std::size_t>(k)]);
    }
}

void DrawLaserIcon(QPainter& p) {
    QLinearGradient body(0, 181, 0, 189);
    body.setColorAt(0, QColor(200, 255, 255));
    body.setColorAt(0.5, QColor(60, 220, 255));
    body.setColorAt(1, QColor(30, 110, 220));
    p.setPen(QPen(kInk, 1));
    p.setBrush(body);
    // A corner radius of 3.5 is half the capsule's 7 px height, so both ends are fully round. The
    // gradient spans y 181 to 189, just past the capsule's edges.
    p.drawRoundedRect(QRectF(62.5, 181.5, 15, 7), 3.5, 3.5);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(65, 183.5), QPointF(73, 183.5));
}

void DrawExplosion(QPainter& p) {
    // Frame 4 shows first, frame 0 last: a flash that swells, burns out and leaves smoke.
    QPointF centres[5];
    // Centres come from the layout's explosion regions, so moving a cell there moves its drawing.
    // For example, a region 60 px from the left and 20 px wide has its centre at x 70.
    for (int f = 0; f < 5; ++f)
        centres[f] = QRectF(RegionRect(sheet::Explosion(f))).center();
    // Frame 0: drifting smoke and embers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 100, 140));
    for (const QPointF offset : {QPointF(-5, -4), QPointF(4, -5), QPointF(5, 4), QPointF(-4, 5)}) {
        p.drawEllipse(centres[0] + offset, 2.5, 2.5);
    }
    p.setBrush(QColor(255, 180, 90));
    p.drawEllipse(centres[0] + QPointF(0, -8), 1, 1);
    p.drawEllipse(centres[0] + QPointF(7, 1), 1, 1);
    // Frame 1: a thin, breaking ring.
    p.setPen(QPen(QColor(230, 90, 60), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centres[1], 8, 8);
    // Frames 2 and 3: the fireball.
    for (int f : {2, 3}) {
        // Frame 2 is the larger fireball with a tighter white core (stop 0.2). Frame 3 shrinks to
        // 7.5 px with a wider core. The short rays are 0.65 of the radius, and the eight-point
        // stars are turned f × 0.4 radians.
        const double radius = f == 2 ? 9.5 : 7.5;
        QRadialGradient fire(centres[f], radius);
        fire.setColorAt(0, Qt::white);
        fire.setColorAt(f == 2 ? 0.2 : 0.35, QColor(255, 240, 150));
        fire.setColorAt(0.7, QColor(255, 140, 40));
        fire.setColorAt(1, QColor(200, 40, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(fire);
        p.drawPath(StarPath(centres[f], radius, radius * 0.65, f * 0.4, 8));
    }
    // Frame 4: the first white flash.
    p.setBrush(Qt::white);
    // The pen is still NoPen from the fireball loop, so the flash has no outline.
    p.drawPath(StarPath(centres[4], 6, 2.5));
    p.drawEllipse(centres[4], 3, 3);
}

void DrawLabel(QPainter& p, QRect box, const QString& text, const QColor& top, const QColor& bottom,
               const QColor& textColour) {
    // The ink plate is inset half a pixel for a sharp 1 px border. A second outline, 1 px further
    // in and in a lighter top colour, gives a bevel.
    QLinearGradient plate(box.topLeft(), box.bottomLeft());
    plate.setColorAt(0, top);
    plate.setColorAt(1, bottom);
    p.setPen(QPen(kInk, 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(QPen(top.lighter(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    // FittedGothicFont gets the box width less 10 px, leaving a 5 px margin on each side.
    const QFont font = FittedGothicFont(text, box.width() - 10, 12, true);
    // The text is centred on the box's middle column. Its top is set so the font's line height is
    // centred: a 20 px box with a 14 px font puts the text 3 px below the box top.
    DrawOutlinedTextCentred(p, box.left() + box.width() / 2.0,
                            box.top() + (box.height() - QFontMetricsF(font).height()) / 2, text,
                            font, textColour, kInk, 1.2);
}

void DrawLaserSegment(QPainter& p) {
    // Across the region's width the beam is transparent in the outer tenth on each side and blue
    // toward the middle. It is white between 46% and 54%, and the colour stops are symmetric
    // around the centre.
    const QRectF area(RegionRect(sheet::kLaserSegment));
    QLinearGradient beam(area.left(), 0, area.right(), 0);
    beam.setColorAt(0.10, Qt::transparent);
    beam.setColorAt(0.22, QColor(40, 90, 255, 200));
    beam.setColorAt(0.36, QColor(60, 220, 255));
    beam.setColorAt(0.46, Qt::white);
    beam.setColorAt(0.54, Qt::white);
    beam.setColorAt(0.64, QColor(60, 220, 255));
    beam.setColorAt(0.78, QColor(40, 90, 255, 200));
    beam.setColorAt(0.90, Qt::transparent);
    p.fillRect(area, beam);
    // Sparkles along both edges; the segment repeats every 20 px down the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 240, 255));
    p.drawPath(StarPath(QPointF(14, 235), 3, 1));
    p.drawPath(StarPath(QPointF(66, 245), 3, 1));
}

}  // namespace

// The helpers cover separate cells, so their order matters only where shapes meet. Antialiasing is
// switched on only after the player frames are copied.
QImage DrawSpriteSheet() {
    QImage sheet = NewCanvas(kSheetWidth, kSheetHeight);
    QPainter p(&sheet);
    DrawPlayers(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawDepthShotCells(p);
    DrawLabel(p, RegionRect(sheet::kResultLabel), QStringLiteral("結果 RESULT"),
              QColor(70, 60, 170), QColor(30, 24, 90), QColor(255, 225, 120));
    DrawPlayerShots(p);
    DrawBombIcon(p);
    DrawSparks(p);
    DrawFlatShots(p);
    DrawLaserIcon(p);
    DrawExplosion(p);
    DrawLabel(p, RegionRect(sheet::kGameOverLabel), QStringLiteral("GAME OVER"),
              QColor(220, 50, 60), QColor(110, 16, 30), Qt::white);
    DrawLaserSegment(p);
    return sheet;
}

}  // namespace tools::game_data
