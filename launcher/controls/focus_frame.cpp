/*
 * Draws the keyboard mark as a widget laid over its target. Follow moves the frame onto the
 * target's parent, takes the target's rectangle and raises itself above it. paintEvent then draws
 * three nested outlines inside that rectangle.
 */
#include "controls/focus_frame.h"

#include <QPainter>

namespace miramu {

namespace {

constexpr QColor kLight(0xF4, 0xF4, 0xFF);
constexpr QColor kShade(0x20, 0x20, 0x30);

}  // namespace

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::Follow(QWidget* target) {
    target_ = target;
    if (target == nullptr || target->parentWidget() == nullptr) {
        hide();
        return;
    }
    // Geometry is in the parent's coordinates, so the frame must share the target's parent before
    // it copies the target's rectangle.
    if (parentWidget() != target->parentWidget()) setParent(target->parentWidget());
    setGeometry(target->geometry());
    raise();
    show();
    update();
}

// Two light pixels with a dark one inside, so the frame reads on light and dark faces alike.
void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(kLight);
    painter.drawRect(outer);
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.setPen(kShade);
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
}

}  // namespace miramu
