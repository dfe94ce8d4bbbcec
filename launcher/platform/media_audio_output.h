#pragma once

// The one sound device of the launcher. It is opened on first use and kept for the whole
// run, so that starting a sound only swaps the samples queued on it and plays at once.

#include "platform/media_decoder.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace miramu {

class MediaAudioOutput {
  public:
    // Opens the device on the first call. Without a usable device Available() is false
    // and every other call does nothing.
    static MediaAudioOutput& Shared();

    bool Available() const { return device_ != 0; }
    MediaAudioFormat Format() const { return format_; }

    // Samples queued from now on are scaled by `gain` (0 ... 1).
    void SetGain(float gain);
    float Gain() const { return gain_; }
    void Queue(std::span<const std::int16_t> samples);
    // `samples` scaled by `gain`, rounded towards zero.
    static void ApplyGain(std::span<std::int16_t> samples, float gain);
    // Frames queued but not yet taken by the device.
    std::int64_t QueuedFrames() const;
    // Frames the device holds after taking them and before they are heard: its buffer (SDL
    // reports no latency of the driver or sound server beyond it).
    std::int64_t DeviceFrames() const { return deviceFrames_; }
    void Clear();
    // A device that is not running holds its queue: the position stands still.
    void SetRunning(bool running);

  private:
    MediaAudioOutput();
    ~MediaAudioOutput();
    MediaAudioOutput(const MediaAudioOutput&) = delete;
    MediaAudioOutput& operator=(const MediaAudioOutput&) = delete;

    unsigned device_ = 0;
    MediaAudioFormat format_;
    std::atomic<float> gain_ = 1;
    std::vector<std::int16_t> scaled_;
    std::int64_t deviceFrames_ = 0;
};

}  // namespace miramu
