#pragma once

#include <cstdint>
#include <string>

#include "shell/replay.h"

namespace zorban {

// Mended: a replay watched in a window can be paused and resumed with Space and runs four
// times as fast while F or the right arrow is held; the window's title shows the frame.
// Only the wall-clock pace changes: every frame still gets its recorded step and inputs.
class ReplayControls {
  public:
    static constexpr int kFastSpeed = 4;

    explicit ReplayControls(uint64_t length) : length_(length) {}

    void TogglePause() { paused_ = !paused_; }
    bool Paused() const { return paused_; }
    // Reads the fast-forward keys; once a loop pass.
    void ReadKeys();
    int Speed() const { return fast_ ? kFastSpeed : 1; }

    // The wall-clock time a frame of `stepMs` takes at the current speed. What a division
    // leaves over is carried into the next frame, so that four frames of 17 ms at four
    // times the speed take 17 ms.
    uint32_t WallClockMs(uint32_t stepMs);

    // "ZORBAN - replay 120 / 5000", and "(paused)" or "(x4)".
    std::string Title(uint64_t frame) const;
    // Puts the title on the window when it changed.
    void ShowProgress(uint64_t frame);

  private:
    uint64_t length_;
    bool paused_ = false;
    bool fast_ = false;
    uint32_t carriedMs_ = 0;
    std::string shownTitle_;
};

// The number of frames a replay plays.
uint64_t ReplayLength(const Replay& replay);

}  // namespace zorban
