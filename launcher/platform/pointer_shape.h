#pragma once

namespace miramu {

// The pointer's shape over the whole application: the hourglass while the program is busy
// with a screen change, the arrow over a box that waits for the user, which wins over the
// hourglass for as long as the box is open; otherwise each widget's own shape.

// On: the hourglass. Off: the hourglass is gone, however many times it was switched on; an
// arrow that a box set stays.
void SetBusyPointer(bool on);

// The arrow for the life of the object, whatever else asks for the hourglass meanwhile.
class ArrowPointer {
  public:
    ArrowPointer();
    ~ArrowPointer();
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;
};

}  // namespace miramu
