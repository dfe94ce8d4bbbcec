#include "controls/picture_panel.h"

#include <QPainter>
#include <QRegion>

namespace miramu {

PicturePanel::PicturePanel(QWidget* parent) : PlainPanel(parent) {
    picture_.SetOnChange([this] { PictureChanged(); });
}

void PicturePanel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    ApplyAutoSize();
}

// Mended: the panel paints opaquely, so what a bitmap left uncovered (all of it, for a
// picture that was missing) kept the previous screen's pixels; it is black.
void PicturePanel::PaintPicture(QPainter& painter) {
    if (picture_.IsBitmap()) {
        const QImage& image = picture_.Image();
        const QRegion uncovered = QRegion(rect()) - QRegion(image.rect());
        for (const QRect& area : uncovered)
            painter.fillRect(area, Qt::black);
        painter.drawImage(0, 0, image);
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
