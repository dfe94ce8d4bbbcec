#include "platform/pointer_shape.h"

#include <QApplication>

namespace miramu {

namespace {

struct PointerState {
    bool busy = false;
    int arrows = 0;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// Qt keeps a stack of override shapes; this module keeps at most one on it, the shape that
// the state asks for, so that switching one request off can never remove another's shape.
void Apply() {
    const PointerState& state = State();
    while (QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
    if (state.arrows > 0) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    } else if (state.busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

}  // namespace

// Mended: switching the hourglass off also removed the arrow of a question box that was
// open meanwhile.
void SetBusyPointer(bool on) {
    State().busy = on;
    Apply();
}

ArrowPointer::ArrowPointer() {
    ++State().arrows;
    Apply();
}

ArrowPointer::~ArrowPointer() {
    --State().arrows;
    Apply();
}

}  // namespace miramu
