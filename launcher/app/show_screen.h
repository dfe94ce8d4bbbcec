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

#include "app/item_types.h"
#include "app/screen.h"
#include "app/timeline_cue.h"
#include "controls/picture_holder.h"
#include "platform/image_files.h"

namespace miramu {

class TTechPanel;
struct TextLine;

// One data line of "TYPEC.DAT": from `time` on, picture `picture` fills the page; an
// overlay may blink on it meanwhile.
struct ShowLine {
    std::int32_t time = 0;
    std::int32_t picture = 0;
    bool blinks = false;
    std::string interval;  // the blink interval in ms, as written; converted when it starts
    QString overlayPath;   // the overlay's file in the item's folder
    QImage overlay;        // decoded by ShowOverlays
    QRect place;
    int lineNumber = 0;
};

// The overlays of one show, each file decoded once however many lines name it, and all of
// them together within a limit (kMaxPixels in the launcher).
class ShowOverlays {
  public:
    static constexpr qint64 kMaxPixels = kMaxPicturePixels;

    explicit ShowOverlays(qint64 maxPixels = kMaxPixels) : maxPixels_(maxPixels) {}

    // The overlay decoded, or the copy decoded before; raises DataError naming the file when
    // it would take the show's overlays beyond the limit.
    QImage Load(const QString& path);

  private:
    qint64 maxPixels_;
    QHash<QString, QImage> decoded_;
    qint64 pixels_ = 0;
};

// A type C item: its sound "C.WAV" and the lines that the pictures follow.
struct Show {
    QString folder;
    QString fileName;  // its "TYPEC.DAT"
    QString sound;
    std::vector<ShowLine> lines;
};

// The timed show (code 12) on page P5: "C.WAV" plays from start to end while the page's
// picture changes at the lines' times and an overlay may blink; at the sound's end the
// menu comes back by itself.
class ShowScreen final : public Screen {
  public:
    explicit ShowScreen(TForm1& form);

    // One data line of "TYPEC.DAT", its overlay named in `folder` but not decoded. A line
    // that is not of the form raises DataError.
    static ShowLine ReadLine(const TextLine& line, const QString& folder);
    // Every data line of the file with its overlay decoded; a fault raises DataError and
    // leaves the lines read before it in `lines`.
    static void ReadLines(const QString& fileName, const QString& folder,
                          std::vector<ShowLine>& lines);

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
