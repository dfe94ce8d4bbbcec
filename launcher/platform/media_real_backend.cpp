#include "platform/media_real_backend.h"

#include "platform/data_path.h"
#include "platform/media_audio_output.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace miramu {

namespace {
using namespace std::chrono_literals;

constexpr auto kStepInterval = 10ms;
constexpr int kPacketsPerStep = 64;
constexpr std::int64_t kSoundAheadMs = 250;
constexpr std::size_t kPicturesAhead = 4;
// More decoded pictures than this are shown early rather than held, so that a file whose
// sound lies far from its pictures cannot starve the sound clock and stall.
constexpr std::size_t kMaxPicturesHeld = 48;
}  // namespace

RealMediaBackend::~RealMediaBackend() {
    close();
}

MediaInfo RealMediaBackend::open(const QString& fileName) {
    close();
    const QString path = ResolveDataFile(fileName);
    if (path.isEmpty()) throw MediaError(fileName, QStringLiteral("no such file"));
    std::unique_ptr<MediaDecoder> decoder;
    try {
        decoder = std::make_unique<MediaDecoder>(QFile::encodeName(path).toStdString());
    } catch (const std::exception& error) {
        throw MediaError(fileName, QString::fromStdString(error.what()));
    }
    output_ = nullptr;
    if (decoder->hasAudio() && sound_ == Sound::SharedDevice) {
        MediaAudioOutput& output = MediaAudioOutput::shared();
        if (output.available()) {
            decoder->enableAudio(output.format());
            output_ = &output;
        }
    }
    decoder_ = std::move(decoder);
    lengthMs_ = decoder_->lengthMs();
    hasVideo_ = decoder_->hasVideo();
    videoEndMs_ = 0;
    std::lock_guard lock(mutex_);
    mode_ = MediaMode::Stopped;
    resetClock(0);
    return {lengthMs_, decoder_->videoSize()};
}

void RealMediaBackend::close() {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == MediaMode::Closed) return;
        mode_ = MediaMode::Closed;
    }
    wake_.notify_all();
    joinWorker();
    if (output_) {
        output_->setRunning(false);
        output_->clear();
    }
    output_ = nullptr;
    decoder_.reset();
    pending_.clear();
    lengthMs_ = 0;
    hasVideo_ = false;
}

void RealMediaBackend::play(MediaPlayCallbacks callbacks) {
    joinWorker();  // one that reached the end by itself
    {
        std::lock_guard lock(mutex_);
        if (mode_ != MediaMode::Stopped && mode_ != MediaMode::Paused) return;
        if (soundClock_) {
            output_->setRunning(true);
        } else {
            wallStart_ = Clock::now();
            wallRunning_ = true;
        }
        mode_ = MediaMode::Playing;
    }
    worker_ = std::thread([this, callbacks = std::move(callbacks)] { run(callbacks); });
}

void RealMediaBackend::pause() {
    leavePlaying(MediaMode::Paused);
}

void RealMediaBackend::stopAt(std::int64_t ms) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ == MediaMode::Closed) return;
    }
    leavePlaying(MediaMode::Stopped);
    joinWorker();
    if (output_) output_->clear();
    pending_.clear();
    const std::int64_t target = std::clamp<std::int64_t>(ms, 0, lengthMs_);
    decoder_->seek(target);
    videoEndMs_ = target;
    std::lock_guard lock(mutex_);
    mode_ = MediaMode::Stopped;
    resetClock(target);
}

std::int64_t RealMediaBackend::position() const {
    std::lock_guard lock(mutex_);
    if (mode_ == MediaMode::Closed) return 0;
    return std::clamp<std::int64_t>(clockMs(), 0, lengthMs_);
}

MediaMode RealMediaBackend::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void RealMediaBackend::run(const MediaPlayCallbacks& callbacks) {
    for (;;) {
        const bool ended = step(callbacks);
        std::unique_lock lock(mutex_);
        if (mode_ != MediaMode::Playing) return;
        if (ended) {
            mode_ = MediaMode::Stopped;
            if (output_) {
                output_->setRunning(false);
                output_->clear();
            }
            resetClock(lengthMs_);
            lock.unlock();
            if (callbacks.ended) callbacks.ended();
            return;
        }
        wake_.wait_for(lock, kStepInterval, [this] { return mode_ != MediaMode::Playing; });
    }
}

