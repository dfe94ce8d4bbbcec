#include "controls/gif_animation.h"

#include <QPainter>

#include "platform/data_path.h"

namespace miramu {

TGifAnimation::TGifAnimation(QWidget* parent) : QWidget(parent) {
    movie_.setFormat("gif");
    movie_.setCacheMode(QMovie::CacheAll);
    connect(&movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
}

void TGifAnimation::SetFileName(const QString& fileName) {
    fileName_ = fileName;
    movie_.stop();
    movie_.setFileName(ResolveDataFile(fileName));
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
