#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "controls/plain_panel.h"
#include "data/timeline.h"
#include "form/screen.h"
#include "form/timeline_cue.h"

namespace miramu {

class PictureHolder;

// The title sequence (code 1) and the logo (code 2) on page P0. The title shows the
// pictures of "TITLE/TITLE.DAT" in step with "TITLE.WAV"; its end, or a click on the page,
// leads to the logo with "TITLE2.WAV"; the logo's end, or a click, leads to the menu. A
// timeline that cannot be read skips the title, after its box, for the logo.
class TitleScreen final : public Screen {
  public:
    explicit TitleScreen(TForm1& form);
    ~TitleScreen() override;

  private:
    void ShowTitle();
    void ReadTitleFiles();
    void ShowLogo();
    void T1Timer();
    void ShowSlide(int line);
    void P0MouseUp(PlainPanel* sender, const MouseArgs& args);
    QString PicturePath(int number) const;

    QString titleFolder_;
    QString titleSound_;
    QString logoSound_;
    // One entry per data line of "TITLE.DAT", then the time -1 that closes the last window.
    std::vector<std::int32_t> times_;
    std::vector<std::int32_t> pictures_;
    int count_ = 0;
    // The line (1-based) whose picture shows; 0 before the first tick.
    int index_ = 0;
    TimelineCue cue_;
    // The next slide, decoded while the current one shows; exists during the title only.
    std::unique_ptr<PictureHolder> nextPicture_;
};

}  // namespace miramu
