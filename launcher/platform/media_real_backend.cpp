#include "platform/media_real_backend.h"

#include "platform/data_path.h"
#include "platform/media_audio_output.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace miramu {

namespace {
using namespace std::chrono_literals;

// A film's pictures are handed over within this of their time.
constexpr auto kStepInterval = 10ms;
// A sound alone only needs its queue kept ahead of the device, and its end noticed.
constexpr auto kSoundStepInterval = 40ms;
constexpr int kPacketsPerStep = 64;
constexpr std::int64_t kSoundAheadMs = 250;
constexpr std::size_t kPicturesAhead = 4;
// More decoded pictures than this are shown early rather than held, so that a file whose
// sound lies far from its pictures cannot starve the sound clock and stall.
constexpr std::size_t kMaxPicturesHeld = 48;
}  // namespace

RealMediaBackend::~RealMediaBackend() {
    Close();
}

MediaInfo RealMediaBackend::Open(const QString& fileName) {
    Close();
    const QString path = ResolveDataFile(fileName);
    if (path.isEmpty()) throw MediaError(fileName, QStringLiteral("no such file"));
    std::unique_ptr<MediaDecoder> decoder;
    try {
        decoder = std::make_unique<MediaDecoder>(QFile::encodeName(path).toStdString());
    } catch (const std::exception& error) {
        throw MediaError(fileName, QString::fromStdString(error.what()));
    }
    output_ = nullptr;
    if (decoder->HasAudio() && sound_ == Sound::SharedDevice) {
        MediaAudioOutput& output = MediaAudioOutput::Shared();
        if (output.Available()) {
            decoder->EnableAudio(output.Format());
            output_ = &output;
        }
    }
    decoder_ = std::move(decoder);
    lengthMs_ = decoder_->LengthMs();
    hasVideo_ = decoder_->HasVideo();
    videoEndMs_ = 0;
    fromStart_ = true;
    yielded_ = false;
    std::lock_guard lock(mutex_);
    mode_ = MediaMode::Stopped;
    ResetClock(0);
    return {lengthMs_, decoder_->VideoSize()};
}

void RealMediaBackend::SetGain(float gain) {
    if (sound_ == Sound::SharedDevice) MediaAudioOutput::Shared().SetGain(gain);
}

void RealMediaBackend::Close() {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == MediaMode::Closed) return;
        mode_ = MediaMode::Closed;
    }
    wake_.notify_all();
    JoinWorker();
    if (output_) {
        output_->SetRunning(false);
        output_->Clear();
    }
    output_ = nullptr;
    decoder_.reset();
    pending_.clear();
    lengthMs_ = 0;
    hasVideo_ = false;
}

void RealMediaBackend::Play(MediaPlayCallbacks callbacks) {
    JoinWorker();  // one that reached the end by itself
    {
        std::lock_guard lock(mutex_);
        if (mode_ != MediaMode::Stopped && mode_ != MediaMode::Paused) return;
        if (soundClock_) {
            output_->SetRunning(true);
            heard_.Run(Clock::now());
        } else {
            wallStart_ = Clock::now();
            wallRunning_ = true;
        }
        mode_ = MediaMode::Playing;
    }
    worker_ = std::thread([this, callbacks = std::move(callbacks)] { Run(callbacks); });
}

void RealMediaBackend::Pause() {
    LeavePlaying(MediaMode::Paused);
}

void RealMediaBackend::StopAt(std::int64_t ms) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == MediaMode::Closed) return;
    }
    LeavePlaying(MediaMode::Stopped);
    JoinWorker();
    if (output_) output_->Clear();
    pending_.clear();
    const std::int64_t target = std::clamp<std::int64_t>(ms, 0, lengthMs_);
    decoder_->Seek(target);
    videoEndMs_ = target;
    fromStart_ = target == 0;
    yielded_ = false;
    std::lock_guard lock(mutex_);
    mode_ = MediaMode::Stopped;
    ResetClock(target);
}

std::int64_t RealMediaBackend::Position() const {
    std::lock_guard lock(mutex_);
    if (mode_ == MediaMode::Closed) return 0;
    return std::clamp<std::int64_t>(ClockMs(), 0, lengthMs_);
}

MediaMode RealMediaBackend::Mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void RealMediaBackend::Run(const MediaPlayCallbacks& callbacks) {
    for (;;) {
        const bool ended = Step(callbacks);
        std::unique_lock lock(mutex_);
        if (mode_ != MediaMode::Playing) return;
        if (ended) {
            mode_ = MediaMode::Stopped;
            if (output_) {
                output_->SetRunning(false);
                output_->Clear();
            }
            ResetClock(lengthMs_);
            lock.unlock();
            if (callbacks.ended) callbacks.ended(PlayedNothing());
            return;
        }
        // A sound alone wakes the worker less often: a resting page plays its music on well
        // under 1 % of a core.
        wake_.wait_for(lock, hasVideo_ ? kStepInterval : kSoundStepInterval,
                       [this] { return mode_ != MediaMode::Playing; });
    }
}

