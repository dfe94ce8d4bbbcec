#pragma once

#include <QPointer>
#include <QWidget>

namespace miramu {

// The keyboard's mark: a thin light frame laid over a button's face. It is a widget of its
// own above the button, so the button's picture (the data set's) is never drawn into, and
// the pointer passes through it to whatever lies beneath.
class FocusFrame : public QWidget {
    Q_OBJECT
  public:
    explicit FocusFrame(QWidget* parent = nullptr);

    // Lies over `target` (on the target's parent) and shows; null hides the frame.
    void Follow(QWidget* target);
    QWidget* Target() const { return target_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> target_;
};

}  // namespace miramu
