/*
 * Plays a GIF from bytes held in memory. SetFileName reads the file into a buffer that the movie
 * decodes and sizes the frame cache from the file's layout. ApplyAnimate starts, pauses or resumes
 * the movie to match the Animate flag, and each new frame repaints the widget.
 */
#include "controls/gif_animation.h"

#include <QFile>
#include <QPainter>

#include <optional>

#include "platform/data_path.h"
#include "platform/image_files.h"

namespace miramu {

TGifAnimation::TGifAnimation(QWidget* parent) : QWidget(parent) {
    movie_.setFormat("gif");
    connect(&movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
}

// Mended: every decoded frame was kept, so a few kB of frames on a large canvas took
// gigabytes; the canvas is held to the picture limits and the frames are kept only while
// they fit in kMaxCachedBytes.
void TGifAnimation::SetFileName(const QString& fileName) {
    fileName_ = fileName;
    movie_.stop();
    movie_.setDevice(nullptr);
    bytes_.close();
    bytes_.setData(QByteArray());
    QFile file;
    const QByteArray bytes =
        OpenDataFile(file, fileName) ? ReadOpenDataFile(file, fileName) : QByteArray();
    if (const std::optional<GifLayout> layout = ReadGifLayout(bytes)) {
        // The canvas grows to the first frame's size when that frame is larger, so the limit check
        // and the cache estimate cover it.
        const QSize canvas = layout->canvas.expandedTo(layout->firstFrame.value_or(QRect()).size());
        RequirePictureLimits(canvas, fileName);
        // At 4 bytes a pixel, a 640x480 canvas needs 1,228,800 bytes a frame, so 54 frames
        // (66,355,200 bytes) fit in 64 MiB and are all kept, while 55 are decoded again on each
        // pass.
        const qint64 frameBytes = qint64{4} * canvas.width() * canvas.height();
        movie_.setCacheMode(frameBytes * layout->frames <= kMaxCachedBytes ? QMovie::CacheAll
                                                                           : QMovie::CacheNone);
    }
    bytes_.setData(bytes);
    bytes_.open(QIODevice::ReadOnly);
    movie_.setDevice(&bytes_);
    // Decodes the first frame, so it shows even while the animation is off.
    movie_.jumpToFrame(0);
    ApplyAnimate();
    update();
}

void TGifAnimation::Restart() {
    if (!movie_.isValid()) return;
    movie_.jumpToFrame(0);
    update();
}

void TGifAnimation::SetAnimate(bool on) {
    animate_ = on;
    ApplyAnimate();
}

void TGifAnimation::ApplyAnimate() {
    if (!movie_.isValid()) return;
    if (animate_) {
        if (movie_.state() == QMovie::NotRunning) movie_.start();
        movie_.setPaused(false);
    } else if (movie_.state() == QMovie::Running) {
        movie_.setPaused(true);
    }
}

void TGifAnimation::paintEvent(QPaintEvent*) {
    const QImage frame = movie_.currentImage();
    if (frame.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
}

}  // namespace miramu
