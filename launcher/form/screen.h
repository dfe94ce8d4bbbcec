#pragma once

namespace miramu {

class TForm1;

// One content screen of the launcher (title and menu, gallery, finale, viewer, picture
// book, timed show, music player, program starter), each in its own folder. A screen
// builds its controls on the form's pages or on a page of its own (TForm1::AddPage),
// installs its actions for its screen codes (TForm1::SetScreenAction) and its timer slots
// (TForm1::SetTimerSlot), and keeps its own state. The main form owns the screens; they
// live as long as it does.
class Screen {
  public:
    explicit Screen(TForm1& form) : form_(form) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Every screen change but the quit question calls this on every screen, after the form
    // has stopped its timers and before the new screen's action: a screen stops here what
    // it runs beyond the form's timers.
    virtual void OnScreenChange() {}

  protected:
    TForm1& form_;
};

}  // namespace miramu
