/*
 * Keeps the latest picture and paints it stretched over the whole widget, or paints black while
 * none is held; SetFrame and ClearFrame each schedule a repaint.
 */
#include "platform/media_video_widget.h"

#include <QPainter>

namespace miramu {

MediaVideoWidget::MediaVideoWidget(QWidget* parent) : QWidget(parent) {
    // Each paint covers every pixel, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The page's own mouse handlers keep working over the film.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MediaVideoWidget::SetFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void MediaVideoWidget::ClearFrame() {
    frame_ = QImage();
    update();
}

void MediaVideoWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), frame_);
}

}  // namespace miramu
