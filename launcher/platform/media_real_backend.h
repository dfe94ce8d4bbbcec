#pragma once

// Plays files for real: decodes them on a worker thread, feeds their sound to the shared
// sound device and hands their pictures to the player at the right moments.

#include "platform/media_backend.h"
#include "platform/media_decoder.h"
#include "platform/media_heard_clock.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace miramu {

class MediaAudioOutput;

class RealMediaBackend final : public MediaBackend {
  public:
    // Silent plays every file as if there were no sound device: by the wall clock.
    enum class Sound { SharedDevice, Silent };

    explicit RealMediaBackend(Sound sound = Sound::SharedDevice) : sound_(sound) {}
    ~RealMediaBackend() override;
    RealMediaBackend(const RealMediaBackend&) = delete;
    RealMediaBackend& operator=(const RealMediaBackend&) = delete;

    MediaInfo Open(const QString& fileName) override;
    void Close() override;
    void Play(MediaPlayCallbacks callbacks) override;
    void Pause() override;
    void StopAt(std::int64_t ms) override;
    std::int64_t Position() const override;
    MediaMode Mode() const override;
    void SetGain(float gain) override;

  private:
    using Clock = std::chrono::steady_clock;

    void Run(const MediaPlayCallbacks& callbacks);
    bool Step(const MediaPlayCallbacks& callbacks);
    void Fill();
    bool NeedsData() const;
    void PublishDueFrames(const MediaPlayCallbacks& callbacks, std::int64_t now);
    bool SoundDrained() const;
    void FollowWallClockAfterSound();
    bool PlayedNothing() const;
    // Leaves playing for `next` and waits until the worker has finished its step.
    void LeavePlaying(MediaMode next);
    void JoinWorker();
    // With mutex_ held:
    void ResetClock(std::int64_t ms);
    std::int64_t ClockMs() const;
    std::int64_t HeardFrames() const;
    std::int64_t LockedClockMs() const;

    const Sound sound_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;

    // Guarded by mutex_: the mode and the clock that the position comes from. While the
    // file's sound plays the clock is the count of samples heard from the device; without
    // sound, or once the sound has run out, it is the wall clock.
    MediaMode mode_ = MediaMode::Closed;
    std::int64_t baseMs_ = 0;
    bool soundClock_ = false;
    std::int64_t framesQueued_ = 0;
    mutable HeardClock heard_;
    bool wallRunning_ = false;
    Clock::time_point wallStart_;

    // Used by the worker while playing, and by the caller's thread only when no worker runs.
    std::unique_ptr<MediaDecoder> decoder_;
    MediaAudioOutput* output_ = nullptr;  // null when the file's sound is not played
    std::int64_t lengthMs_ = 0;
    bool hasVideo_ = false;
    std::deque<MediaVideoFrame> pending_;
    std::int64_t videoEndMs_ = 0;  // end of the last picture decoded
    // Whether the decoding runs from the file's start, and whether it has given a sample or
    // a picture since it was placed there.
    bool fromStart_ = true;
    bool yielded_ = false;
};

}  // namespace miramu
