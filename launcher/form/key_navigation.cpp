/*
 * Drives the form's pages by keys and game pad. An application-wide event filter catches key,
 * pointer, show, hide and enable events of the form's windows and key presses in the viewer
 * window. Buttons() collects the shown page's reachable panels in reading order; Move and Focus
 * walk a focus frame over them and remember the last button of each page in lastOnPage_. A press
 * is a synthetic mouse press sent to the button and held in pressed_; the matching key release
 * (through pressKey_) or pad release sends the release. Show, hide and enable changes schedule one
 * deferred Refresh that puts the mark back on a button still there.
 */
#include "form/key_navigation.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "controls/focus_frame.h"
#include "controls/j_slid_panel.h"
#include "controls/tech_panel.h"
#include "form/main_form.h"
#include "form/screen_codes.h"
#include "platform/error_boundary.h"

namespace miramu {

namespace {

// One seek step, added to the music slider's position per arrow or shoulder press; a backward
// press adds -5000.
constexpr int kSeekStepMs = 5000;
// PressTurn presses the first reachable button in reading order that carries any of these tags.
constexpr std::initializer_list<int> kPreviousTags = {kScreenGalleryPrevious, kScreenBookPrevious};
constexpr std::initializer_list<int> kNextTags = {kScreenGalleryNext, kScreenBookNext};

// The centre in the window's coordinates, so buttons with different parents compare in one frame.
QPoint Centre(const QWidget* widget) {
    return widget->mapTo(widget->window(), widget->rect().center());
}

// A deleted focused_ reads as null through its QPointer; Buttons() never holds null, so such a
// button counts as gone.
bool Contains(const std::vector<PlainPanel*>& buttons, const PlainPanel* button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// Rows first, then left to right: a button whose top lies within half the row's first
// button's height of it is on the same row, so faces of slightly different heights along
// the bottom of a page read as one row.
void SortInReadingOrder(std::vector<PlainPanel*>& buttons) {
    // First by top edge, so that each row is a run of neighbours in the vector.
    std::sort(buttons.begin(), buttons.end(), [](const PlainPanel* a, const PlainPanel* b) {
        return Centre(a).y() - a->height() / 2 < Centre(b).y() - b->height() / 2;
    });
    auto rowStart = buttons.begin();
    while (rowStart != buttons.end()) {
        const int rowTop = Centre(*rowStart).y() - (*rowStart)->height() / 2;
        // Example: a row opened by a button with top 100 and height 40 reaches 120; a button with
        // top 118 joins the row, one with top 121 opens the next. max keeps the reach at least one
        // pixel for a button one pixel high.
        const int reach = rowTop + std::max(1, (*rowStart)->height() / 2);
        // The vector is sorted by top, so the first button beyond the reach ends the row.
        auto rowEnd = std::find_if(rowStart, buttons.end(), [reach](const PlainPanel* b) {
            return Centre(b).y() - b->height() / 2 > reach;
        });
        std::sort(rowStart, rowEnd, [](const PlainPanel* a, const PlainPanel* b) {
            return Centre(a).x() < Centre(b).x();
        });
        rowStart = rowEnd;
    }
}

// What a screen reader says for a button: its item, or its role on the page.
QString AccessibleNameOf(const PlainPanel& button, const ItemTypes& types) {
    static const char* const kTypeNames[] = {"",     "gallery", "picture book",
                                             "show", "music",   "program"};
    const int tag = button.Tag();
    // Menu items: object names starting with MBt and a tag in item range, where the tag indexes
    // the form's item types.
    if (button.objectName().startsWith(QLatin1String("MBt")) && tag >= 1 && tag <= kItemCount) {
        const int type = types[tag];
        const QString kind =
            QString::fromLatin1(kTypeNames[type >= 0 && type <= kTypeCount ? type : 0]);
        return kind.isEmpty() ? QStringLiteral("Item %1").arg(tag)
                              : QStringLiteral("Item %1: %2").arg(tag).arg(kind);
    }
    // Checked only after the item case, as an item's number may equal a screen code.
    switch (tag) {
        case kScreenQuit:
            return QStringLiteral("Quit");
        case kScreenMenu:
            return QStringLiteral("Menu");
        case kScreenGalleryPrevious:
        case kScreenBookPrevious:
        case kScreenFinaleBack:
            return QStringLiteral("Previous");
        case kScreenGalleryNext:
        case kScreenBookNext:
            return QStringLiteral("Next");
        case kScreenJudgingShow:
            return QStringLiteral("Start");
        case kScreenViewer:
            return QStringLiteral("View pictures");
        default:
            break;
    }
    static const std::map<QString, QString> kRoles = {
        {QStringLiteral("DBtStop"), QStringLiteral("Stop")},
        {QStringLiteral("DBtPPOff"), QStringLiteral("Play or pause")},
        {QStringLiteral("DPrevRect"), QStringLiteral("Show picture")},
        {QStringLiteral("P6a"), QStringLiteral("Close picture")},
        {QStringLiteral("P0"), QStringLiteral("Skip title")},
    };
    const auto role = kRoles.find(button.objectName());
    // A button with no known role is announced by its object name.
    return role != kRoles.end() ? role->second : button.objectName();
}

void SendMouse(PlainPanel* target, QEvent::Type type) {
    // The centre in the button's own coordinates; the global point is mapped from it so both
    // agree.
    const QPointF centre = QRectF(target->rect()).center();
    // As a real click's halves: a move carries no button, a press holds left, a release names left
    // as the changed button and holds none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, centre, target->mapToGlobal(centre), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

// Mended: the launcher can be used without a mouse, a port addition; without a key the
// mark never shows and nothing changes for the pointer.
KeyNavigation::KeyNavigation(TForm1& form) : QObject(&form), form_(form) {
    // The frame is a child of the form, so it is drawn over the pages.
    frame_ = new FocusFrame(&form);
    // The form itself is always one of its own windows.
    formWindows_.emplace_back(&form);
    // Installed on the application, so events sent to any child widget reach eventFilter before
    // that widget.
    qApp->installEventFilter(this);
}

KeyNavigation::~KeyNavigation() {
    qApp->removeEventFilter(this);
}

void KeyNavigation::AddFormWindow(QWidget* window) {
    formWindows_.emplace_back(window);
}

bool KeyNavigation::IsFormWindow(const QWidget* window) const {
    return std::any_of(formWindows_.begin(), formWindows_.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

QWidget* KeyNavigation::CurrentPage() const {
    // The first visible page in the form's order; nullptr when none shows.
    for (TTechPanel* page : form_.Pages) {
        if (page->isVisible()) return page;
    }
    return nullptr;
}

std::vector<PlainPanel*> KeyNavigation::Buttons() const {
    std::vector<PlainPanel*> buttons;
    QWidget* page = CurrentPage();
    if (page == nullptr) return buttons;
    for (PlainPanel* panel : page->findChildren<PlainPanel*>()) {
        // Only panels with a release handler that are visible within the page and enabled can be
        // pressed.
        if (!panel->OnMouseUp || !panel->isVisibleTo(page) || !panel->isEnabled()) continue;
        // Sliders are left to Seek, and a panel of zero size offers nothing to press.
        if (qobject_cast<TJ_SlidPanel*>(panel) != nullptr || panel->size().isEmpty()) continue;
        // The widget on top at the button's centre must be the button or one of its children; a
        // covered button is skipped.
        const QWidget* top = page->childAt(panel->mapTo(page, panel->rect().center()));
        if (top != panel && !panel->isAncestorOf(top)) continue;
        buttons.push_back(panel);
    }
    auto* pagePanel = qobject_cast<PlainPanel*>(page);
    // The page itself counts only when it has no child buttons.
    if (buttons.empty() && pagePanel != nullptr && pagePanel->OnMouseUp)
        buttons.push_back(pagePanel);
    SortInReadingOrder(buttons);
    // Names are set again on each call, so a menu item's name follows a change of its type.
    for (PlainPanel* button : buttons)
        button->setAccessibleName(AccessibleNameOf(*button, form_.ItemType));
    return buttons;
}

bool KeyNavigation::MarkShown() const {
    return markShown_ && frame_->isVisible();
}

PlainPanel* KeyNavigation::ButtonTagged(std::initializer_list<int> tags) const {
    for (PlainPanel* button : Buttons()) {
        if (std::find(tags.begin(), tags.end(), button->Tag()) != tags.end()) return button;
    }
    return nullptr;
}

PlainPanel* KeyNavigation::MusicPlayPause() const {
    for (PlainPanel* button : Buttons()) {
        if (button->objectName() == QLatin1String("DBtPPOff")) return button;
    }
    return nullptr;
}

void KeyNavigation::Move(Direction direction) {
    const std::vector<PlainPanel*> buttons = Buttons();
    if (buttons.empty()) return;
    // The first key only shows the mark; so does a key after the focused button has gone from the
    // page.
    if (!markShown_ || !Contains(buttons, focused_)) {
        ShowMark();
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.data()) - buttons.begin();
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    const bool backwards = direction == Direction::Up || direction == Direction::Left ||
                           direction == Direction::Previous;
    // The default target is the neighbour in reading order, wrapping: with 4 buttons, backwards
    // from index 0 gives (0 + 3) % 4 = 3, forwards from 3 gives 4 % 4 = 0.
    PlainPanel* target = buttons[(at + (backwards ? count - 1 : 1)) % count];
    if (direction != Direction::Next && direction != Direction::Previous) {
        const QPoint from = Centre(focused_);
        const bool vertical = direction == Direction::Up || direction == Direction::Down;
        int best = 0;
        PlainPanel* nearest = nullptr;
        for (PlainPanel* button : buttons) {
            const QPoint d = Centre(button) - from;
            // Positive along means the button lies in the wanted direction; others are skipped.
            const int along = (vertical ? d.y() : d.x()) * (backwards ? -1 : 1);
            const int across = std::abs(vertical ? d.x() : d.y());
            if (button == focused_ || along <= 0) continue;
            // Sideways distance counts double: 100 right and 10 down scores 120, beating 60 right
            // and 40 down at 140.
            const int score = along + 2 * across;
            if (nearest == nullptr || score < best) {
                nearest = button;
                best = score;
            }
        }
        // When nothing lies that way, the reading-order neighbour stays the target.
        if (nearest != nullptr) target = nearest;
    }
    Focus(target);
}

void KeyNavigation::Focus(PlainPanel* button) {
    focused_ = button;
    // Remembered for the page, so Refresh can return here after the page shows again.
    lastOnPage_[CurrentPage()] = button;
    // While the mark is hidden, focus moves without anything showing.
    frame_->Follow(markShown_ ? button : nullptr);
    // What a pointer resting on the button would show (the menu's preview).
    if (button != nullptr && button != CurrentPage()) SendMouse(button, QEvent::MouseMove);
}

void KeyNavigation::ShowMark() {
    markShown_ = true;
    // Kept so WatchPointer can tell a real pointer move from an event at the same spot.
    pointerAtKey_ = QCursor::pos();
    Refresh();
}

void KeyNavigation::HideMark() {
    markShown_ = false;
    frame_->Follow(nullptr);
}

// Many show, hide and enable events in one pass lead to a single Refresh once control returns to
// the event loop.
void KeyNavigation::ScheduleRefresh() {
    if (refreshPending_) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        Refresh();
    });
}

// After a page change or a button that came or went: the mark goes where the page's focus
// was last, or to its first button.
void KeyNavigation::Refresh() {
    // Built before the flag is checked, so the accessible names are refreshed even while the mark
    // is hidden.
    const std::vector<PlainPanel*> buttons = Buttons();
    if (!markShown_) return;
    if (Contains(buttons, focused_)) {
        frame_->Follow(focused_);
        return;
    }
    // operator[] adds an empty entry for a page never seen; it is not contained, so focus goes to
    // the first button.
    PlainPanel* remembered = lastOnPage_[CurrentPage()];
    if (Contains(buttons, remembered)) {
        Focus(remembered);
    } else {
        Focus(buttons.empty() ? nullptr : buttons.front());
    }
}

void KeyNavigation::BeginPress(PlainPanel* button) {
    // An earlier held press is released first, so no button is left looking pressed.
    Release();
    // With nothing to press, only the old press is released.
    if (button == nullptr) return;
    pressed_ = button;
    SendMouse(button, QEvent::MouseButtonPress);
}

void KeyNavigation::Release() {
    if (pressed_ == nullptr) return;
    PlainPanel* button = pressed_;
    // Cleared before the event goes out, so a release handler that reaches Release again sends
    // nothing twice.
    pressed_ = nullptr;
    SendMouse(button, QEvent::MouseButtonRelease);
}

void KeyNavigation::PressFocused() {
    const std::vector<PlainPanel*> buttons = Buttons();
    if (!markShown_ || !Contains(buttons, focused_)) {
        ShowMark();
        return;
    }
    BeginPress(focused_);
}

void KeyNavigation::PressBack() {
    // The menu's items carry item numbers as tags, which may equal the menu's own code.
    const bool menu = CurrentPage() == form_.Pages[TForm1::kPageMenu];
    PlainPanel* back = ButtonTagged({menu ? kScreenQuit : kScreenMenu});
    if (back == nullptr) {
        const std::vector<PlainPanel*> buttons = Buttons();
        // With no back button, a page that is its own only button (the title) is pressed instead.
        if (buttons.size() == 1 && buttons.front() == CurrentPage()) back = buttons.front();
    }
    BeginPress(back);
}

void KeyNavigation::PressTurn(int step) {
    BeginPress(ButtonTagged(step < 0 ? kPreviousTags : kNextTags));
}

void KeyNavigation::Seek(int stepMs) {
    QWidget* page = CurrentPage();
    // Seeking acts only on the music page.
    if (page != form_.Pages[TForm1::kPageMusic]) return;
    for (TJ_SlidPanel* slider : page->findChildren<TJ_SlidPanel*>()) {
        if (!slider->isVisibleTo(page) || !slider->isEnabled()) continue;
        // A drag's two halves, with the thumb moved in between.
        const MouseArgs args{Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {}};
        RunGuarded([&] {
            if (slider->OnMouseDown) slider->OnMouseDown(slider, args);
            slider->SetPosition(
                std::clamp(slider->Position() + stepMs, slider->Min(), slider->Max()));
            if (slider->OnMouseUp) slider->OnMouseUp(slider, args);
        });
        // Only the first visible, enabled slider is moved.
        return;
    }
}

bool KeyNavigation::ViewerShown() const {
    return form_.Viewer.window != nullptr && form_.Viewer.window->isVisible();
}

void KeyNavigation::TurnViewer(int step) {
    RunGuarded([&] { form_.Viewer.turn(step); });
}

void KeyNavigation::CloseViewer() {
    // Only called after ViewerShown(), which has checked that the window exists.
    form_.Viewer.window->hide();
}

void KeyNavigation::Listen(GameControllers& pads) {
    connect(&pads, &GameControllers::ButtonChanged, this, &KeyNavigation::PadButtonChanged);
}

void KeyNavigation::PadButtonChanged(PadButton button, bool down) {
    if (!down) {
        // Any pad button going up releases the held press, whichever button started it.
        Release();
        return;
    }
    // Checked only for presses, so a press held when the launcher lost activation is still
    // released.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    // Left and the left shoulder step back; every other button steps forward.
    const int step = button == PadButton::Left || button == PadButton::LeftShoulder ? -1 : 1;
    // In the viewer B closes it, up and down do nothing, and every other button turns by the step.
    if (ViewerShown()) {
        if (button == PadButton::B) {
            CloseViewer();
        } else if (button != PadButton::Up && button != PadButton::Down) {
            TurnViewer(step);
        }
        return;
    }
    switch (button) {
        case PadButton::Up:
            Move(Direction::Up);
            break;
        case PadButton::Down:
            Move(Direction::Down);
            break;
        case PadButton::Left:
            Move(Direction::Left);
            break;
        case PadButton::Right:
            Move(Direction::Right);
            break;
        case PadButton::A:
            PressFocused();
            break;
        case PadButton::B:
            PressBack();
            break;
        case PadButton::LeftShoulder:
        case PadButton::RightShoulder:
            // On the music page the shoulders seek; elsewhere they press the previous or next
            // button.
            if (MusicPlayPause() != nullptr) {
                Seek(step * kSeekStepMs);
            } else {
                PressTurn(step);
            }
            break;
    }
}

bool KeyNavigation::eventFilter(QObject* watched, QEvent* event) {
    // Every other event passes through untouched at once.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            break;
        default:
            return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The frame's own show and hide are ignored, or each Follow would schedule another Refresh.
    if (widget == nullptr || widget == frame_) return false;
    const QWidget* window = widget->window();
    // The viewer is a window of its own, so its key presses are handled before the form-window
    // test.
    if (event->type() == QEvent::KeyPress && window == form_.Viewer.window)
        return HandleViewerKey(static_cast<const QKeyEvent&>(*event));
    if (!IsFormWindow(window)) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return HandleFormKey(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return HandleKeyRelease(static_cast<const QKeyEvent&>(*event));
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
            WatchPointer(*event);
            // Pointer events are only watched; they still reach their widgets.
            return false;
        default:
            // Show, hide and enable changes may add or remove buttons.
            ScheduleRefresh();
            return false;
    }
}

bool KeyNavigation::HandleFormKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The key is always consumed, but a held key toggles only once.
    if (key == Qt::Key_F11 || (enter && event.modifiers().testFlag(Qt::AltModifier))) {
        if (!event.isAutoRepeat() && OnToggleFullScreen) OnToggleFullScreen();
        return true;
    }
    // Both are worked out afresh for each key, from the buttons on the page at that moment.
    const bool music = MusicPlayPause() != nullptr;
    const bool turning =
        ButtonTagged(kPreviousTags) != nullptr || ButtonTagged(kNextTags) != nullptr;
    switch (key) {
        case Qt::Key_Tab:
            Move(Direction::Next);
            return true;
        case Qt::Key_Backtab:
            Move(Direction::Previous);
            return true;
        case Qt::Key_Up:
            Move(Direction::Up);
            return true;
        case Qt::Key_Down:
            Move(Direction::Down);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int step = key == Qt::Key_Left ? -1 : 1;
            // On the music page arrows seek, repeats included; on a page with turning buttons only
            // the first press turns; elsewhere they move the mark.
            if (music) {
                Seek(step * kSeekStepMs);
            } else if (!turning) {
                Move(step < 0 ? Direction::Left : Direction::Right);
            } else if (!event.isAutoRepeat()) {
                // Recorded so that this key's release ends the turn press.
                pressKey_ = key;
                PressTurn(step);
            }
            return true;
        }
        default:
            break;
    }
    // Repeats of the keys handled here are swallowed so the held press is not restarted; other
    // repeats pass on.
    if (event.isAutoRepeat()) {
        return enter || key == Qt::Key_Space || key == Qt::Key_Escape || key == Qt::Key_PageUp ||
               key == Qt::Key_PageDown;
    }
    pressKey_ = key;
    // On the music page Space plays or pauses, wherever the mark stands.
    if (key == Qt::Key_Space && music) {
        BeginPress(MusicPlayPause());
    } else if (enter || key == Qt::Key_Space) {
        PressFocused();
    } else if (key == Qt::Key_Escape) {
        PressBack();
    } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        PressTurn(key == Qt::Key_PageUp ? -1 : 1);
    } else {
        // A key not handled here is cleared and passed on to the form.
        pressKey_ = 0;
        return false;
    }
    return true;
}

bool KeyNavigation::HandleKeyRelease(const QKeyEvent& event) {
    // Only the release of the key that began the press ends it; auto-repeat releases between
    // repeats are ignored.
    if (event.isAutoRepeat() || pressKey_ == 0 || event.key() != pressKey_) return false;
    pressKey_ = 0;
    Release();
    return true;
}

bool KeyNavigation::HandleViewerKey(const QKeyEvent& event) {
    // Keys not listed are not consumed and reach the viewer.
    switch (event.key()) {
        case Qt::Key_Right:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            TurnViewer(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            TurnViewer(-1);
            return true;
        default:
            return false;
    }
}

// Only the pointer's own events count: the presses the keyboard sends are not spontaneous,
// and a window that changed under a resting pointer has not seen it move.
void KeyNavigation::WatchPointer(const QEvent& event) {
    if (!markShown_ || !event.spontaneous()) return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    // A move to the position recorded when the key showed the mark leaves the mark in place.
    if (event.type() == QEvent::MouseMove && mouse.globalPosition().toPoint() == pointerAtKey_)
        return;
    HideMark();
}

}  // namespace miramu
