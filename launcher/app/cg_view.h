#pragma once

#include <QWidget>

class QScrollArea;
class TImage;

// The picture viewer's window: borderless and black, covering the screen when shown, with
// a scroll box that holds the picture. Created hidden with the main form.
class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    QScrollArea* ViewBox;
    TImage* ImgView;
};