// One round of the worker: decode ahead, show what is due; true at the natural end.
bool RealMediaBackend::step(const MediaPlayCallbacks& callbacks) {
    fill();
    const bool drained = soundDrained();
    if (drained) followWallClockAfterSound();
    if (!hasVideo_) {
        // A sound ends with its last sample, even when its header promised more.
        return output_ ? drained : lockedClockMs() >= lengthMs_;
    }
    const std::int64_t now = lockedClockMs();
    publishDueFrames(callbacks, now);
    return drained && decoder_->atEnd() && pending_.empty() &&
           now >= std::min(lengthMs_, videoEndMs_);
}

void RealMediaBackend::fill() {
    MediaDecodedChunk chunk;
    for (int packet = 0; packet < kPacketsPerStep && !decoder_->atEnd() && needsData(); ++packet) {
        decoder_->decodeNext(chunk);
        if (!chunk.samples.empty()) {
            // Queued and counted under one lock, so the position never steps back.
            std::lock_guard lock(mutex_);
            output_->queue(chunk.samples);
            framesQueued_ +=
                static_cast<std::int64_t>(chunk.samples.size()) / output_->format().channels;
            chunk.samples.clear();
        }
        for (MediaVideoFrame& frame : chunk.frames) {
            videoEndMs_ = std::max(videoEndMs_, frame.ms + decoder_->frameDurationMs());
            pending_.push_back(std::move(frame));
        }
        chunk.frames.clear();
    }
}

bool RealMediaBackend::needsData() const {
    if (output_ && output_->queuedFrames() * 1000 < kSoundAheadMs * output_->format().sampleRate) {
        return true;
    }
    return hasVideo_ && pending_.size() < kPicturesAhead;
}

void RealMediaBackend::publishDueFrames(const MediaPlayCallbacks& callbacks, std::int64_t now) {
    const bool finishing = decoder_->atEnd() && now >= lengthMs_;
    std::optional<QImage> latest;
    while (!pending_.empty() &&
           (pending_.front().ms <= now || finishing || pending_.size() > kMaxPicturesHeld)) {
        latest = std::move(pending_.front().image);
        pending_.pop_front();
    }
    if (latest && callbacks.videoFrame) callbacks.videoFrame(*latest);
}

bool RealMediaBackend::soundDrained() const {
    return !output_ || (decoder_->atEnd() && output_->queuedFrames() == 0);
}

// A film whose sound is shorter than its pictures goes on by the wall clock.
void RealMediaBackend::followWallClockAfterSound() {
    std::lock_guard lock(mutex_);
    if (!soundClock_ || mode_ != MediaMode::Playing) return;
    baseMs_ = clockMs();
    soundClock_ = false;
    wallStart_ = Clock::now();
    wallRunning_ = true;
}

void RealMediaBackend::leavePlaying(MediaMode next) {
    {
        std::lock_guard lock(mutex_);
        if (mode_ != MediaMode::Playing) return;
        if (soundClock_) {
            output_->setRunning(false);
        } else {
            baseMs_ = clockMs();
            wallRunning_ = false;
        }
        mode_ = next;
    }
    wake_.notify_all();
    joinWorker();
}

void RealMediaBackend::joinWorker() {
    if (worker_.joinable()) worker_.join();
}

void RealMediaBackend::resetClock(std::int64_t ms) {
    baseMs_ = ms;
    framesQueued_ = 0;
    soundClock_ = output_ != nullptr;
    wallRunning_ = false;
}

std::int64_t RealMediaBackend::clockMs() const {
    if (soundClock_) {
        const std::int64_t taken =
            std::max<std::int64_t>(framesQueued_ - output_->queuedFrames(), 0);
        return baseMs_ + taken * 1000 / output_->format().sampleRate;
    }
    if (!wallRunning_) return baseMs_;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - wallStart_);
    return baseMs_ + elapsed.count();
}

std::int64_t RealMediaBackend::lockedClockMs() const {
    std::lock_guard lock(mutex_);
    return clockMs();
}

}  // namespace miramu
