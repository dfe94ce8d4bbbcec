#pragma once

#include "controls/picture_holder.h"
#include "controls/plain_panel.h"

namespace miramu {

// A panel that paints the bitmap of its picture holder, unscaled at its top-left corner,
// and paints itself as a plain panel when the holder holds anything else or nothing. With
// AutoSize it takes the size of its picture. Every change of the holder's content paints at
// once and re-applies AutoSize.
class PicturePanel : public PlainPanel {
    Q_OBJECT
  public:
    explicit PicturePanel(QWidget* parent = nullptr);

    PictureHolder& Picture() { return picture_; }
    const PictureHolder& Picture() const { return picture_; }
    // Copies `source` into the panel's own holder.
    void SetPicture(const PictureHolder& source) { picture_.Assign(source); }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

  protected:
    void PaintPicture(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

  private:
    void PictureChanged();
    void ApplyAutoSize();

    PictureHolder picture_;
    bool autoSize_ = false;
};

}  // namespace miramu
