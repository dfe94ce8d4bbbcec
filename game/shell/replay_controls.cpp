/*
 * Holds a watched replay's pause and fast-forward state and turns recorded steps into wall-clock
 * time at the current speed. It also keeps the window title showing progress. ReadKeys runs once a
 * loop pass and sets the speed that WallClockMs and Title use.
 */
#include "shell/replay_controls.h"

#include "platform/display.h"
#include "platform/key_bindings.h"

namespace zorban {

void ReplayControls::ReadKeys() {
    static const auto f = platform::KeyFromName("F");
    static const auto right = platform::KeyFromName("Right");
    fast_ = (f && platform::PhysicalKeyHeld(*f)) || (right && platform::PhysicalKeyHeld(*right));
}

// Four 17 ms frames at speed 4 give 4, 4, 4 and 5 ms as the remainder goes 1, 2, 3, 0; at speed 1
// nothing is carried.
uint32_t ReplayControls::WallClockMs(uint32_t stepMs) {
    const uint64_t total = uint64_t{carriedMs_} + stepMs;
    const uint32_t speed = static_cast<uint32_t>(Speed());
    carriedMs_ = static_cast<uint32_t>(total % speed);
    return static_cast<uint32_t>(total / speed);
}

std::string ReplayControls::Title(uint64_t frame) const {
    std::string title =
        "ZORBAN - replay " + std::to_string(frame) + " / " + std::to_string(length_);
    if (paused_) return title + " (paused)";
    if (fast_) return title + " (x" + std::to_string(kFastSpeed) + ")";
    return title;
}

void ReplayControls::ShowProgress(uint64_t frame) {
    std::string title = Title(frame);
    if (title == shownTitle_) return;
    platform::SetDisplayTitle(title);
    shownTitle_ = std::move(title);
}

uint64_t ReplayLength(const Replay& replay) {
    uint64_t frames = 0;
    for (const ReplayRun& run : replay.runs)
        frames += run.count;
    return frames;
}

}  // namespace zorban
