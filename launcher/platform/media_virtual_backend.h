#pragma once

// A media backend whose clock moves only when a test says so. Files exist only once the
// test has given their length; their names match as the real backend's do (`\` or `/`,
// any letter case).

#include "platform/media_backend.h"

#include <QHash>

namespace miramu {

class VirtualMediaBackend final : public MediaBackend {
  public:
    void addFile(const QString& fileName, std::int64_t lengthMs, QSize videoSize = {});
    // Moves the clock on. A playing file that reaches its length stops there and reports
    // its end (delivered to the player through the event loop).
    void advance(std::int64_t ms);
    // The name given to the open that is in effect; empty while closed.
    QString openFileName() const { return openFileName_; }

    MediaInfo open(const QString& fileName) override;
    void close() override;
    void play(MediaPlayCallbacks callbacks) override;
    void pause() override;
    void stopAt(std::int64_t ms) override;
    std::int64_t position() const override { return position_; }
    MediaMode mode() const override { return mode_; }

  private:
    void endAtLength();

    QHash<QString, MediaInfo> files_;
    QString openFileName_;
    MediaInfo info_;
    MediaMode mode_ = MediaMode::Closed;
    std::int64_t position_ = 0;
    MediaPlayCallbacks callbacks_;
};

}  // namespace miramu
