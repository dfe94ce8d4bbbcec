/*
 * Draws the menu's line-drawing icons into any rectangle. DrawItemIcon saves the painter, turns on
 * antialiasing and maps a 100 x 100 grid onto the largest square centred in the box. It sets a
 * round-capped ink pen 6 grid units wide and no brush, then hands off to the helper for the chosen
 * icon. Helpers draw in grid units and may switch the brush to the accent. The final restore
 * undoes every such change, so the caller's painter comes back as it was given.
 */
#include "item_icons.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace tools::launcher_data {
namespace {

// Icons are drawn on a 100 x 100 grid scaled into the box.
void Gallery(QPainter& p, QColor accent) {
    p.drawRect(QRectF(10, 18, 80, 64));
    p.drawRect(QRectF(18, 26, 64, 48));
    p.setBrush(accent);
    p.drawEllipse(QPointF(66, 40), 7, 7);
    p.drawPolygon(QPolygonF({QPointF(20, 72), QPointF(40, 44), QPointF(56, 72)}));
    p.drawPolygon(QPolygonF({QPointF(44, 72), QPointF(62, 54), QPointF(80, 72)}));
}

void Book(QPainter& p, QColor accent) {
    QPainterPath left;
    left.moveTo(50, 30);
    left.cubicTo(38, 20, 22, 20, 10, 26);
    left.lineTo(10, 80);
    left.cubicTo(22, 74, 38, 74, 50, 84);
    QPainterPath right;
    right.moveTo(50, 30);
    right.cubicTo(62, 20, 78, 20, 90, 26);
    right.lineTo(90, 80);
    right.cubicTo(78, 74, 62, 74, 50, 84);
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(QPointF(50, 30), QPointF(50, 84));
    p.save();
    // A thinner accent pen, 0.6 of the ink pen (3.6 grid units), marks the text lines; save and
    // restore put the ink pen back for anything drawn later.
    p.setPen(QPen(accent, p.pen().widthF() * 0.6));
    for (int line = 0; line < 3; ++line) {
        // Rows fall at y 40, 50 and 60, each tilted by 2 units so both pages' lines rise toward
        // the spine.
        const double y = 40 + line * 10;
        p.drawLine(QPointF(18, y), QPointF(42, y - 2));
        p.drawLine(QPointF(58, y - 2), QPointF(82, y));
    }
    p.restore();
}

void SlideShow(QPainter& p, QColor accent) {
    p.drawRect(QRectF(10, 22, 80, 56));
    for (int hole = 0; hole < 6; ++hole) {
        // Six sprocket holes 12.5 units apart run from x 15 to 83.5, inside the frame's right edge
        // at 90; the rows at y 26 and 69 stay inside its top at 22 and bottom at 78.
        p.drawRect(QRectF(15 + hole * 12.5, 26, 6, 5));
        p.drawRect(QRectF(15 + hole * 12.5, 69, 6, 5));
    }
    p.setBrush(accent);
    p.drawPolygon(QPolygonF({QPointF(40, 38), QPointF(64, 50), QPointF(40, 62)}));
}

void Music(QPainter& p, QColor accent) {
    p.setBrush(accent);
    p.drawEllipse(QPointF(30, 72), 11, 8);
    p.drawEllipse(QPointF(74, 64), 11, 8);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(40, 72), QPointF(40, 22));
    p.drawLine(QPointF(84, 64), QPointF(84, 14));
    p.drawLine(QPointF(40, 22), QPointF(84, 14));
    p.drawLine(QPointF(40, 32), QPointF(84, 24));
}

void Game(QPainter& p, QColor accent) {
    // The brush is still none here, so the ship is only outlined; only the shots after it are
    // filled with the accent.
    p.drawPolygon(QPolygonF({QPointF(50, 40), QPointF(64, 84), QPointF(50, 76), QPointF(36, 84)}));
    p.setBrush(accent);
    for (const QPointF& shot :
         {QPointF(22, 20), QPointF(40, 12), QPointF(60, 12), QPointF(78, 20), QPointF(50, 26)}) {
        p.drawEllipse(shot, 4.5, 4.5);
    }
}

void Folder(QPainter& p, QColor accent) {
    QPainterPath body;
    body.moveTo(10, 30);
    body.lineTo(38, 30);
    body.lineTo(46, 38);
    body.lineTo(90, 38);
    body.lineTo(90, 80);
    body.lineTo(10, 80);
    // Closing the path joins (10, 80) back to (10, 30), giving the folder's left side.
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(accent);
    p.drawRect(QRectF(30, 48, 40, 22));
}

}  // namespace

void DrawItemIcon(QPainter& painter, ItemIcon icon, const QRectF& box, QColor ink, QColor accent) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: a 200 x 120 box gives side 120; the origin moves to 60 left of and above the centre
    // and the scale is 1.2, so the grid spans 120 px and the 6-unit pen becomes 7.2 px.
    const double side = std::min(box.width(), box.height());
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
    painter.setPen(QPen(ink, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // There is no default case, so a value outside the enum draws nothing between save and
    // restore.
    switch (icon) {
        case ItemIcon::Gallery:
            Gallery(painter, accent);
            break;
        case ItemIcon::Book:
            Book(painter, accent);
            break;
        case ItemIcon::SlideShow:
            SlideShow(painter, accent);
            break;
        case ItemIcon::Music:
            Music(painter, accent);
            break;
        case ItemIcon::Game:
            Game(painter, accent);
            break;
        case ItemIcon::Folder:
            Folder(painter, accent);
            break;
    }
    painter.restore();
}

}  // namespace tools::launcher_data
