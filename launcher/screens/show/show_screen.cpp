#include "screens/show/show_screen.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "data/timeline.h"
#include "form/animation_pace.h"
#include "form/bench_trace.h"
#include "form/content_button.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/data_error.h"
#include "platform/error_boundary.h"
#include "platform/media_player.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr int kSlideIntervalMs = 100;

}  // namespace

ShowScreen::ShowScreen(TForm1& form) : Screen(form), cue_(form, kShowSlideTimer) {
    TTechPanel* page = ShowPanel();
    CBtMenu =
        CreateContentButton(form_, page, QStringLiteral("CBtMenu"), kScreenMenu, kMenuButtonAt);
    CBtExit =
        CreateContentButton(form_, page, QStringLiteral("CBtExit"), kScreenQuit, kExitButtonAt);
    form_.SetItemReader(kTypeShow, [this](int item) { ReadShow(item); });
    form_.SetScreenAction(kScreenShow, [this] { OpenShow(); });
    form_.SetTimerSlot(kShowSlideTimer, [this] { T3Timer(); });
    form_.SetTimerSlot(kShowBlinkTimer, [this] { T9Timer(); });
    form_.Router.Set(CompletionRow::ShowSound,
                     {[this] { return soundPath_; }, [this] { form_.ShowScreen(kScreenMenu); }});
}

TTechPanel* ShowScreen::ShowPanel() const {
    return form_.Pages[TForm1::kPageShow];
}

QString ShowScreen::PicturePath(int number) const {
    return show_->folder + NumberedPictureFile(number);
}

void ShowScreen::ReadShow(int item) {
    form_.ItemLoaded[item] = true;
    shows_[item] = std::make_unique<Show>();
    Show& show = *shows_[item];
    show.folder = DataFolder() + QString::number(item) + '/';
    show.fileName = show.folder + kShowTypeFile;
    show.sound = show.folder + kShowSound;
    ReadShowLines(TextFile::Read(show.fileName), show.folder, show.lines);
}

void ShowScreen::OpenShow() {
    form_.T[kCaptionTimer]->stop();
    const int item = form_.CurrentItem;
    if (item < 1 || item > kItemCount || !shows_[item]) return;
    show_ = shows_[item].get();
    times_.clear();
    for (const ShowLine& line : show_->lines)
        times_.push_back(line.time);
    times_.push_back(-1);
    // Mended: a show without lines opens an empty page; its buttons and the return to the
    // menu at the end of the sound work as in any other show.
    if (show_->lines.empty()) {
        nextPicture_.Clear();
    } else {
        LoadPicture(PicturePath(show_->lines.front().picture), nextPicture_, PictureKind::Gif);
    }
    CBtMenu->Picture().SetBitmap(form_.ButtonPictures[kMenuFace]);
    CBtExit->Picture().SetBitmap(form_.ButtonPictures[kExitFace]);
    ShowPanel()->SetPicture(nextPicture_);
    form_.ShowPage(TForm1::kPageShow);
    soundPath_ = show_->sound;
    form_.PlayFile(soundPath_);
    segment_ = 0;
    shownSegment_ = 0;
    form_.T[kShowSlideTimer]->start(kSlideIntervalMs);
    cue_.Soon();
}

// Line k's picture (and overlay) takes over when the sound reaches its time; the first
// line's picture shows from the start; the last line only closes the window of the one
// before it.
void ShowScreen::T3Timer() {
    if (form_.MP->Mode() != MediaMode::Playing || show_ == nullptr) return;
    const std::int64_t position = form_.MP->Position();
    segment_ = TimelineLineAt(times_, segment_, position);
    if (segment_ != shownSegment_) ShowSegment();
    cue_.Arm(TimelineNextTime(times_, segment_), position);
}

void ShowScreen::ShowSegment() {
    const int count = static_cast<int>(show_->lines.size());
    // The picture decoded ahead is the next line's; after a jump it is another's.
    if (segment_ != shownSegment_ + 1) {
        LoadPicture(PicturePath(show_->lines[static_cast<std::size_t>(segment_ - 1)].picture),
                    nextPicture_, PictureKind::Gif);
    }
    ShowPanel()->SetPicture(nextPicture_);
    // An interval that is no number raises its error once, as the segment starts; the
    // slides go on.
    RunGuarded([&] { StartBlinking(show_->lines[static_cast<std::size_t>(segment_ - 1)]); });
    shownSegment_ = segment_;
    // On screen first, then the next picture is decoded while this one shows.
    ShowPanel()->repaint();
    if (TraceOn()) TraceLine("show", segment_, times_[segment_ - 1], form_.MP->Position());
    if (segment_ < count) {
        LoadPicture(PicturePath(show_->lines[static_cast<std::size_t>(segment_)].picture),
                    nextPicture_, PictureKind::Gif);
    }
}

void ShowScreen::StartBlinking(const ShowLine& line) {
    form_.T[kShowBlinkTimer]->stop();
    if (!line.blinks) return;
    const int interval = Fields({}, show_->fileName, line.lineNumber).ToInt(line.interval);
    // Mended: an interval of 0 or less means no blinking, instead of a timer that fires
    // on every pass of the event loop; one shorter than a display frame blinks once a frame.
    if (interval <= 0) return;
    snapshotA_ = ShowPanel()->Picture().Image();
    snapshotB_ = line.overlay;
    blinkPlace_ = line.place;
    blinkPhase_ = 0;
    form_.T[kShowBlinkTimer]->start(std::max(interval, kShortestDataIntervalMs));
}

// Off for the first interval, on for the second, and so on: "off" copies the page's own
// pixels back from A, "on" draws the overlay B over them.
void ShowScreen::T9Timer() {
    const int was = blinkPhase_;
    blinkPhase_ = 1 - blinkPhase_;
    PictureHolder& picture = ShowPanel()->Picture();
    // Mended: a rectangle without area draws nothing; the painter clips one that lies
    // partly outside the page.
    if (blinkPlace_.width() <= 0 || blinkPlace_.height() <= 0 || !picture.IsBitmap() ||
        picture.Image().isNull()) {
        return;
    }
    {
        QPainter painter(&picture.Bitmap());
        if (was == 0) {
            const QRect source = blinkPlace_ & snapshotA_.rect();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            if (!source.isEmpty()) painter.drawImage(source.topLeft(), snapshotA_, source);
        } else {
            const QRect source = QRect(QPoint(0, 0), blinkPlace_.size()) & snapshotB_.rect();
            if (!source.isEmpty()) painter.drawImage(blinkPlace_.topLeft(), snapshotB_, source);
        }
    }
    picture.Changed();
}

}  // namespace miramu