// One round of the worker: decode ahead, show what is due; true at the natural end.
bool RealMediaBackend::Step(const MediaPlayCallbacks& callbacks) {
    Fill();
    const bool drained = SoundDrained();
    if (drained) FollowWallClockAfterSound();
    if (!hasVideo_) {
        // A sound ends with its last sample, even when its header promised more.
        return output_ ? drained : LockedClockMs() >= lengthMs_;
    }
    const std::int64_t now = LockedClockMs();
    PublishDueFrames(callbacks, now);
    return drained && decoder_->AtEnd() && pending_.empty() &&
           now >= std::min(lengthMs_, videoEndMs_);
}

void RealMediaBackend::Fill() {
    MediaDecodedChunk chunk;
    for (int packet = 0; packet < kPacketsPerStep && !decoder_->AtEnd() && NeedsData(); ++packet) {
        decoder_->DecodeNext(chunk);
        if (!chunk.samples.empty() || !chunk.frames.empty()) yielded_ = true;
        if (!chunk.samples.empty()) {
            // Queued and counted under one lock, so the position never steps back.
            std::lock_guard lock(mutex_);
            output_->Queue(chunk.samples);
            framesQueued_ +=
                static_cast<std::int64_t>(chunk.samples.size()) / output_->Format().channels;
            chunk.samples.clear();
        }
        for (MediaVideoFrame& frame : chunk.frames) {
            videoEndMs_ = std::max(videoEndMs_, frame.ms + decoder_->FrameDurationMs());
            pending_.push_back(std::move(frame));
        }
        chunk.frames.clear();
    }
}

bool RealMediaBackend::NeedsData() const {
    if (output_ && output_->QueuedFrames() * 1000 < kSoundAheadMs * output_->Format().sampleRate) {
        return true;
    }
    return hasVideo_ && pending_.size() < kPicturesAhead;
}

void RealMediaBackend::PublishDueFrames(const MediaPlayCallbacks& callbacks, std::int64_t now) {
    const bool finishing = decoder_->AtEnd() && now >= lengthMs_;
    std::optional<QImage> latest;
    while (!pending_.empty() &&
           (pending_.front().ms <= now || finishing || pending_.size() > kMaxPicturesHeld)) {
        latest = std::move(pending_.front().image);
        pending_.pop_front();
    }
    if (latest && callbacks.videoFrame) callbacks.videoFrame(*latest);
}

bool RealMediaBackend::SoundDrained() const {
    return !output_ || (decoder_->AtEnd() && output_->QueuedFrames() == 0);
}

// A film whose sound is shorter than its pictures goes on by the wall clock.
void RealMediaBackend::FollowWallClockAfterSound() {
    std::lock_guard lock(mutex_);
    if (!soundClock_ || mode_ != MediaMode::Playing) return;
    baseMs_ = ClockMs();
    soundClock_ = false;
    wallStart_ = Clock::now();
    wallRunning_ = true;
}

// A play measured by what comes out (the sound device's samples, the pictures) ends at once
// when nothing comes out; one by the wall clock lasts its length.
bool RealMediaBackend::PlayedNothing() const {
    return fromStart_ && !yielded_ && (output_ || hasVideo_ || lengthMs_ == 0);
}

void RealMediaBackend::LeavePlaying(MediaMode next) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ != MediaMode::Playing) return;
        if (soundClock_) {
            HeardFrames();  // where the sound stands as the device stops
            heard_.Hold();
            output_->SetRunning(false);
        } else {
            baseMs_ = ClockMs();
            wallRunning_ = false;
        }
        mode_ = next;
    }
    wake_.notify_all();
    JoinWorker();
}

void RealMediaBackend::JoinWorker() {
    if (worker_.joinable()) worker_.join();
}

void RealMediaBackend::ResetClock(std::int64_t ms) {
    baseMs_ = ms;
    framesQueued_ = 0;
    soundClock_ = output_ != nullptr;
    if (soundClock_) heard_.Reset(output_->Format().sampleRate);
    wallRunning_ = false;
}

std::int64_t RealMediaBackend::ClockMs() const {
    if (soundClock_) return baseMs_ + HeardFrames() * 1000 / output_->Format().sampleRate;
    if (!wallRunning_) return baseMs_;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - wallStart_);
    return baseMs_ + elapsed.count();
}

// Mended: the position counted every sample the device had taken, running ahead of what is
// heard by the device's buffer (23 ms at 44.1 kHz) and moving in buffer-sized steps; the
// film's pictures, which follow this clock, came early by as much.
std::int64_t RealMediaBackend::HeardFrames() const {
    const std::int64_t taken = framesQueued_ - output_->QueuedFrames();
    return heard_.Frames(taken, output_->DeviceFrames(), Clock::now());
}

std::int64_t RealMediaBackend::LockedClockMs() const {
    std::lock_guard lock(mutex_);
    return ClockMs();
}

}  // namespace miramu
