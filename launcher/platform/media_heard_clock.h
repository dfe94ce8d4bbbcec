#pragma once

// How much of a sound fed to a device has been heard: the frames the device has taken, less
// those it still holds in its buffer, moved on between the device's takes by the time that
// passed, so the position advances smoothly instead of in buffer-sized steps.

#include <chrono>
#include <cstdint>

namespace miramu {

class HeardClock {
  public:
    using Clock = std::chrono::steady_clock;

    // Back to frame 0, held, for a device taking `sampleRate` frames a second.
    void Reset(int sampleRate);
    // The device plays from `now` on.
    void Run(Clock::time_point now);
    // The device stopped: the count stands where the last Frames() left it.
    void Hold() { running_ = false; }

    // The frames heard at `now`, given the frames the device has `taken` since Reset() and
    // the frames it holds before they are heard (`inDevice`): never less than taken minus
    // inDevice, never more than taken, and never less than an earlier answer.
    std::int64_t Frames(std::int64_t taken, std::int64_t inDevice, Clock::time_point now);

  private:
    int sampleRate_ = 0;
    bool running_ = false;
    std::int64_t heard_ = 0;
    // The wall clock moves the count on from here between two takes of the device.
    std::int64_t anchorFrames_ = 0;
    Clock::time_point anchorTime_;
};

}  // namespace miramu
