#pragma once

#include <QString>

#include "controls/picture_panel.h"

namespace miramu {

// The picture panel every screen is made of, with the launcher's button behaviour: while
// the left button is held over it the panel hides itself (DoVisibleChange), so that the
// pressed look drawn in the picture underneath shows through; OnClickWavePlay fires when
// the press begins and OnMouseUp when the button is released over the panel.
//
// Hiding while pressed does not hide the widget, which would lose the pointer: the panel
// and its whole subtree stop painting (the parent paints the area instead) while the panel
// keeps receiving the pointer, and exactly what was visible before comes back on release.
// Meanwhile the pointer's shape is that of what lies underneath, as over a hidden panel.
//
// A press whose release can no longer come (a box opened by the press, the panel or its
// page hidden meanwhile) ends there: the panel shows again and takes the next press.
class TTechPanel : public PicturePanel {
    Q_OBJECT
  public:
    explicit TTechPanel(QWidget* parent = nullptr);

    const QString& GifFileName() const { return gifFileName_; }
    // Loads the first frame of the GIF file as the picture (an empty bitmap when the file
    // is missing or broken). An empty name only clears the stored name.
    void SetGifFileName(const QString& fileName);

    bool DoVisibleChange() const { return doVisibleChange_; }
    void SetDoVisibleChange(bool on) { doVisibleChange_ = on; }
    // When false the panel paints nothing, so the screen keeps its old pixels.
    bool Drawing() const { return drawing_; }
    void SetDrawing(bool on) { drawing_ = on; }

    // True while the panel is hidden because it is pressed.
    bool IsHiddenWhilePressed() const { return hiddenWhilePressed_; }

    NotifyHandler OnClickWavePlay;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void PointerLost() override;

  private:
    // A point on the right or bottom edge still counts as inside.
    bool IsOutside(const QPoint& pos) const;
    void SetHiddenWhilePressed(bool hidden);

    bool pressed_ = false;
    bool busy_ = false;
    QString gifFileName_;
    bool doVisibleChange_ = true;
    bool drawing_ = true;
    bool hiddenWhilePressed_ = false;
};

}  // namespace miramu
