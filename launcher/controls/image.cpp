/*
 * Repaints when the holder reports a change and, with AutoSize on, resizes to the picture. An
 * empty holder leaves the size as it was.
 */
#include "controls/image.h"

#include <QPainter>

namespace miramu {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    picture_.SetOnChange([this] {
        update();
        ApplyAutoSize();
    });
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    ApplyAutoSize();
}

void TImage::paintEvent(QPaintEvent*) {
    if (!picture_.HasGraphic()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.Image());
}

void TImage::ApplyAutoSize() {
    if (autoSize_ && picture_.HasGraphic()) resize(picture_.Width(), picture_.Height());
}

}  // namespace miramu
