/*
 * Draws five enemy creatures from antialiased QPainter shapes placed as offsets from a cell's
 * centre, mostly within about 30 pixels of it. DrawEnemy saves the painter, clips it to the cell,
 * picks the creature's function by the enum and restores the painter. Each creature function
 * paints back to front, so later shapes cover earlier ones, and the firing flag swaps colours or
 * opens mouths, eyes and flames wider. Two helpers, the eye and the teardrop flame, are shared by
 * several creatures. Both helpers leave the pen off, so each caller sets its own pen again
 * afterwards.
 */
#include "game_data/enemies.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace tools::game_data {
namespace {

// The outline colour, the same as the sprites' 'O' outline.
const QColor kInk(24, 16, 40);

// Layers, in order: the eye white, taller when firing (1.1 times the radius instead of 0.8); the
// iris at half the radius, turning red when firing; a pupil that stretches from 0.22 to a 0.4-tall
// slit when firing; and a highlight up and to the left.
void DrawEye(QPainter& p, QPointF centre, double radius, bool firing, const QColor& iris) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(255, 252, 240));
    p.drawEllipse(centre, radius, radius * (firing ? 1.1 : 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(firing ? QColor(255, 40, 40) : iris);
    p.drawEllipse(centre, radius * 0.5, radius * 0.5);
    p.setBrush(kInk);
    p.drawEllipse(centre, radius * 0.22, radius * (firing ? 0.4 : 0.22));
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-radius * 0.25, -radius * 0.25), radius * 0.13, radius * 0.13);
}

// Two mirrored cubic curves join the tip, height h above the base, to the base point, bulging out
// to about w on each side. The inner core shares the base but is 0.6 as tall and narrower, so it
// sits at the bottom. For a height of 14, the outer flame is 14 tall with w = 6.3, and the core is
// 8.4 tall with w = 3.5.
void DrawFlame(QPainter& p, QPointF base, double height, const QColor& outer, const QColor& inner) {
    auto flame = [&](double h, double w) {
        QPainterPath path;
        path.moveTo(base + QPointF(0, -h));
        path.cubicTo(base + QPointF(w * 0.3, -h * 0.55), base + QPointF(w, -h * 0.2), base);
        path.cubicTo(base + QPointF(-w, -h * 0.2), base + QPointF(-w * 0.3, -h * 0.55),
                     base + QPointF(0, -h));
        return path;
    };
    p.setPen(Qt::NoPen);
    p.fillPath(flame(height, height * 0.45), outer);
    p.fillPath(flame(height * 0.6, height * 0.25), inner);
}

