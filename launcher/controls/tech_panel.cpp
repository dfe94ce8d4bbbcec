#include "controls/tech_panel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "controls/clear_on_exit.h"
#include "platform/error_boundary.h"
#include "platform/image_files.h"

namespace miramu {

TTechPanel::TTechPanel(QWidget* parent) : PicturePanel(parent) {}

void TTechPanel::SetGifFileName(const QString& fileName) {
    gifFileName_ = fileName;
    if (fileName.isEmpty()) return;
    Picture().SetBitmap(ReadGifFirstFrame(fileName));
}

void TTechPanel::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(this);
    PaintPicture(painter);
}

void TTechPanel::mousePressEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    if (CameThroughChild(args.pos)) return;
    const std::uint64_t losses = PointerLosses();
    Fire(OnMouseDown, args);
    if (args.button != Qt::LeftButton || busy_ || PointerLosses() != losses) return;
    pressed_ = true;
    if (doVisibleChange_) SetHiddenWhilePressed(true);
    if (OnClickWavePlay) {
        const NotifyHandler call = OnClickWavePlay;
        RunGuarded([&] { call(this); });
    }
}

void TTechPanel::mouseMoveEvent(QMouseEvent* event) {
    const MouseArgs args = ArgsOf(*event);
    if (!pressed_ && CameThroughChild(args.pos)) return;
    Fire(OnMouseMove, args);
    if (pressed_ && doVisibleChange_) SetHiddenWhilePressed(!IsOutside(args.pos));
}

void TTechPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    const MouseArgs args = ArgsOf(*event);
    pressed_ = false;
    // Mended: pressed and busy are cleared also when a handler fails (busy on any way out).
    // Normally the last move has shown the panel already when the release is outside; a
    // release that arrives without that move must not leave the panel hidden for good.
    SetHiddenWhilePressed(false);
    if (IsOutside(args.pos)) return;
    busy_ = true;
    const ClearOnExit clearBusy(busy_);
    Fire(OnMouseUp, args);
    // A press that arrives here, while busy, is ignored entirely.
    QCoreApplication::processEvents();
}

// Mended: a lost press used to leave the panel pressed and masked for good, so a button
// whose click sound was missing vanished and never answered again. Busy needs no clearing
// here: it lasts only while the release handler runs.
void TTechPanel::PointerLost() {
    pressed_ = false;
    SetHiddenWhilePressed(false);
}

bool TTechPanel::IsOutside(const QPoint& pos) const {
    return pos.x() < 0 || pos.x() > width() || pos.y() < 0 || pos.y() > height();
}

void TTechPanel::SetHiddenWhilePressed(bool hidden) {
    if (hidden == hiddenWhilePressed_) return;
    hiddenWhilePressed_ = hidden;
    if (hidden) {
        // A mask that lies wholly outside the panel: neither the panel nor any child paints,
        // none counts as covering the parent, so the parent paints the area; the widgets
        // stay visible and the press keeps the pointer.
        setMask(QRegion(-1, -1, 1, 1));
    } else {
        clearMask();
        // The parent painted over the children's areas; they must paint themselves again.
        for (QWidget* child : findChildren<QWidget*>())
            child->update();
    }
}

}  // namespace miramu
