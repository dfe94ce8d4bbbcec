#pragma once

// A media backend whose clock moves only when a test says so. Files exist only once the
// test has given their length; their names match as the real backend's do (`\` or `/`,
// any letter case).

#include "platform/media_backend.h"

#include <QHash>

namespace miramu {

class VirtualMediaBackend final : public MediaBackend {
  public:
    void AddFile(const QString& fileName, std::int64_t lengthMs, QSize videoSize = {});
    // Moves the clock on. A playing file that reaches its length stops there and reports
    // its end (delivered to the player through the event loop).
    void Advance(std::int64_t ms);
    // The name given to the open that is in effect; empty while closed.
    QString OpenFileName() const { return openFileName_; }

    MediaInfo Open(const QString& fileName) override;
    void Close() override;
    void Play(MediaPlayCallbacks callbacks) override;
    void Pause() override;
    void StopAt(std::int64_t ms) override;
    std::int64_t Position() const override { return position_; }
    MediaMode Mode() const override { return mode_; }
    void SetGain(float gain) override { gain_ = gain; }
    float Gain() const { return gain_; }

  private:
    void EndAtLength();

    QHash<QString, MediaInfo> files_;
    QString openFileName_;
    MediaInfo info_;
    MediaMode mode_ = MediaMode::Closed;
    std::int64_t position_ = 0;
    float gain_ = 1;
    MediaPlayCallbacks callbacks_;
};

}  // namespace miramu
