#pragma once

// The launcher's one media player: every sound and film goes through it. Commands run on
// the GUI thread; the end of playing arrives there as the Completed() signal.

#include "platform/media_backend.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace miramu {

class MediaVideoWidget;

class MediaPlayer : public QObject {
    Q_OBJECT
  public:
    // Plays through the real decoder and sound device.
    explicit MediaPlayer(QObject* parent = nullptr);
    explicit MediaPlayer(std::unique_ptr<MediaBackend> backend, QObject* parent = nullptr);
    ~MediaPlayer() override;

    // Kept exactly as set: the completion router compares it as a string. Letter case and
    // `\` are resolved only when the file is opened.
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& FileName() const { return fileName_; }

    // Closes what was open and opens the file; when it returns the player is stopped at 0.
    // Throws MediaError naming the file when it is missing or cannot be decoded.
    void Open();
    void Close();
    // Stopped or paused: plays on from the current position without waiting, and switches
    // the completion notice on. Nothing while playing or closed, nor once a play of the open
    // file has ended without a sample or a picture.
    void Play();
    // Pauses a playing file, resumes a paused one, does nothing otherwise.
    void Pause();
    // Both leave the player stopped at the new position; the next play goes on from there.
    void Rewind();
    void Seek(std::int64_t ms);

    // The loudness of what plays from now on, 0 ... 1.
    void SetGain(float gain) { backend_->SetGain(gain); }

    std::int64_t Position() const;
    std::int64_t Length() const { return info_.lengthMs; }
    MediaMode Mode() const;
    // Off until the first play, on from then.
    bool Notify() const { return notify_; }

    // The page a film appears in, and where: (x, y, w, h) in the page; a width or height
    // of 0 takes the film's own. Opening a file resets the rectangle to (0, 0, 0, 0).
    void SetVideoWindow(QWidget* window);
    QWidget* VideoWindow() const { return videoWindow_; }
    void SetDisplayRect(const QRect& rect);
    QRect DisplayRect() const { return displayRect_; }
    // The widget showing the film; null until a film is shown.
    MediaVideoWidget* VideoWidget() const;

  signals:
    // The file that was played reached its natural end, and no command came since.
    void Completed();

  private:
    void StartPlaying();
    void NotePlayedNothing();
    MediaPlayCallbacks CallbacksFor(std::uint64_t command);
    void PlaceVideo();

    std::unique_ptr<MediaBackend> backend_;
    QString fileName_;
    MediaInfo info_;
    bool notify_ = false;
    bool playedNothing_ = false;
    // Files already reported as giving nothing to play, by name as set.
    QSet<QString> reportedEmpty_;
    // Counts commands, so that an end or picture reported before the latest command is
    // recognised as stale when it arrives.
    std::uint64_t command_ = 0;
    QPointer<QWidget> videoWindow_;
    QRect displayRect_;
    QPointer<MediaVideoWidget> videoWidget_;
};

}  // namespace miramu
