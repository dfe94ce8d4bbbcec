#include "screens/title/title_screen.h"

#include <QTimer>

#include "controls/picture_holder.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "data/timeline.h"
#include "form/bench_trace.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/error_boundary.h"
#include "platform/media_player.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr int kSlideIntervalMs = 100;

}  // namespace

TitleScreen::TitleScreen(TForm1& form) : Screen(form), cue_(form, kTitleSlideTimer) {
    form_.SetScreenAction(kScreenTitle, [this] { ShowTitle(); });
    form_.SetScreenAction(kScreenLogo, [this] { ShowLogo(); });
    form_.SetTimerSlot(kTitleSlideTimer, [this] { T1Timer(); });
    form_.Pages[TForm1::kPageTitle]->OnMouseUp = [this](PlainPanel* sender, const MouseArgs& args) {
        P0MouseUp(sender, args);
    };
    form_.Router.Set(CompletionRow::TitleMusic,
                     {[this] { return titleSound_; }, [this] { form_.ShowScreen(kScreenLogo); }});
    form_.Router.Set(CompletionRow::LogoMusic,
                     {[this] { return logoSound_; }, [this] { form_.ShowScreen(kScreenMenu); }});
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::ShowTitle() {
    if (const std::optional<QString> error = RunCatching([this] { ReadTitleFiles(); })) {
        // Mended: a faulty timeline (or no data folder) left a blank window with no page to
        // click after its box. The title is skipped; the logo and the menu follow as usual.
        form_.ShowPage(TForm1::kPageTitle);
        ReportError(*error);
        form_.ShowScreen(kScreenLogo);
        return;
    }
    form_.ShowPage(TForm1::kPageTitle);
    nextPicture_ = std::make_unique<PictureHolder>();
    // An empty timeline has no first picture: the page stays empty.
    if (count_ > 0) LoadPicture(PicturePath(pictures_[0]), *nextPicture_, PictureKind::Gif);
    index_ = 0;
    form_.Pages[TForm1::kPageTitle]->SetPicture(*nextPicture_);
    form_.PlayFile(titleSound_);
    form_.T[kTitleSlideTimer]->start(kSlideIntervalMs);
    cue_.Soon();
}

void TitleScreen::ReadTitleFiles() {
    titleFolder_ = DataFolder() + kTitleFolder + '/';
    titleSound_ = titleFolder_ + kTitleMusic;
    logoSound_ = titleFolder_ + kLogoSound;
    Timeline timeline =
        ReadTimeline(TextFile::Read(titleFolder_ + kTitleTimelineFile), TimelinePictures::Number);
    count_ = timeline.Count();
    times_ = std::move(timeline.times);
    pictures_ = std::move(timeline.pictures);
}

// The slides only go forward: index k means line k's picture shows and line k + 1's waits
// in the holder. The last line's window never holds a position (the time after it is -1),
// so its picture is never shown.
void TitleScreen::T1Timer() {
    if (form_.MP->Mode() != MediaMode::Playing || !nextPicture_) return;
    const std::int64_t position = form_.MP->Position();
    const int line = TimelineLineAt(times_, index_, position);
    if (line != index_) ShowSlide(line);
    cue_.Arm(TimelineNextTime(times_, index_), position);
}

void TitleScreen::ShowSlide(int line) {
    // Mended: a position that passed two boundaries between ticks (a stall, a seek) stopped
    // the slides for the rest of the sound; the slide of the window it lies in shows now.
    if (line > index_ + 1)
        LoadPicture(PicturePath(pictures_[line - 1]), *nextPicture_, PictureKind::Gif);
    index_ = line;
    TTechPanel* page = form_.Pages[TForm1::kPageTitle];
    page->SetPicture(*nextPicture_);
    // On screen first, then the next slide is decoded while this one shows.
    page->repaint();
    if (TraceOn()) TraceLine("title", index_, times_[index_ - 1], form_.MP->Position());
    if (index_ < count_)
        LoadPicture(PicturePath(pictures_[index_]), *nextPicture_, PictureKind::Gif);
}

void TitleScreen::ShowLogo() {
    nextPicture_.reset();
    form_.T[kTitleSlideTimer]->stop();
    LoadPicture(titleFolder_ + kLogoPicture, form_.Pages[TForm1::kPageTitle]->Picture(),
                PictureKind::Gif);
    form_.PlayFile(logoSound_);
}

void TitleScreen::P0MouseUp(PlainPanel*, const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    form_.ShowScreen(form_.CurrentScreen == kScreenLogo ? kScreenMenu : kScreenLogo);
}

QString TitleScreen::PicturePath(int number) const {
    return titleFolder_ + NumberedPictureFile(number);
}

}  // namespace miramu
