#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

#include "controls/plain_panel.h"
#include "data/music_timeline.h"
#include "data/page_layout.h"
#include "data/timeline.h"
#include "form/screen.h"
#include "form/timeline_cue.h"

class QPainter;

namespace miramu {

class TGifAnimation;
class TJ_SlidPanel;
class TTechPanel;

// The music player (code 13) on page P6: one piece of music ("D.WAV") with play/pause,
// stop and a position slider; a clock in large digits with a blinking colon; a character
// animation whose pair depends on the hour at opening; and a timeline that offers a preview
// thumbnail for stretches of the music, which opens a full-page view when clicked. Its
// state exists once: a data set has at most one music item.
class MusicScreen final : public Screen {
  public:
    explicit MusicScreen(TForm1& form);
    ~MusicScreen() override;

  private:
    TTechPanel* DBtMenu;
    TTechPanel* DBtExit;
    TTechPanel* DBtStop;
    // Shows the pressed face of play/pause: it never hides, so while DBtPPOff (inside it)
    // is pressed and hidden, DBtPPOn's face shows through.
    TTechPanel* DBtPPOn;
    TTechPanel* DBtPPOff;
    TJ_SlidPanel* DBtBar;
    TTechPanel* DPrevRect;
    TTechPanel* TechPanel2;
    TGifAnimation* DGifAni;
    // The pair's second animation, in a box of its own beside DGifAni's first.
    TGifAnimation* DGifAni2;
    TTechPanel* P6a;

    void CreateControls();
    TTechPanel* CreatePanel(QWidget* parent, const QString& name, const QRect& area);
    void ReadMusicFolder(int item);
    QString FolderFile(const QString& name) const { return folder_ + name; }

    void OpenPlayer();
    // Draws onto the page's picture without repainting; nothing when the page has none.
    void DrawOnPage(const std::function<void(QPainter&)>& draw);
    void DrawClock();
    void DrawDefaultThumbnail();
    void ShowDefaultPicture();
    void ShowPreview(int picture);
    void ShowLine(int line);
    void SetPlayPauseFaces(int releasedFace, int pressedFace);
    // Stop and the end of the track: back at the start, paused, the default picture.
    void RewindToPaused();
    bool AtEndOfTrack() const;

    void T10Timer();
    void T11Timer();
    void T12Timer();
    void T13Timer();
    void StartAnimationTimer(int intervalMs);
    void ShowAnimation(bool second);
    void DBtPPOffMouseUp(const MouseArgs& args);
    void DBtStopMouseUp(const MouseArgs& args);
    void DBtBarMouseDown(const MouseArgs& args);
    void DBtBarMouseUp(const MouseArgs& args);
    void DPrevRectMouseUp(const MouseArgs& args);
    void P6aMouseUp(const MouseArgs& args);

    TTechPanel* Page() const;

    QString folder_;
    std::array<QString, 2 * kScheduleCount + 1> animationPaths_;  // index 0 unused
    QString musicPath_;
    Timeline timeline_;
    int segment_ = 0;
    int shownSegment_ = 0;
    TimelineCue cue_;
    bool paused_ = false;
    int schedule_ = 1;
    AnimationDurations durations_;
    int animationToggle_ = 0;
    int colonToggle_ = 1;
    int captionToggle_ = 0;
    std::array<QImage, 10> digits_;
    QImage colon_;
    std::array<QImage, 5> playPauseFaces_;  // Bt1 ... Bt4; index 0 unused
    QImage pageBackground_;
    QImage viewBackground_;
    std::array<QImage, 2> captionFrames_;
};

}  // namespace miramu
