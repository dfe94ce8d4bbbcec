#include "platform/media_heard_clock.h"

#include <algorithm>

namespace miramu {

void HeardClock::Reset(int sampleRate) {
    sampleRate_ = sampleRate;
    running_ = false;
    heard_ = 0;
    anchorFrames_ = 0;
}

void HeardClock::Run(Clock::time_point now) {
    running_ = true;
    anchorFrames_ = heard_;
    anchorTime_ = now;
}

std::int64_t HeardClock::Frames(std::int64_t taken, std::int64_t inDevice, Clock::time_point now) {
    if (!running_) return heard_;
    const std::int64_t most = std::max<std::int64_t>(taken, 0);
    const std::int64_t least = std::clamp<std::int64_t>(taken - inDevice, 0, most);
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - anchorTime_);
    std::int64_t frames = anchorFrames_ + elapsed.count() * sampleRate_ / 1'000'000;
    // A device that runs slower or faster than the wall clock (or stalls) moves the anchor:
    // the count follows the wall clock only inside what the device allows.
    if (frames < least || frames > most) {
        frames = std::clamp(frames, least, most);
        anchorFrames_ = frames;
        anchorTime_ = now;
    }
    heard_ = std::max(heard_, frames);
    return heard_;
}

}  // namespace miramu
