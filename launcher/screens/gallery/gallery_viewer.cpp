#include "screens/gallery/gallery_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "controls/image.h"
#include "data/gallery_reader.h"
#include "form/global.h"
#include "platform/error_boundary.h"

namespace miramu {

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ViewBox(new QScrollArea(this)),
      ImgView(new TImage) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(ApplicationTitle());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    ViewBox->setObjectName(QStringLiteral("ViewBox"));
    ViewBox->setFrameShape(QFrame::NoFrame);
    ViewBox->setPalette(black);
    ViewBox->setBackgroundRole(QPalette::Window);
    ViewBox->setWidget(ImgView);
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->SetAutoSize(true);
    ImgView->setCursor(Qt::PointingHandCursor);
}

QRect TForm2::LayOut(QSize screen, QSize picture, int scrollBar) {
    const int W = screen.width();
    const int H = screen.height();
    const int w = picture.width();
    const int h = picture.height();
    int boxWidth = w + scrollBar;
    int boxHeight = h + scrollBar;
    int top = (H - h) / 2;
    int left = (W - w) / 2;
    if (H < h) {
        top = 0;
        boxHeight = H;
        if (W < boxWidth) boxWidth = W;
    }
    if (W < w) {
        left = 0;
        boxWidth = W;
        if (H < boxHeight) boxHeight = H;
    }
    if (W < left + boxWidth && H < h) left = (W - boxWidth) / 2;
    if (H < top + boxHeight && W < w) top = (H - boxHeight) / 2;
    return {left, top, boxWidth, boxHeight};
}

void TForm2::Open(const QString& folder, const QStringList& names) {
    folder_ = folder;
    names_ = names;
    if (names_.isEmpty() || !LoadName(0)) return;
    FormShow();
    show();
    raise();
    activateWindow();
    setFocus();
}

void TForm2::FormShow() {
    ImgView->setEnabled(false);
    index_ = 0;
    const QWidget* owner = parentWidget() != nullptr ? parentWidget() : this;
    if (const QScreen* screen = owner->screen()) setGeometry(screen->geometry());
    ApplyLayout();
}

void TForm2::ApplyLayout() {
    ImgView->setEnabled(false);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ViewBox->setGeometry(LayOut(size(), ImgView->Picture().Image().size(), scrollBar));
    ImgView->adjustSize();
    ViewBox->horizontalScrollBar()->setValue(0);
    ViewBox->verticalScrollBar()->setValue(0);
    ImgView->show();
    ImgView->setEnabled(true);
    repaint();
}

bool TForm2::LoadName(int index) {
    const QString& name = names_[index];
    const std::optional<PictureKind> kind = ViewerPictureKind(name);
    if (!kind) return false;
    LoadPicture(folder_ + name, ImgView->Picture(), *kind);
    return true;
}

void TForm2::ImgViewMouseUp() {
    ImgView->hide();
    ++index_;
    if (index_ < names_.size()) {
        if (LoadName(index_)) ApplyLayout();
        return;
    }
    hide();
}

// Mended: the keys turn back as well as on, a port addition.
void TForm2::ImgViewPrevious() {
    if (index_ == 0 || index_ >= names_.size()) return;
    ImgView->hide();
    --index_;
    if (LoadName(index_)) ApplyLayout();
}

// Mended: Escape closes the viewer at any time, so a picture that is missing, failed to
// load or is of no kind never strands the user.
void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// Mended: a left click anywhere on the black window counts as a click on the picture (a
// press on the picture ends up here too), so an empty picture or none can be clicked past.
void TForm2::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isVisible()) return;
    RunGuarded([this] { ImgViewMouseUp(); });
}

}  // namespace miramu
