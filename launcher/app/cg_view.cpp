/*
 * Sets up the picture viewer's window as a borderless, black top-level window, with the image
 * widget placed inside a frameless scroll box.
 */
#include "app/cg_view.h"

#include <QPalette>
#include <QScrollArea>

#include "app/global.h"
#include "controls/image.h"

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ViewBox(new QScrollArea(this)),
      ImgView(new TImage) {
    setWindowTitle(ApplicationTitle());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    ViewBox->setFrameShape(QFrame::NoFrame);
    // The scroll box gets the same black palette, so the area around a picture smaller than the
    // view is black too.
    ViewBox->setPalette(black);
    ViewBox->setBackgroundRole(QPalette::Window);
    ViewBox->setWidget(ImgView);
    // The image widget takes its picture's size, so the scroll box can scroll a picture larger
    // than the view.
    ImgView->SetAutoSize(true);
    ImgView->setCursor(Qt::PointingHandCursor);
}
