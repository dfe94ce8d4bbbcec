#include "controls/picture_panel.h"

#include <QPainter>

namespace miramu {

PicturePanel::PicturePanel(QWidget* parent) : PlainPanel(parent) {
    picture_.SetOnChange([this] { PictureChanged(); });
}

void PicturePanel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    ApplyAutoSize();
}

void PicturePanel::PaintPicture(QPainter& painter) {
    if (picture_.IsBitmap()) {
        painter.drawImage(0, 0, picture_.Image());
    } else {
        PaintPlain(painter);
    }
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPicture(painter);
}

void PicturePanel::PictureChanged() {
    repaint();
    ApplyAutoSize();
}

void PicturePanel::ApplyAutoSize() {
    if (!autoSize_ || !picture_.HasGraphic()) return;
    const QSize size(picture_.Width(), picture_.Height());
    if (size != this->size()) resize(size);
}

}  // namespace miramu