// A paper lantern come alive: ribbed, one great eye, a long tongue.
void DrawLantern(QPainter& p, QPointF c, bool firing) {
    // The body spans c.y - 20 to c.y + 22, so its centre is c.y + 1. The two caps are drawn first
    // so that the paper overlaps their inner edges.
    const QRectF body(c.x() - 19, c.y() - 20, 38, 42);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(60, 40, 40));
    p.drawRect(QRectF(c.x() - 11, c.y() - 25, 22, 6));
    p.drawRect(QRectF(c.x() - 11, c.y() + 20, 22, 6));
    QRadialGradient paper(c - QPointF(6, 6), 30);
    paper.setColorAt(0, firing ? QColor(255, 250, 200) : QColor(255, 245, 225));
    paper.setColorAt(1, firing ? QColor(255, 150, 60) : QColor(235, 190, 150));
    p.setBrush(paper);
    p.drawEllipse(body);
    p.setPen(QPen(QColor(160, 80, 60), 1));
    p.setBrush(Qt::NoBrush);
    // Seven ribs, 5.5 apart around the body's centre row. Each rib's half-width comes from the
    // ellipse equation with semi-axes 19 and 21. At i = 3 the offset is 16.5, giving 19 * sqrt(1 -
    // 0.786^2) ≈ 11.8. Each end is pulled in by 1 so the rib stays inside the outline, and max(0,
    // ...) keeps the square root defined.
    for (int i = -3; i <= 3; ++i) {
        const double y = c.y() + 1 + i * 5.5;
        const double half = 19 * std::sqrt(std::max(0.0, 1 - std::pow((y - c.y() - 1) / 21, 2)));
        p.drawLine(QPointF(c.x() - half + 1, y), QPointF(c.x() + half - 1, y));
    }
    // A torn mouth with the tongue out.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(120, 20, 40));
    // Qt angles are in sixteenths of a degree: a start of 180° and a span of 180° give the lower
    // half of the ellipse, a drooping mouth that deepens from 10 to 16 when firing.
    p.drawChord(QRectF(c.x() - 11, c.y() + 2, 22, firing ? 16 : 10), 180 * 16, 180 * 16);
    p.setBrush(QColor(240, 90, 120));
    QPainterPath tongue;
    tongue.moveTo(c + QPointF(-3, 6));
    tongue.cubicTo(c + QPointF(-4, 18), c + QPointF(6, firing ? 26 : 20), c + QPointF(5, 7));
    p.drawPath(tongue);
    DrawEye(p, c + QPointF(0, -8), 9, firing, QColor(240, 160, 30));
    if (firing) {
        DrawFlame(p, c + QPointF(-22, -12), 14, QColor(80, 160, 255), QColor(220, 250, 255));
        DrawFlame(p, c + QPointF(22, -12), 14, QColor(80, 160, 255), QColor(220, 250, 255));
    }
}

// An octopus with a twisted headband, spreading its arms.
void DrawOctopus(QPainter& p, QPointF c, bool firing) {
    const QColor skin = firing ? QColor(255, 90, 70) : QColor(230, 90, 80);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(skin.darker(115));
    const double spread = firing ? 1.25 : 1.0;
    // Six arms with angles (i - 2.5) * 0.42, from about -1.05 to 1.05 radians, spread to about
    // ±1.31 when firing. Roots lie along y + 10 and tips reach sin * 27 out and cos * 17 down. The
    // arms are drawn before the head so that it covers their roots.
    for (int i = 0; i < 6; ++i) {
        const double angle = (i - 2.5) * 0.42 * spread;
        const QPointF root = c + QPointF(std::sin(angle) * 10, 10);
        const QPointF tip = c + QPointF(std::sin(angle) * 27, 10 + std::cos(angle) * 17);
        QPainterPath arm;
        arm.moveTo(root + QPointF(-4, 0));
        arm.quadTo(tip + QPointF(-6 * std::cos(angle), -4), tip);
        arm.quadTo(tip + QPointF(2, -8), root + QPointF(4, 0));
        arm.closeSubpath();
        p.drawPath(arm);
    }
    QRadialGradient head(c + QPointF(-6, -14), 26);
    head.setColorAt(0, skin.lighter(140));
    head.setColorAt(1, skin);
    p.setBrush(head);
    p.drawEllipse(QRectF(c.x() - 18, c.y() - 26, 36, 40));
    p.setBrush(QColor(250, 250, 245));
    // The white band across the forehead, with seven blue diagonal strokes 5 apart from -15 to 15
    // that make the twist.
    p.drawRoundedRect(QRectF(c.x() - 19, c.y() - 12, 38, 6), 3, 3);
    p.setPen(QPen(QColor(60, 80, 200), 1.5));
    for (double x = -15; x <= 15; x += 5) {
        p.drawLine(c + QPointF(x, -11), c + QPointF(x + 3, -7));
    }
    DrawEye(p, c + QPointF(-7, 0), 5, firing, QColor(40, 40, 40));
    DrawEye(p, c + QPointF(7, 0), 5, firing, QColor(40, 40, 40));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(skin.darker(130));
    p.drawEllipse(c + QPointF(0, firing ? 10 : 9), firing ? 4.5 : 3, firing ? 4.5 : 3);
}

