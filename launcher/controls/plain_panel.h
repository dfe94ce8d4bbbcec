#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class PlainPanel;
class QMouseEvent;
class QPainter;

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

    static MouseArgs ArgsOf(const QMouseEvent& event);
    // Fires the handler, if any, inside the error boundary.
    void Fire(const MouseHandler& handler, const MouseArgs& args);

  private:
    int tag_ = 0;
    QColor color_;
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
};
