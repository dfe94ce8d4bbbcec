#pragma once

// The rectangle of a page in which a film's pictures appear. Black until the first
// picture arrives; the last picture stays after the film ends, until the file is closed.

#include <QImage>
#include <QWidget>

namespace miramu {

class MediaVideoWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MediaVideoWidget(QWidget* parent = nullptr);

    void SetFrame(const QImage& frame);
    void ClearFrame();
    const QImage& Frame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage frame_;
};

}  // namespace miramu
