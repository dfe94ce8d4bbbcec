#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QScrollArea;

namespace miramu {

class TImage;

// The picture viewer's window: borderless and black, covering the screen the main form is
// on, with a scroll box that holds the picture. Created hidden with the main form. It shows
// an entry's pictures one after another at their own size, centred, with scroll bars where
// a picture is larger than the screen; a click goes on to the next, and after the last the
// window hides.
class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // Where the scroll box goes for a picture on a screen; `scrollBar` is the style's
    // scroll-bar extent. The picture lies at the box's top-left corner.
    static QRect LayOut(QSize screen, QSize picture, int scrollBar);

    // Loads the first of `names` (relative to `folder`) and shows the window on it; a first
    // name that is no picture kind leaves the window hidden. A JPEG that fails to load
    // raises DataError before anything shows.
    void Open(const QString& folder, const QStringList& names);
    // What a left click on the picture does: the next picture, or hidden after the last.
    void ImgViewMouseUp();
    // The picture before the one showing; nothing on the first.
    void ImgViewPrevious();

    QScrollArea* ViewBox;
    TImage* ImgView;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Loads names_[index] into the image; false when the name is no picture kind.
    bool LoadName(int index);
    void FormShow();
    void ApplyLayout();

    QString folder_;
    QStringList names_;
    int index_ = 0;
};

}  // namespace miramu
