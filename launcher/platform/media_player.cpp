#include "platform/media_player.h"

#include "platform/media_real_backend.h"
#include "platform/media_video_widget.h"

#include <algorithm>
#include <cstdio>

namespace miramu {

MediaPlayer::MediaPlayer(QObject* parent)
    : MediaPlayer(std::make_unique<RealMediaBackend>(), parent) {}

MediaPlayer::MediaPlayer(std::unique_ptr<MediaBackend> backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend)) {}

MediaPlayer::~MediaPlayer() {
    // The backend's worker must be gone before this object stops taking its notices.
    backend_.reset();
    delete videoWidget_;
}

void MediaPlayer::Open() {
    Close();
    if (fileName_.isEmpty()) throw MediaError(fileName_, QStringLiteral("no file name"));
    info_ = backend_->Open(fileName_);
    playedNothing_ = false;
    displayRect_ = QRect(0, 0, 0, 0);
    PlaceVideo();
}

void MediaPlayer::Close() {
    ++command_;
    backend_->Close();
    info_ = {};
    PlaceVideo();
}

void MediaPlayer::Play() {
    const MediaMode current = Mode();
    if (current != MediaMode::Stopped && current != MediaMode::Paused) return;
    // Mended: a file that gives no samples (a length of 0, a rate the resampler refuses, a
    // codec that decodes nothing) ends the moment it starts, and a loop that restarts it at
    // each end kept a core busy for as long as it lasted. It plays once per open.
    if (playedNothing_) return;
    StartPlaying();
}

void MediaPlayer::Pause() {
    switch (Mode()) {
        case MediaMode::Playing:
            // Mended: not a new command for the notices, so a file that ended just before
            // the pause keeps its end notice.
            backend_->Pause();
            break;
        case MediaMode::Paused:
            StartPlaying();
            break;
        default:
            break;
    }
}

void MediaPlayer::Rewind() {
    Seek(0);
}

void MediaPlayer::Seek(std::int64_t ms) {
    if (Mode() == MediaMode::Closed) return;
    ++command_;
    backend_->StopAt(std::clamp<std::int64_t>(ms, 0, info_.lengthMs));
}

std::int64_t MediaPlayer::Position() const {
    return backend_->Position();
}

MediaMode MediaPlayer::Mode() const {
    return backend_->Mode();
}

void MediaPlayer::SetVideoWindow(QWidget* window) {
    videoWindow_ = window;
    PlaceVideo();
}

void MediaPlayer::SetDisplayRect(const QRect& rect) {
    displayRect_ = rect;
    PlaceVideo();
}

MediaVideoWidget* MediaPlayer::VideoWidget() const {
    return videoWidget_;
}

void MediaPlayer::StartPlaying() {
    ++command_;
    notify_ = true;
    backend_->Play(CallbacksFor(command_));
}

// The backend may call these from its worker thread; both hop to this object's thread
// and are dropped there if another command came in between. Mended: a stale end notice
// used to reach the router and act on the file that had replaced its own.
MediaPlayCallbacks MediaPlayer::CallbacksFor(std::uint64_t command) {
    MediaPlayCallbacks callbacks;
    callbacks.ended = [this, command](bool playedNothing) {
        QMetaObject::invokeMethod(
            this,
            [this, command, playedNothing] {
                if (command != command_) return;
                if (playedNothing) NotePlayedNothing();
                emit Completed();
            },
            Qt::QueuedConnection);
    };
    callbacks.videoFrame = [this, command](const QImage& frame) {
        QMetaObject::invokeMethod(
            this,
            [this, command, frame] {
                if (command == command_ && videoWidget_) videoWidget_->SetFrame(frame);
            },
            Qt::QueuedConnection);
    };
    return callbacks;
}

// Said once per file and run: a looped sound asks again at every visit of its page.
void MediaPlayer::NotePlayedNothing() {
    playedNothing_ = true;
    if (reportedEmpty_.contains(fileName_)) return;
    reportedEmpty_.insert(fileName_);
    std::fprintf(stderr, "miramu: %s gives no sound or pictures to play; it is not repeated\n",
                 fileName_.toLocal8Bit().constData());
}

// Shows the film's widget in the video window at the display rectangle while a file with
// pictures is open; hides and blanks it otherwise.
void MediaPlayer::PlaceVideo() {
    const QSize film = info_.videoSize;
    if (film.isEmpty() || !videoWindow_) {
        if (videoWidget_) {
            videoWidget_->hide();
            if (film.isEmpty()) videoWidget_->ClearFrame();
        }
        return;
    }
    if (!videoWidget_) videoWidget_ = new MediaVideoWidget(videoWindow_);
    if (videoWidget_->parentWidget() != videoWindow_) videoWidget_->setParent(videoWindow_);
    const int width = displayRect_.width() > 0 ? displayRect_.width() : film.width();
    const int height = displayRect_.height() > 0 ? displayRect_.height() : film.height();
    videoWidget_->setGeometry(displayRect_.x(), displayRect_.y(), width, height);
    // Under the window's own controls: a page's buttons stay visible and usable over it.
    videoWidget_->lower();
    videoWidget_->show();
}

}  // namespace miramu
