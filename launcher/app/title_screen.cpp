/*
 * Plays the title sequence. ShowTitle reads TITLE.DAT into parallel times and pictures vectors
 * closed by a -1 entry, shows the first picture and plays TITLE.WAV. A 100 ms timer then compares
 * the player's position with those times and swaps in the picture held in `nextPicture_`. When the
 * title music completes, the router shows the logo screen, which shows LOGO.DAT with TITLE2.WAV;
 * when that music completes, the menu opens. A left click moves on one stage early. ShowLogo
 * resets `nextPicture_`, which keeps any later tick from touching the page.
 */
#include "app/title_screen.h"

#include <QTimer>

#include "app/global.h"
#include "app/main_form.h"
#include "controls/picture_holder.h"
#include "controls/tech_panel.h"
#include "platform/media_player.h"
#include "platform/text_file.h"

namespace {

constexpr int kSlideTimer = 1;
constexpr int kSlideIntervalMs = 100;

}  // namespace

// Each route pairs a sound with the screen that follows it. The lambdas read `titleSound_` and
// `logoSound_` when they are called, so they see the paths ReadTitleFiles sets later.
TitleScreen::TitleScreen(TForm1& form) : Screen(form) {
    form_.SetScreenAction(kScreenTitle, [this] { ShowTitle(); });
    form_.SetScreenAction(kScreenLogo, [this] { ShowLogo(); });
    form_.SetTimerSlot(kSlideTimer, [this] { T1Timer(); });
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
    // Must come first: it sets `titleFolder_`, which PicturePath uses, and `titleSound_`, which is
    // played below.
    ReadTitleFiles();
    form_.ShowPage(TForm1::kPageTitle);
    nextPicture_ = std::make_unique<PictureHolder>();
    // An empty timeline has no first picture: the page stays empty.
    if (count_ > 0) LoadPicture(PicturePath(pictures_[0]), *nextPicture_, PictureKind::Gif);
    index_ = 0;
    shownIndex_ = 0;
    form_.Pages[TForm1::kPageTitle]->SetPicture(*nextPicture_);
    form_.PlayFile(titleSound_);
    form_.T[kSlideTimer]->start(kSlideIntervalMs);
}

void TitleScreen::ReadTitleFiles() {
    titleFolder_ = DataFolder() + QStringLiteral("TITLE/");
    titleSound_ = titleFolder_ + QStringLiteral("TITLE.WAV");
    logoSound_ = titleFolder_ + QStringLiteral("TITLE2.WAV");
    const std::vector<TextLine> lines =
        TextFile::Read(titleFolder_ + QStringLiteral("TITLE.DAT")).DataLines();
    std::vector<std::int32_t> times;
    std::vector<std::int32_t> pictures;
    for (const TextLine& line : lines) {
        Fields fields = line.Split();
        times.push_back(fields.NextInt());
        pictures.push_back(fields.RestInt());
    }
    // The -1 closes the last line's window. Pushing a 0 picture keeps both vectors the same
    // length, so `times_[index_ + 1]` exists for every `index_` below `count_`.
    times.push_back(-1);
    pictures.push_back(0);
    // Counts data lines only; the closing entry is not included.
    count_ = static_cast<int>(lines.size());
    times_ = std::move(times);
    pictures_ = std::move(pictures);
}

// One step at most per tick: the slide advances only when the position lies in the window
// that follows the current one, so a position that jumped over two boundaries between
// ticks stops the slides where they are.
void TitleScreen::T1Timer() {
    if (form_.MP->mode() != MediaMode::Playing || !nextPicture_) return;
    const std::int64_t position = form_.MP->position();
    // Worked example: lines "0 5" and "3000 7" give times {0, 3000, -1}. At 1200 ms with `index_`
    // 0, 0 <= 1200 < 3000, so `index_` becomes 1 and picture 7 is loaded next. At 3500 ms, 3500 <
    // -1 fails, so the sequence stays on that step.
    if (index_ < count_ && times_[index_] <= position && position < times_[index_ + 1]) {
        ++index_;
    }
    if (index_ == shownIndex_) return;
    TTechPanel* page = form_.Pages[TForm1::kPageTitle];
    page->SetPicture(*nextPicture_);
    if (index_ < count_)
        LoadPicture(PicturePath(pictures_[index_]), *nextPicture_, PictureKind::Gif);
    shownIndex_ = index_;
    page->repaint();
}

void TitleScreen::ShowLogo() {
    // With no holder left, T1Timer returns at its first check.
    nextPicture_.reset();
    form_.T[kSlideTimer]->stop();
    // The logo is loaded straight into the page's own picture, not through `nextPicture_`.
    LoadPicture(titleFolder_ + QStringLiteral("LOGO.DAT"),
                form_.Pages[TForm1::kPageTitle]->Picture(), PictureKind::Gif);
    form_.PlayFile(logoSound_);
}

void TitleScreen::P0MouseUp(PlainPanel*, const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    // From the logo, a click goes on to the menu. From any other screen, it goes to the logo.
    form_.ShowScreen(form_.CurrentScreen == kScreenLogo ? kScreenMenu : kScreenLogo);
}

QString TitleScreen::PicturePath(int number) const {
    // For example, number 7 gives "TITLE/7.DAT" inside the data folder.
    return titleFolder_ + QString::number(number) + QStringLiteral(".DAT");
}
