/*
 * Paints the launcher's plain panel and turns Qt's mouse events into MouseArgs, which reach the
 * OnMouseDown, OnMouseMove and OnMouseUp handlers through RunGuarded. A press sets held_, so the
 * press's moves and its release reach the handlers even over a child; before a press, an event
 * with a child under the pointer is dropped. event() clears held_ and counts a pointer loss on a
 * blocked window, a lost grab or a hide, then calls PointerLost so that subclasses can drop their
 * press state.
 */
#include "controls/plain_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/error_boundary.h"

namespace miramu {

PlainPanel::PlainPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QColor PlainPanel::Color() const {
    // An invalid QColor, the default, means no colour was set.
    return color_.isValid() ? color_ : palette().color(QPalette::Button);
}

void PlainPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void PlainPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void PlainPanel::SetBevelOuter(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void PlainPanel::PaintPlain(QPainter& painter) {
    const QRect area = rect();
    painter.fillRect(area, Color());
    // Raised draws white on the top and left edges and grey on the bottom and right; Lowered swaps
    // them. The right and bottom of rect() are the last pixel column and row, so every line lies
    // inside the panel.
    if (bevel_ != Bevel::None) {
        const QColor light = bevel_ == Bevel::Raised ? Qt::white : QColor(0x80, 0x80, 0x80);
        const QColor dark = bevel_ == Bevel::Raised ? QColor(0x80, 0x80, 0x80) : Qt::white;
        painter.setPen(light);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    if (!caption_.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(area, Qt::AlignCenter, caption_);
    }
}

void PlainPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPlain(painter);
}

// Mended: the declared mouse events never fired, and a press on a plain panel or a label
// fell through to the page, which hid itself while the button was held.
void PlainPanel::mousePressEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    if (!held_ && CameThroughChild(args.pos)) return;
    held_ = true;
    Fire(OnMouseDown, args);
}

void PlainPanel::mouseMoveEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    if (!held_ && CameThroughChild(args.pos)) return;
    Fire(OnMouseMove, args);
}

void PlainPanel::mouseReleaseEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    if (!held_ && CameThroughChild(args.pos)) return;
    // held_ stays true while any button is still down, so releasing the left button while the
    // right is held keeps the press.
    held_ = args.buttons != Qt::NoButton;
    Fire(OnMouseUp, args);
}

bool PlainPanel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::UngrabMouse:
        case QEvent::Hide:
            held_ = false;
            // Counted on every loss, even with no press held, so a before-and-after comparison of
            // PointerLosses sees any loss.
            ++pointerLosses_;
            PointerLost();
            break;
        default:
            break;
    }
    // The base handler still runs for every event, so painting and the mouse overrides are
    // dispatched as usual.
    return QWidget::event(event);
}

bool PlainPanel::CameThroughChild(const QPoint& pos) const {
    // childAt takes the panel's own coordinates and gives nullptr over the panel itself.
    return childAt(pos) != nullptr;
}

MouseArgs PlainPanel::ArgsOf(const QMouseEvent& event) {
    // Floor, not round: a pointer half a pixel left of the panel is outside it.
    const QPointF position = event.position();
    const QPoint pos(static_cast<int>(std::floor(position.x())),
                     static_cast<int>(std::floor(position.y())));
    const Qt::MouseButton button =
        event.type() == QEvent::MouseMove ? Qt::NoButton : event.button();
    return {button, event.buttons(), event.modifiers(), pos};
}

void PlainPanel::Fire(const MouseHandler& handler, const MouseArgs& args) {
    if (!handler) return;
    // A copy, because a handler may replace itself while it runs.
    const MouseHandler call = handler;
    RunGuarded([&] { call(this, args); });
}

}  // namespace miramu
