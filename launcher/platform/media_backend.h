#pragma once

// What the launcher's media player needs from whatever plays its files: the real decoder
// and sound device, or a virtual clock that tests move by hand.

#include "platform/data_error.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace miramu {

// A file that is missing or cannot be decoded: a fault of the data set like any other,
// whose message names the file as the caller gave it.
class MediaError : public DataError {
  public:
    MediaError(const QString& fileName, const QString& reason);
    const QString& FileName() const { return fileName_; }

  private:
    QString fileName_;
};

enum class MediaMode { Closed, Stopped, Playing, Paused };

struct MediaInfo {
    std::int64_t lengthMs = 0;
    QSize videoSize;  // empty for a file without pictures
};

// Called by a backend while a file plays, possibly from a worker thread.
struct MediaPlayCallbacks {
    // The natural end was reached; `playedNothing` when the play ran from the start of the
    // file to its end without a sample or a picture coming out (nothing that could be
    // decoded, or a length of 0).
    std::function<void(bool playedNothing)> ended;
    std::function<void(const QImage&)> videoFrame;  // the film's picture changed
};

class MediaBackend {
  public:
    virtual ~MediaBackend() = default;

    // Closes what was open, then opens `fileName`; the result is stopped at position 0.
    // Throws MediaError.
    virtual MediaInfo Open(const QString& fileName) = 0;
    virtual void Close() = 0;
    // Stopped or paused -> playing from the current position. At the natural end the mode
    // becomes stopped, the position equals the length, then `callbacks.ended` runs once.
    virtual void Play(MediaPlayCallbacks callbacks) = 0;
    // Playing -> paused; nothing in any other mode.
    virtual void Pause() = 0;
    // Any open mode -> stopped at `ms` (0 ... length).
    virtual void StopAt(std::int64_t ms) = 0;
    virtual std::int64_t Position() const = 0;
    virtual MediaMode Mode() const = 0;
    // The loudness of what plays from now on, 0 ... 1.
    virtual void SetGain(float gain) = 0;
};

}  // namespace miramu