// An old umbrella with one eye, hopping on one leg.
void DrawUmbrella(QPainter& p, QPointF c, bool firing) {
    // The leg and foot come first so that the canopy covers the top of the leg.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(250, 220, 180));
    p.drawRect(QRectF(c.x() - 2, c.y() + 10, 4, 14));
    p.drawEllipse(QRectF(c.x() - 6, c.y() + 22, 12, 6));
    QPainterPath canopy;
    const double width = firing ? 28 : 24;
    canopy.moveTo(c + QPointF(-width, 8));
    canopy.cubicTo(c + QPointF(-width, -8), c + QPointF(-width * 0.5, -24), c + QPointF(0, -27));
    canopy.cubicTo(c + QPointF(width * 0.5, -24), c + QPointF(width, -8), c + QPointF(width, 8));
    // The bottom edge runs back from right to left in six scallops, each 2w / 6 wide and bowed up
    // to y 3. With w = 24, the scallops step 24 → 16 → 8 → 0 → -8 → -16 → -24, ending where the
    // path began.
    constexpr int kScallops = 6;
    for (int i = 0; i < kScallops; ++i) {
        const double from = width - i * 2 * width / kScallops;
        const double to = from - 2 * width / kScallops;
        canopy.quadTo(c + QPointF((from + to) / 2, 3), c + QPointF(to, 8));
    }
    canopy.closeSubpath();
    QLinearGradient paper(c + QPointF(-width, 0), c + QPointF(width, 0));
    paper.setColorAt(0, QColor(120, 60, 180));
    paper.setColorAt(0.5, QColor(190, 120, 230));
    paper.setColorAt(1, QColor(120, 60, 180));
    p.setBrush(paper);
    p.drawPath(canopy);
    p.setPen(QPen(QColor(80, 40, 120), 1));
    // Five ribs from the tip to the rim at x = i * w / 3, which is -16 to 16 at rest.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(c + QPointF(0, -26), c + QPointF(i * width / 3, 7));
    DrawEye(p, c + QPointF(0, -9), 7, firing, QColor(60, 200, 120));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 90, 120));
    QPainterPath tongue;
    tongue.moveTo(c + QPointF(-3, 2));
    tongue.cubicTo(c + QPointF(-4, firing ? 16 : 11), c + QPointF(5, firing ? 16 : 11),
                   c + QPointF(3, 2));
    p.drawPath(tongue);
}

// A red ogre with horns and a wide grin.
void DrawOgre(QPainter& p, QPointF c, bool firing) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(250, 235, 200));
    // Horns first, with their bases behind the hair and face drawn next.
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(c + QPointF(side * 5, -14));
        horn.quadTo(c + QPointF(side * 9, -24), c + QPointF(side * 17, -29));
        horn.quadTo(c + QPointF(side * 17, -20), c + QPointF(side * 15, -12));
        horn.closeSubpath();
        p.drawPath(horn);
    }
    p.setBrush(QColor(60, 50, 60));
    // The dark hair is 44 x 20 from y -22 to -2, and the face from -16 down covers its lower part,
    // leaving a fringe above and at the sides.
    p.drawEllipse(QRectF(c.x() - 22, c.y() - 22, 44, 20));
    QRadialGradient face(c + QPointF(-6, -6), 28);
    face.setColorAt(0, firing ? QColor(255, 120, 80) : QColor(240, 100, 80));
    face.setColorAt(1, firing ? QColor(200, 30, 20) : QColor(180, 40, 40));
    p.setBrush(face);
    p.drawEllipse(QRectF(c.x() - 20, c.y() - 16, 40, 42));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(c + QPointF(-14, -6), c + QPointF(-4, firing ? -2 : -4));
    p.drawLine(c + QPointF(14, -6), c + QPointF(4, firing ? -2 : -4));
    DrawEye(p, c + QPointF(-8, 2), 4.5, firing, QColor(250, 200, 40));
    DrawEye(p, c + QPointF(8, 2), 4.5, firing, QColor(250, 200, 40));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(90, 10, 20));
    p.drawRoundedRect(QRectF(c.x() - 11, c.y() + 10, 22, firing ? 12 : 7), 3, 3);
    p.setBrush(Qt::white);
    // Two white fangs hang from the mouth's top edge at y 10, reaching 14 at rest and 16 when
    // firing.
    for (int side : {-1, 1}) {
        QPolygonF fang;
        fang << c + QPointF(side * 9, 10) << c + QPointF(side * 5, 10)
             << c + QPointF(side * 7, firing ? 16 : 14);
        p.drawPolygon(fang);
    }
}

