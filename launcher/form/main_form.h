#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "controls/plain_panel.h"
#include "data/item_types.h"
#include "data/page_layout.h"
#include "form/completion_router.h"
#include "form/screen.h"
#include "form/screen_codes.h"
#include "platform/media_backend.h"

class QCloseEvent;
class QTimer;

namespace miramu {

class KeyNavigation;
class MediaPlayer;
class TTechPanel;

// The launcher's main window: a fixed 600 x 420 client area holding the seven pages and
// any page a screen adds, of which one is visible at a time. It owns the pages, the timers, the
// media player, the state every screen shares and the screen dispatch; the content screens it
// adopts fill the pages and the dispatch table.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    enum Page {
        kPageTitle,
        kPageMenu,
        kPageGallery,
        kPageFinale,
        kPageBook,
        kPageShow,
        kPageMusic
    };
    static constexpr int kPageCount = 7;  // the pages every form has, before AddPage
    static constexpr int kTimerCount = 14;
    static constexpr int kWidth = kPageSize.width();
    static constexpr int kHeight = kPageSize.height();

    // Without a media backend the player plays through the real decoder and sound device.
    // The form knows no screen: whoever builds it hands it the screens, built on its pages.
    explicit TForm1(QWidget* parent = nullptr, std::unique_ptr<MediaBackend> media = nullptr);
    ~TForm1() override;
    // The form owns the screens from here on; they live as long as it does.
    void AdoptScreens(std::vector<std::unique_ptr<Screen>> screens);

    // All navigation: the busy cursor while it acts; every code but quitting stops the
    // timers that run (all but those form_timers.h names), then tells every screen of the
    // change (Screen::OnScreenChange); then the code's action, if one is installed. The busy cursor
    // ends with the action, also when the action fails.
    void ShowScreen(int code);
    // A screen may define codes of its own beside ScreenCode: any code with an action acts.
    void SetScreenAction(int code, std::function<void()> action);
    // Runs `tick` inside the error boundary each time timer T[timer] fires (replacing the
    // tick it had). A tick that fails stops its timer, then its error box shows.
    void SetTimerSlot(int timer, std::function<void()> tick);
    // Runs timer T[timer]'s tick once, exactly as its timeout does.
    void RunTimer(int timer);

    // A page of its own for a screen, set up as the seven are: named `name`, hidden until
    // shown, the full client area from the form's first show on.
    TTechPanel* AddPage(const QString& name);
    // Shows the page first, then hides every other page, so that the window never shows
    // the form's own background in between. The page's menu and exit buttons (their tags
    // go to the menu and quit) come above its other controls.
    void ShowPage(TTechPanel* page);
    void ShowPage(Page page) { ShowPage(Pages[page]); }

    // The one way a sound or film starts: close, set the file name (kept exactly as given,
    // for the completion router), open, play without waiting. A missing file raises
    // MediaError, which abandons the caller.
    void PlayFile(const QString& fileName);
    // The loudness (0 ... 1) PlayFile gives the buttons' clicks and everything else.
    void SetGains(float music, float effects);
    // The file that is open, from its start again, without closing it.
    void ReplayFromStart();
    // The completion router: acts only when the player is stopped (a closed player is not).
    void MPNotify();
    CompletionRouter Router;

    // How a content type reads an item's folder on the item's first choice. The reader sets
    // ItemLoaded[item] itself; a type without a reader reads nothing.
    void SetItemReader(int type, std::function<void(int item)> reader);
    void ReadItem(int item);
    // The button faces every screen shares, "1.DAT" ... "6.DAT" of the data folder; a
    // missing or unusable one is drawn.
    void LoadButtonPictures();
    // The data set changed on disk: the item types are detected again, the shared faces read
    // again, and every item, the menu included, counts as unread. The menu then reads its
    // files again when it is entered and an item when it is hovered, so the changed pictures
    // show from the next screen change on; what is on screen stays.
    void ReloadData();

    // The release handler of every content-screen button with a Tag: a left release passes
    // the tag to ShowScreen.
    void BtMouseUp(PlainPanel* sender, const MouseArgs& args);
    // Brings the window to the front, as another copy of the launcher asks.
    void BringToFront();

    // P0 ... P6: title, menu, gallery, finale, picture book, timed show, music player; then
    // the pages screens added.
    std::vector<TTechPanel*> Pages;
    // T0 runs every 1000 ms from the start; the others are started with their interval.
    std::array<QTimer*, kTimerCount> T{};
    // The one media player every sound and film goes through; films appear on P4.
    MediaPlayer* MP;
    // A window of its own that a screen opens beside the form (the gallery's picture
    // viewer): keys and the pad turn it by a step of -1 or 1 and close it.
    struct SideWindow {
        QWidget* window = nullptr;
        std::function<void(int step)> turn;
    };
    SideWindow Viewer;
    // The keyboard's and the game pad's way through the pages.
    KeyNavigation* Keys;

    // The faces every content screen shares, read at show time; indexed by ButtonFace,
    // index 0 is unused.
    std::array<QImage, kNextInactiveFace + 1> ButtonPictures;
    ItemTypes ItemType{};
    // [0]: the menu folder has been read; [n]: item n's folder has been read.
    std::array<bool, kItemCount + 1> ItemLoaded{};
    int CurrentItem = 0;
    int CurrentScreen = 0;
    QString ClickSoundPath;

  protected:
    void showEvent(QShowEvent* event) override;
    // Closing is allowed only when the user confirms the quit question.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreatePages();
    void CreateTimers();
    void PlaceOnScreen();
    void FormShow();
    void T0Timer();

    std::map<int, std::function<void()>> screenActions_;
    std::array<std::function<void()>, kTimerCount> timerTicks_;
    std::array<std::function<void(int item)>, kTypeCount + 1> itemReaders_;
    std::vector<std::unique_ptr<Screen>> screens_;
    bool shown_ = false;
    float musicGain_ = 1;
    float effectsGain_ = 1;
};

}  // namespace miramu
