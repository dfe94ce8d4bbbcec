#include "controls/j_slid_panel.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "controls/clear_on_exit.h"
#include "platform/error_boundary.h"

namespace miramu {

namespace {

// 32-bit arithmetic that wraps as the old code's did, without undefined behaviour.
std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Nearest integer, halves to even, held within the 32-bit range.
std::int32_t RoundHalfEven(double x) {
    const double floor = std::floor(x);
    const double fraction = x - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) nearest += 1.0;
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(nearest, kLow, kHigh));
}

// nearest(a * b / c), the division in floating point.
// Mended: the product is taken in 64 bits; in 32 it wrapped for tracks longer than about
// 117 minutes and put the thumb in the wrong place.
std::int32_t ScaledRound(std::int32_t a, std::int32_t b, std::int32_t c) {
    return RoundHalfEven(static_cast<double>(static_cast<std::int64_t>(a) * b) / c);
}

}  // namespace

TJ_SlidPanel::TJ_SlidPanel(QWidget* parent) : PicturePanel(parent) {
    SetCaption(QString());
}

void TJ_SlidPanel::SetMin(int value) {
    if (max_ >= value) min_ = value;
}

void TJ_SlidPanel::SetMax(int value) {
    if (value >= min_) max_ = value;
}

void TJ_SlidPanel::SetPosition(int value) {
    position_ = value;
    if (dragging_) {
        repaint();
        if (OnChange) {
            const NotifyHandler call = OnChange;
            RunGuarded([&] { call(this); });
        }
    }
    if (busy_) return;
    const int left = LeftForValue(value);
    if (left != x()) move(left, y());
}

// Mended: with Max = Min, or MoveSpace equal to the width, the conversions divided by zero;
// the thumb stays at the origin and the value at Min.
int TJ_SlidPanel::LeftForValue(int value) const {
    const std::int32_t range = Wrap(static_cast<std::int64_t>(max_) - min_);
    if (range == 0) return origin_;
    const std::int32_t travel = Wrap(static_cast<std::int64_t>(moveSpace_) - width());
    const std::int32_t offset = Wrap(static_cast<std::int64_t>(value) - min_);
    return Wrap(static_cast<std::int64_t>(origin_) + ScaledRound(offset, travel, range));
}

int TJ_SlidPanel::ValueForLeft(int left) const {
    const std::int32_t travel = Wrap(static_cast<std::int64_t>(moveSpace_) - width());
    if (travel == 0) return min_;
    const std::int32_t range = Wrap(static_cast<std::int64_t>(max_) - min_);
    const std::int32_t offset = Wrap(static_cast<std::int64_t>(left) - origin_);
    return Wrap(static_cast<std::int64_t>(min_) + ScaledRound(offset, range, travel));
}

int TJ_SlidPanel::ClampLeft(std::int64_t left) const {
    const std::int64_t end = static_cast<std::int64_t>(origin_) + moveSpace_ - width();
    return Wrap(std::min(std::max<std::int64_t>(left, origin_), end));
}

void TJ_SlidPanel::DragTo(const QPoint& current) {
    const int left = ClampLeft(static_cast<std::int64_t>(x()) + current.x() - anchor_.x());
    move(left, y());
    SetPosition(ValueForLeft(left));
}

void TJ_SlidPanel::mousePressEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    const std::uint64_t losses = PointerLosses();
    Fire(OnMouseDown, args);
    if (args.button != Qt::LeftButton || dragging_ || busy_ || PointerLosses() != losses) return;
    dragging_ = true;
    busy_ = true;
    anchor_ = mapToParent(args.pos);
}

void TJ_SlidPanel::mouseMoveEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    Fire(OnMouseMove, args);
    if (!dragging_) return;
    // In the parent's coordinates, which do not move with the thumb under the pointer.
    const QPoint current = mapToParent(args.pos);
    if (current == anchor_) return;
    DragTo(current);
    anchor_ = current;
}

void TJ_SlidPanel::mouseReleaseEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    // Mended: the release of a drag that a box ended moved the thumb and fired OnMouseUp.
    if (args.button != Qt::LeftButton || !dragging_) return;
    const ClearOnExit clearBusy(busy_);
    {
        const ClearOnExit clearDragging(dragging_);
        DragTo(mapToParent(args.pos));
    }
    Fire(OnMouseUp, args);
}

// Mended: a box opened during a drag swallowed the release, and the slider stayed dragging
// and busy for good, deaf to presses and to the position fed from code. The drag now ends
// as a release where the pointer was last seen would end it, with OnMouseUp, so that the
// owner (the music player paused for the drag) is not left waiting for a release.
void TJ_SlidPanel::PointerLost() {
    if (!dragging_) {
        busy_ = false;
        return;
    }
    const ClearOnExit clearBusy(busy_);
    dragging_ = false;
    Fire(OnMouseUp, {Qt::LeftButton, Qt::NoButton, Qt::NoModifier, mapFromParent(anchor_)});
}

}  // namespace miramu
