#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QMouseEvent;
class QPainter;

namespace miramu {

class PlainPanel;

// A mouse event as the panels' handlers see it; the position is in the sender's own
// coordinates, `button` is Qt::NoButton for a move.
struct MouseArgs {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPoint pos;
};

using MouseHandler = std::function<void(PlainPanel* sender, const MouseArgs& args)>;
using NotifyHandler = std::function<void(PlainPanel* sender)>;

// The plain panel the launcher's controls are made of: a colour, a bevel and a centred
// caption, a Tag (the screen code of a button), and mouse events that reach handlers through
// the error boundary. It paints opaquely without erasing first, so that a panel that paints
// nothing keeps what was on screen. It follows the pointer even with no button held, so
// that pages and buttons see every move.
//
// A mouse event that a child passes on because it does not handle the mouse itself (a
// label, a picture) is taken in and ends there: a press on something lying on the panel is
// no press on the panel, which would otherwise act on it (a page hiding itself while held).
class PlainPanel : public QWidget {
    Q_OBJECT
  public:
    enum class Bevel { None, Raised, Lowered };

    explicit PlainPanel(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // The system's button face colour until one is set.
    QColor Color() const;
    void SetColor(const QColor& color);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    Bevel BevelOuter() const { return bevel_; }
    void SetBevelOuter(Bevel bevel);

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

  protected:
    // Colour, bevel and caption over the whole panel.
    void PaintPlain(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

    // The rest of a press will not reach the panel: a modal box opened, the mouse grab was
    // taken away, or the panel or one it lies on was hidden. A control that keeps state
    // from a press clears it here, or the release it waits for never comes.
    virtual void PointerLost() {}
    // How often the pointer was lost so far: a press handler compares it before and after
    // running an event handler, to see whether that handler lost it (opened a box).
    std::uint64_t PointerLosses() const { return pointerLosses_; }
    // True when an event at `pos` arrived from a child under the pointer rather than for
    // the panel itself. Only meaningful while the panel holds no press of its own: the
    // press's own moves and release reach the panel wherever the pointer is.
    bool CameThroughChild(const QPoint& pos) const;

    static MouseArgs ArgsOf(const QMouseEvent& event);
    // Fires the handler, if any, inside the error boundary.
    void Fire(const MouseHandler& handler, const MouseArgs& args);

  private:
    int tag_ = 0;
    QColor color_;
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    bool held_ = false;
    std::uint64_t pointerLosses_ = 0;
};

}  // namespace miramu
