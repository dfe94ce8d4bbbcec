#pragma once

#include <QPoint>

#include <cstdint>

#include "controls/picture_panel.h"

namespace miramu {

// A slider made of one picture panel: the panel is the thumb and moves horizontally in its
// parent over a travel of MoveSpace pixels (thumb included) that starts at the origin.
// Dragging changes Position between Min and Max and fires OnChange; setting Position from
// code moves the thumb, except while the user holds it (busy), so that a timer feeding the
// position cannot fight the drag.
//
// Positions and pixels convert with 64-bit products, a floating-point division and
// rounding half to even. Where a conversion would divide by zero it gives the start of the
// range: with Max equal to Min every value puts the thumb at the origin, and with a travel
// no longer than the thumb (MoveSpace equal to the width) every left edge reads as Min.
class TJ_SlidPanel : public PicturePanel {
    Q_OBJECT
  public:
    explicit TJ_SlidPanel(QWidget* parent = nullptr);

    int Min() const { return min_; }
    // Ignored when it would put Min above Max.
    void SetMin(int value);
    int Max() const { return max_; }
    // Ignored when it would put Max below Min.
    void SetMax(int value);
    int Position() const { return position_; }
    // Stored as given, not clamped; the thumb follows unless the user holds it.
    void SetPosition(int value);
    int MoveSpace() const { return moveSpace_; }
    void SetMoveSpace(int pixels) { moveSpace_ = pixels; }
    // The travel starts at the thumb's current left edge.
    void SetOrigin() { origin_ = x(); }
    int Origin() const { return origin_; }

    // Left edge of the thumb for a value, and the value for a left edge.
    int LeftForValue(int value) const;
    int ValueForLeft(int left) const;

    NotifyHandler OnChange;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The drag ends where it stands, as a release there ends it (OnMouseUp fires), and the
    // thumb follows Position again.
    void PointerLost() override;

  private:
    int ClampLeft(std::int64_t left) const;
    // Moves the thumb by the pointer's travel since the anchor, within the travel, and sets
    // the position from where it lands.
    void DragTo(const QPoint& current);

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int origin_ = 0;
    int moveSpace_ = 10;
    QPoint anchor_;
    bool dragging_ = false;
    bool busy_ = false;
};

}  // namespace miramu
