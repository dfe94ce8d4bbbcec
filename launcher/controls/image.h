#pragma once

#include <QWidget>

#include "controls/picture_holder.h"

namespace miramu {

// A picture on a form: paints whatever its holder holds (a bitmap or a JPEG image) at its
// top-left corner and, with AutoSize, takes the picture's size. Also used off screen, as a
// holder of pictures that screens copy from.
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

    PictureHolder& Picture() { return picture_; }
    const PictureHolder& Picture() const { return picture_; }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ApplyAutoSize();

    PictureHolder picture_;
    bool autoSize_ = false;
};

}  // namespace miramu