// A white fox mask ringed by will-o'-the-wisps.
void DrawFox(QPainter& p, QPointF c, bool firing) {
    const double wisp = firing ? 12 : 9;
    // The wisps are drawn first so the mask covers any that reach under its edges; firing makes
    // them 12 tall instead of 9.
    for (const QPointF at : {QPointF(-25, 2), QPointF(25, 2), QPointF(-19, 24), QPointF(19, 24)}) {
        DrawFlame(p, c + at, wisp, QColor(90, 140, 255), QColor(230, 240, 255));
    }
    p.setPen(QPen(kInk, 1.5));
    QPainterPath mask;
    // The outline runs from the left ear tip down to the brow notch, across to the right ear, then
    // down the cheeks to the chin point at (0, 24) and back up.
    mask.moveTo(c + QPointF(-18, -24));
    mask.lineTo(c + QPointF(-9, -12));
    mask.lineTo(c + QPointF(9, -12));
    mask.lineTo(c + QPointF(18, -24));
    mask.lineTo(c + QPointF(20, -2));
    mask.quadTo(c + QPointF(12, 14), c + QPointF(0, 24));
    mask.quadTo(c + QPointF(-12, 14), c + QPointF(-20, -2));
    mask.closeSubpath();
    QLinearGradient porcelain(c + QPointF(0, -24), c + QPointF(0, 24));
    porcelain.setColorAt(0, QColor(255, 255, 255));
    porcelain.setColorAt(1, QColor(215, 215, 235));
    p.setBrush(porcelain);
    p.drawPath(mask);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 70));
    p.drawPolygon(QPolygonF({c + QPointF(-16, -21), c + QPointF(-11, -13), c + QPointF(-17, -8)}));
    p.drawPolygon(QPolygonF({c + QPointF(16, -21), c + QPointF(11, -13), c + QPointF(17, -8)}));
    p.setPen(QPen(QColor(220, 40, 60), 2));
    p.drawLine(c + QPointF(-14, -3), c + QPointF(-4, 0));
    p.drawLine(c + QPointF(14, -3), c + QPointF(4, 0));
    // Glows centred on the red eye slits, drawn after them so that they show on top.
    if (firing) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 80));
        p.drawEllipse(c + QPointF(-9, -1), 3, 2);
        p.drawEllipse(c + QPointF(9, -1), 3, 2);
    }
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(0, 18), 2.5, 2);
    p.setPen(QPen(QColor(220, 40, 60), 1.5));
    p.drawLine(c + QPointF(0, 6), c + QPointF(0, 9));
}

}  // namespace

// save and restore keep the caller's pen, brush, clip and antialiasing as they were. The clip
// keeps parts that reach past the cell, such as the wider firing umbrella, out of its neighbours.
// An Enemy value outside the five cases draws nothing.
void DrawEnemy(QPainter& p, Enemy enemy, const QRectF& cell, bool firing) {
    p.save();
    p.setClipRect(cell);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre = cell.center();
    switch (enemy) {
        case Enemy::Lantern:
            DrawLantern(p, centre, firing);
            break;
        case Enemy::Octopus:
            DrawOctopus(p, centre, firing);
            break;
        case Enemy::Umbrella:
            DrawUmbrella(p, centre, firing);
            break;
        case Enemy::Ogre:
            DrawOgre(p, centre, firing);
            break;
        case Enemy::Fox:
            DrawFox(p, centre, firing);
            break;
    }
    p.restore();
}

}  // namespace tools::game_data
