/*
 * Simulates playback for tests: files are registered by name with a length and picture size, and
 * the position moves only through Advance. Open looks a file up under a key that ignores slash
 * direction and letter case, and Play stores the callbacks. EndAtLength stops playback and calls
 * the end callback once the position reaches the length, reporting that nothing played when the
 * length is 0.
 */
#include "platform/media_virtual_backend.h"

#include <algorithm>

namespace miramu {

namespace {
// Gives equivalent names one key, so "Music\Intro.WAV" and "music/intro.wav" find the same file.
QString FileKey(const QString& fileName) {
    QString key = fileName;
    key.replace('\\', '/');
    return key.toCaseFolded();
}
}  // namespace

void VirtualMediaBackend::AddFile(const QString& fileName, std::int64_t lengthMs, QSize videoSize) {
    files_.insert(FileKey(fileName), MediaInfo{std::max<std::int64_t>(lengthMs, 0), videoSize});
}

void VirtualMediaBackend::Advance(std::int64_t ms) {
    if (mode_ != MediaMode::Playing || ms < 0) return;
    // Clamped to the length: at 2000 ms in a 3000 ms file, Advance(5000) stops at 3000, not 7000.
    position_ = std::min(position_ + ms, info_.lengthMs);
    EndAtLength();
}

void VirtualMediaBackend::EndAtLength() {
    if (mode_ != MediaMode::Playing || position_ < info_.lengthMs) return;
    mode_ = MediaMode::Stopped;
    if (callbacks_.ended) callbacks_.ended(info_.lengthMs == 0);
}

MediaInfo VirtualMediaBackend::Open(const QString& fileName) {
    Close();
    const auto found = files_.constFind(FileKey(fileName));
    if (found == files_.constEnd()) throw MediaError(fileName, QStringLiteral("no such file"));
    info_ = *found;
    openFileName_ = fileName;
    mode_ = MediaMode::Stopped;
    position_ = 0;
    return info_;
}

void VirtualMediaBackend::Close() {
    mode_ = MediaMode::Closed;
    openFileName_.clear();
    info_ = {};
    position_ = 0;
    callbacks_ = {};
}

void VirtualMediaBackend::Play(MediaPlayCallbacks callbacks) {
    if (mode_ != MediaMode::Stopped && mode_ != MediaMode::Paused) return;
    mode_ = MediaMode::Playing;
    callbacks_ = std::move(callbacks);
    // Playing from the end ends at once, as it does on the real device.
    EndAtLength();
}

void VirtualMediaBackend::Pause() {
    if (mode_ == MediaMode::Playing) mode_ = MediaMode::Paused;
}

void VirtualMediaBackend::StopAt(std::int64_t ms) {
    if (mode_ == MediaMode::Closed) return;
    mode_ = MediaMode::Stopped;
    position_ = std::clamp<std::int64_t>(ms, 0, info_.lengthMs);
}

}  // namespace miramu
