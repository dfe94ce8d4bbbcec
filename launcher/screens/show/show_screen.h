#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/picture_holder.h"
#include "data/item_types.h"
#include "data/show_reader.h"
#include "form/screen.h"
#include "form/timeline_cue.h"
#include "platform/image_files.h"

namespace miramu {

class TTechPanel;

// The timed show (code 12) on page P5: "C.WAV" plays from start to end while the page's
// picture changes at the lines' times and an overlay may blink; at the sound's end the
// menu comes back by itself.
class ShowScreen final : public Screen {
  public:
    explicit ShowScreen(TForm1& form);

  private:
    void ReadShow(int item);
    void OpenShow();
    void T3Timer();
    void ShowSegment();
    void StartBlinking(const ShowLine& line);
    void T9Timer();
    QString PicturePath(int number) const;
    TTechPanel* ShowPanel() const;

    TTechPanel* CBtMenu;
    TTechPanel* CBtExit;

    // A reading that failed keeps the lines read before the fault.
    std::array<std::unique_ptr<Show>, kItemCount + 1> shows_;
    const Show* show_ = nullptr;  // the show that is open
    // Each line's time, then -1.
    std::vector<std::int32_t> times_;
    int segment_ = 0;
    int shownSegment_ = 0;
    TimelineCue cue_;
    // The next page picture, decoded while the current one shows.
    PictureHolder nextPicture_;
    // The page without the overlay, and the overlay, for the blinking.
    QImage snapshotA_;
    QImage snapshotB_;
    QRect blinkPlace_;
    int blinkPhase_ = 0;
    // The running show's sound; its end brings the menu back.
    QString soundPath_;
};

}  // namespace miramu
