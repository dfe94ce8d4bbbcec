#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

#include "platform/game_controller.h"

class QKeyEvent;

namespace miramu {

class FocusFrame;
class PlainPanel;
class TForm1;

// The launcher by keyboard (and, through the same commands, by game pad). A mark moves over
// the buttons of the page that shows; pressing sends the button the same mouse press and
// release a click would, so it looks pressed while held, plays its sound and acts on its
// release exactly as clicked. Nothing shows until a key is used, and the mark hides again
// when the pointer moves, so a mouse user sees the launcher as it always was.
class KeyNavigation : public QObject {
    Q_OBJECT
  public:
    enum class Direction { Up, Down, Left, Right, Next, Previous };

    explicit KeyNavigation(TForm1& form);
    ~KeyNavigation() override;

    // The buttons the keyboard reaches on the page that shows, in reading order: enabled,
    // visible and not covered by another control. A page that is itself the only thing to
    // click (the title) is its own button.
    std::vector<PlainPanel*> Buttons() const;
    PlainPanel* Focused() const { return focused_; }
    bool MarkShown() const;

    // The first move only shows the mark where it stands; later ones move it. An arrow goes
    // to the nearest button that way, or to the neighbour in reading order when none lies
    // that way.
    void Move(Direction direction);
    // Press and release, as a click's halves: on the focused button, the way back (the
    // page's menu button; on the menu, quit), or the page's previous or next button.
    void PressFocused();
    void PressBack();
    void PressTurn(int step);
    void Release();
    // The music player's position, moved by `stepMs` as a drag of its slider would.
    void Seek(int stepMs);
    // The viewer, when it shows: the next or previous picture, or closed.
    bool ViewerShown() const;
    void TurnViewer(int step);
    void CloseViewer();

    // A game pad drives the same commands: the d-pad and the left stick move, A presses, B
    // goes back, the shoulders turn (on the music player: seek). Only while the launcher is
    // the active application, so a pad playing a started game does not also press here.
    void Listen(GameControllers& pads);
    void PadButtonChanged(PadButton button, bool down);

    // F11 and Alt+Enter ask for this.
    std::function<void()> OnToggleFullScreen;
    // Windows besides the form whose keys belong to it (the full-screen host).
    void AddFormWindow(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool HandleFormKey(const QKeyEvent& event);
    bool HandleViewerKey(const QKeyEvent& event);
    bool HandleKeyRelease(const QKeyEvent& event);
    void WatchPointer(const QEvent& event);
    QWidget* CurrentPage() const;
    PlainPanel* ButtonTagged(std::initializer_list<int> tags) const;
    PlainPanel* MusicPlayPause() const;
    void Focus(PlainPanel* button);
    void ShowMark();
    void HideMark();
    void Refresh();
    void ScheduleRefresh();
    void BeginPress(PlainPanel* button);
    bool IsFormWindow(const QWidget* window) const;

    TForm1& form_;
    FocusFrame* frame_;
    QPointer<PlainPanel> focused_;
    QPointer<PlainPanel> pressed_;
    std::map<const QWidget*, QPointer<PlainPanel>> lastOnPage_;
    std::vector<QPointer<QWidget>> formWindows_;
    bool markShown_ = false;
    bool refreshPending_ = false;
    int pressKey_ = 0;
    QPoint pointerAtKey_;
};

}  // namespace miramu
