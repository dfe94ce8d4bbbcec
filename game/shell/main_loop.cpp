/*
 * Runs the frame loop. Self-posted messages come first, then window events. A scene frame runs
 * only when no event waits and the game is active and not paused; otherwise the loop blocks on the
 * event source. The elSystem calls forward to the innermost running loop, kept in runningLoop and
 * restored when Run returns. Quitting takes two steps: Quit releases the engine, and Close
 * destroys the window once and posts the message that ends Run.
 */
#include "shell/main_loop.h"

#include "base/shell_state.h"

namespace zorban {

namespace {
// Null outside Run; then ResetClock does nothing and Quit only returns 1.
MainLoop* runningLoop = nullptr;
}

namespace elSystem {

void ResetClock() {
    if (runningLoop != nullptr) runningLoop->ResetClock();
}

int Quit() {
    if (runningLoop != nullptr) runningLoop->Quit();
    return 1;
}

}  // namespace elSystem

int MainLoop::Run() {
    MainLoop* outer = runningLoop;
    runningLoop = this;
    ResetClock();
    for (;;) {
        platform::Event event;
        bool quitMessage = false;
        if (NextEvent(event, quitMessage)) {
            if (quitMessage) break;
            Dispatch(event);
            continue;
        }
        if (appActive == 0 || (services_.paused && services_.paused())) {
            services_.events->Wait();
            continue;
        }
        RunFrame();
    }
    runningLoop = outer;
    return 0;
}

// Messages the loop posted to itself come first, then the window's.
bool MainLoop::NextEvent(platform::Event& event, bool& quitMessage) {
    if (!posted_.empty()) {
        const Posted message = posted_.front();
        posted_.pop_front();
        if (message == Posted::Quit) {
            quitMessage = true;
        } else {
            event.kind = platform::EventKind::CloseRequest;
        }
        return true;
    }
    return services_.events->Poll(event);
}

void MainLoop::RunFrame() {
    if (hooks_.beforeFrame) {
        switch (hooks_.beforeFrame()) {
            case FrameAction::Run:
                break;
            case FrameAction::PressEscape:
                Dispatch({platform::EventKind::EscapeDown});
                return;
            case FrameAction::Hold:
                return;
        }
    }
    const uint32_t now = services_.ticks();
    uint32_t stepMs = now - clockMark;  // unsigned: right across the counter's wrap
    clockMark = services_.ticks();
    // A fixed step replaces only the value used for this frame; the clock mark has still been
    // moved to now.
    if (hooks_.fixedStepMs) {
        if (const auto fixed = hooks_.fixedStepMs()) stepMs = *fixed;
    }
    realDelta = static_cast<float>(stepMs) / 1000.0f;
    services_.runScene(scene);
    ++framesRun_;
    // framesRun_ already counts this frame, so afterFrame sees it as FramesRun() - 1. A true
    // result ends the run as an Escape press does.
    if (hooks_.afterFrame && hooks_.afterFrame(stepMs)) Dispatch({platform::EventKind::EscapeDown});
}

void MainLoop::Dispatch(const platform::Event& event) {
    switch (event.kind) {
        case platform::EventKind::Moved:
            clientX = event.x;
            clientY = event.y;
            break;
        case platform::EventKind::FocusLost:
            appActive = 0;
            if (services_.activationChanged) services_.activationChanged(false);
            break;
        case platform::EventKind::FocusGained:
            appActive = 1;
            ResetClock();
            if (services_.activationChanged) services_.activationChanged(true);
            break;
        case platform::EventKind::EscapeDown:
            // Ignored once quitState is 2, so a second Escape does not release the engine again.
            if (quitState != 2) Quit();
            break;
        case platform::EventKind::CloseRequest:
            Close();
            break;
        case platform::EventKind::Command:
            if (services_.command) services_.command(event.command);
            break;
        case platform::EventKind::DisplayLost:
        case platform::EventKind::Other:
            break;
    }
}

void MainLoop::ResetClock() {
    realDelta = 0.0f;
    clockMark = services_.ticks();
}

// Releases the engine, then closes the window: by a close message of our own when the
// quit came from the Escape key.
void MainLoop::Quit() {
    services_.releaseEngine();
    // Trace of an Escape press. Quit releases the engine, posts Close and sets state 2. The next
    // pass of Run reads the Close as a CloseRequest. Close then skips Quit, destroys the window
    // and posts Quit, and the pass after that leaves Run.
    if (quitState == 0) posted_.push_back(Posted::Close);
    quitState = 2;
}

void MainLoop::Close() {
    // State 1 marks a close that came from the window. Quit runs here at most once, because Quit
    // sets state 2.
    if (quitState == 0) quitState = 1;
    if (quitState < 2) Quit();
    // Repeated close requests destroy the window and post the Quit message only the first time.
    if (!windowDestroyed_) {
        windowDestroyed_ = true;
        services_.destroyWindow();
        posted_.push_back(Posted::Quit);
    }
}

}  // namespace zorban
