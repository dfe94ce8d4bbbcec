/*
 * Paces animation frames. Each call lets pending events through, then waits until the frame time
 * has passed since the previous call, handling events every millisecond while it waits.
 */
#include "app/animation_pace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace miramu {

namespace {

int frameMs = kDefaultAnimationFrameMs;

}  // namespace

int AnimationFrameMs() {
    return frameMs;
}
void SetAnimationFrameMs(int ms) {
    // A negative frame time counts as 0, which turns the waiting off.
    frameMs = ms < 0 ? 0 : ms;
}

void PaceAnimationFrame() {
    static QElapsedTimer sincePrevious;
    QCoreApplication::processEvents();
    // The first call has no previous frame, so it only starts the timer.
    if (frameMs > 0 && sincePrevious.isValid()) {
        while (sincePrevious.elapsed() < frameMs) {
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
    }
    sincePrevious.start();
}

}  // namespace miramu
