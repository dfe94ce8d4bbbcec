/*
 * Holds the process-wide frame length and paces loops that run inside one timer tick, sleeping in
 * 1 ms steps while still handling events.
 */
#include "form/animation_pace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace miramu {

namespace {

int frameMs = kDefaultAnimationFrameMs;

}  // namespace

int AnimationFrameMs() {
    return frameMs;
}
void SetAnimationFrameMs(int ms) {
    frameMs = ms < 0 ? 0 : ms;
}

void PaceAnimationFrame(int stepsPerFrame) {
    static QElapsedTimer sincePrevious;
    QCoreApplication::processEvents();
    // With 16 ms and 4 steps per frame, each call waits until 4 ms have passed since the previous
    // one; a result of 0 skips waiting.
    const int stepMs = frameMs / std::max(stepsPerFrame, 1);
    if (stepMs > 0 && sincePrevious.isValid()) {
        while (sincePrevious.elapsed() < stepMs) {
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
    }
    sincePrevious.start();
}

}  // namespace miramu
