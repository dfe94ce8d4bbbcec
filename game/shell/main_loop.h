#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/events.h"

namespace zorban {

// The game's main loop and its window procedure. Each pass handles one waiting event or,
// when none waits and the game is active, measures the pass and runs one scene frame.
// While inactive or paused the loop blocks in the event source and game time stands still.
//
// Everything the loop touches comes in through `Services`, so that tests drive it with a
// fake clock and fake events.
class MainLoop {
  public:
    struct Services {
        platform::EventSource* events = nullptr;
        std::function<uint32_t()> ticks;
        std::function<void(int32_t scene)> runScene;
        std::function<void()> releaseEngine;  // graphics, then sound
        std::function<void()> destroyWindow;
        std::function<void(bool active)> activationChanged;
        std::function<void(platform::Command command)> command;  // the port's own keys
        // True while the player holds the game paused: the loop waits as while inactive.
        std::function<bool()> paused;
    };

    // Optional per-frame hooks of the test and replay switches.
    enum class FrameAction { Run, PressEscape, Hold };
    struct FrameHooks {
        // Before a frame: run it, press Escape instead, as a key event would, or hold the
        // game still for this pass (a paused replay).
        std::function<FrameAction()> beforeFrame;
        // The step to use instead of the clock's measurement, in ms.
        std::function<std::optional<uint32_t>()> fixedStepMs;
        // After a frame, with its step in ms; true quits as Escape does.
        std::function<bool(uint32_t stepMs)> afterFrame;
    };

    explicit MainLoop(Services services) : services_(std::move(services)) {}
    void SetFrameHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }

    // Runs until the quit message; the process's exit code.
    int Run();

    // The window procedure.
    void Dispatch(const platform::Event& event);
    // elSystem::ResetClock and elSystem::Quit of the running loop.
    void ResetClock();
    void Quit();

    uint64_t FramesRun() const { return framesRun_; }

  private:
    enum class Posted { Close, Quit };
    bool NextEvent(platform::Event& event, bool& quitMessage);
    void Close();
    void RunFrame();

    Services services_;
    FrameHooks hooks_;
    std::deque<Posted> posted_;
    bool windowDestroyed_ = false;
    uint64_t framesRun_ = 0;
};

namespace elSystem {
void ResetClock();
int Quit();
}  // namespace elSystem

}  // namespace zorban
