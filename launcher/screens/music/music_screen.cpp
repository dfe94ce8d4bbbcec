#include "screens/music/music_screen.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "controls/gif_animation.h"
#include "controls/j_slid_panel.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "data/timeline.h"
#include "form/animation_pace.h"
#include "form/bench_trace.h"
#include "form/form_timers.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/media_player.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr int kSlideIntervalMs = 300;
constexpr int kColonIntervalMs = 500;
constexpr int kCaptionIntervalMs = 400;

constexpr QPoint kDigitAt[] = {{298, 100}, {320, 100}, {346, 100}, {369, 100}};

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

MusicScreen::MusicScreen(TForm1& form) : Screen(form), cue_(form, kMusicSlideTimer) {
    CreateControls();
    form_.SetItemReader(kTypeMusic, [this](int item) { ReadMusicFolder(item); });
    form_.SetScreenAction(kScreenMusic, [this] { OpenPlayer(); });
    form_.SetTimerSlot(kMusicSlideTimer, [this] { T10Timer(); });
    form_.SetTimerSlot(kColonTimer, [this] { T11Timer(); });
    form_.SetTimerSlot(kMusicCaptionTimer, [this] { T12Timer(); });
    form_.SetTimerSlot(kAnimationTimer, [this] { T13Timer(); });
    // The track has ended only when it stopped at its length; a stop at the start (the stop
    // button) or anywhere else is no end.
    form_.Router.Set(
        CompletionRow::MusicTrack,
        {[this] { return AtEndOfTrack() ? musicPath_ : QString(); }, [this] { RewindToPaused(); }});
}

// The form's widgets outlive its screens, and the slider ends a drag that its hiding cuts
// short with OnMouseUp: it must not call back into a screen that is gone.
MusicScreen::~MusicScreen() {
    DBtBar->OnMouseUp = nullptr;
}

TTechPanel* MusicScreen::Page() const {
    return form_.Pages[TForm1::kPageMusic];
}

TTechPanel* MusicScreen::CreatePanel(QWidget* parent, const QString& name, const QRect& area) {
    auto* panel = new TTechPanel(parent);
    panel->setObjectName(name);
    panel->SetBevelOuter(TTechPanel::Bevel::None);
    panel->setGeometry(area);
    return panel;
}

void MusicScreen::CreateControls() {
    TTechPanel* page = Page();
    const auto button = [this](PlainPanel* sender, const MouseArgs& args) {
        form_.BtMouseUp(sender, args);
    };
    DBtMenu = CreatePanel(page, QStringLiteral("DBtMenu"), kMusicMenuArea);
    DBtMenu->SetTag(kScreenMenu);
    DBtMenu->OnMouseUp = button;
    DBtExit = CreatePanel(page, QStringLiteral("DBtExit"), kMusicExitArea);
    DBtExit->SetTag(kScreenQuit);
    DBtExit->OnMouseUp = button;

    DBtStop =
        CreatePanel(page, QStringLiteral("DBtStop"), {kMusicStopAt, kMusicPlayPauseArea.size()});
    DBtStop->SetAutoSize(true);
    DBtStop->OnMouseUp = [this](PlainPanel*, const MouseArgs& args) { DBtStopMouseUp(args); };
    DBtPPOn = CreatePanel(page, QStringLiteral("DBtPPOn"), kMusicPlayPauseArea);
    DBtPPOn->SetDoVisibleChange(false);
    DBtPPOff = CreatePanel(DBtPPOn, QStringLiteral("DBtPPOff"),
                           {QPoint(0, 0), kMusicPlayPauseArea.size()});
    DBtPPOff->OnMouseUp = [this](PlainPanel*, const MouseArgs& args) { DBtPPOffMouseUp(args); };

    DBtBar = new TJ_SlidPanel(page);
    DBtBar->setObjectName(QStringLiteral("DBtBar"));
    DBtBar->setGeometry(kMusicSliderLeft, kMusicSliderTop, kMusicSliderThumb, kMusicSliderThumb);
    DBtBar->OnMouseDown = [this](PlainPanel*, const MouseArgs& args) { DBtBarMouseDown(args); };
    DBtBar->OnMouseUp = [this](PlainPanel*, const MouseArgs& args) { DBtBarMouseUp(args); };

    DPrevRect = CreatePanel(page, QStringLiteral("DPrevRect"), kMusicThumbnailArea);
    DPrevRect->setCursor(Qt::PointingHandCursor);
    DPrevRect->hide();
    DPrevRect->OnMouseUp = [this](PlainPanel*, const MouseArgs& args) { DPrevRectMouseUp(args); };

    TechPanel2 = CreatePanel(page, QStringLiteral("TechPanel2"), kMusicAnimationArea);
    TechPanel2->SetColor(Qt::black);
    DGifAni = new TGifAnimation(TechPanel2);
    DGifAni->setObjectName(QStringLiteral("DGifAni"));
    DGifAni->setGeometry(0, 0, TechPanel2->width(), TechPanel2->height());
    DGifAni->SetAnimate(true);
    DGifAni2 = new TGifAnimation(TechPanel2);
    DGifAni2->setObjectName(QStringLiteral("DGifAni2"));
    DGifAni2->setGeometry(DGifAni->geometry());
    DGifAni2->hide();

    P6a = CreatePanel(page, QStringLiteral("P6a"), {0, 0, kPageSize.width(), kPageSize.height()});
    P6a->hide();
    P6a->OnMouseUp = [this](PlainPanel*, const MouseArgs& args) { P6aMouseUp(args); };
}

// The item's files, read on its first choice. The folder's pictures and faces stay for the
// rest of the run.
void MusicScreen::ReadMusicFolder(int item) {
    form_.ItemLoaded[item] = true;
    folder_ = DataFolder() + QString::number(item) + '/';
    for (int k = 1; k <= 2 * kScheduleCount; ++k)
        animationPaths_[k] = FolderFile(MusicAnimationFile(k));
    musicPath_ = FolderFile(kMusicSound);
    timeline_ = ReadTimeline(TextFile::Read(FolderFile(kMusicTypeFile)), TimelinePictures::Preview);
    for (int k = 1; k <= 4; ++k) {
        playPauseFaces_[k] = LoadBitmapFile(FolderFile(MusicButtonFile(k)), BitmapKind::Gif);
    }
    const QImage sheet = LoadBitmapFile(FolderFile(kMusicDigitSheet), BitmapKind::Gif);
    for (int d = 0; d < 10; ++d)
        digits_[d] = sheet.copy(QRect(QPoint(0, kMusicDigitSize.height() * d), kMusicDigitSize));
    colon_ = LoadBitmapFile(FolderFile(kMusicColon), BitmapKind::Gif);
    pageBackground_ = LoadBitmapFile(FolderFile(kMusicPageBackground), BitmapKind::Gif);
    viewBackground_ = LoadBitmapFile(FolderFile(kMusicViewBackground), BitmapKind::Gif);
    captionFrames_[0] = LoadBitmapFile(FolderFile(kMusicCaptionFrames[0]), BitmapKind::Gif);
    captionFrames_[1] = LoadBitmapFile(FolderFile(kMusicCaptionFrames[1]), BitmapKind::Gif);
    LoadPicture(FolderFile(MusicButtonFile(5)), DBtStop->Picture(), PictureKind::Gif);
    LoadPicture(FolderFile(MusicButtonFile(6)), DBtBar->Picture(), PictureKind::Gif);
    durations_ = ReadAnimationDurations(TextFile::Read(FolderFile(kMusicDurationsFile)));
}

void MusicScreen::OpenPlayer() {
    form_.T[kCaptionTimer]->stop();
    DPrevRect->hide();
    P6a->hide();
    Page()->Picture().SetBitmap(pageBackground_);
    SetPlayPauseFaces(1, 3);
    schedule_ = ScheduleForHour(CurrentHour());
    const std::optional<AnimationPair>& pair = durations_[schedule_];
    // Mended: the two animations are decoded here once; switching between them reloaded
    // the file every time.
    DGifAni->SetFileName(animationPaths_[schedule_]);
    DGifAni2->SetFileName(pair && pair->Alternates() ? animationPaths_[schedule_ + kScheduleCount]
                                                     : QString());
    ShowAnimation(false);
    LoadPicture(FolderFile(MusicButtonFile(7)), DBtMenu->Picture(), PictureKind::Gif);
    LoadPicture(FolderFile(MusicButtonFile(8)), DBtExit->Picture(), PictureKind::Gif);
    DrawDefaultThumbnail();
    DrawClock();
    form_.ShowPage(TForm1::kPageMusic);
    paused_ = false;
    segment_ = 0;
    shownSegment_ = 0;

    MediaPlayer& player = *form_.MP;
    player.Close();
    player.SetFileName(musicPath_);
    player.Open();  // a missing track ends the opening here: no timers run
    DBtBar->move(kMusicSliderLeft, kMusicSliderTop);
    DBtBar->SetMoveSpace(kMusicSliderTravel);
    DBtBar->SetOrigin();
    DBtBar->SetMin(0);
    DBtBar->SetMax(ClampToInt(player.Length()));
    player.Play();

    form_.T[kMusicSlideTimer]->start(kSlideIntervalMs);
    cue_.Soon();
    form_.T[kColonTimer]->start(kColonIntervalMs);
    animationToggle_ = 0;
    // Mended: a schedule without its line, or with a duration of 0 or less, stays on its
    // first animation instead of indexing past the table or spinning the timer.
    if (pair && pair->Alternates()) StartAnimationTimer(pair->first);
}

void MusicScreen::DrawOnPage(const std::function<void(QPainter&)>& draw) {
    PictureHolder& picture = Page()->Picture();
    if (!picture.IsBitmap() || picture.Image().isNull()) return;
    QPainter painter(&picture.Bitmap());
    draw(painter);
}

void MusicScreen::DrawClock() {
    const int hour = CurrentHour();
    const int minute = CurrentMinute();
    const int shown[] = {hour / 10, hour % 10, minute / 10, minute % 10};
    DrawOnPage([&](QPainter& painter) {
        for (int k = 0; k < 4; ++k)
            painter.drawImage(kDigitAt[k], digits_[static_cast<std::size_t>(shown[k])]);
    });
}

void MusicScreen::DrawDefaultThumbnail() {
    const QImage thumbnail = LoadBitmapFile(FolderFile(MusicThumbnailFile(0)), BitmapKind::Gif);
    DrawOnPage([&](QPainter& painter) {
        painter.drawImage(kMusicThumbnailArea.topLeft(), thumbnail,
                          QRect(QPoint(0, 0), kMusicThumbnailArea.size()));
    });
}

void MusicScreen::ShowDefaultPicture() {
    form_.T[kMusicCaptionTimer]->stop();
    Page()->Picture().SetBitmap(pageBackground_);
    DrawDefaultThumbnail();
    DrawClock();
    DPrevRect->hide();
}

// The thumbnail offered, and the full view it opens: the view centred on the full-page
// background and clipped by it.
void MusicScreen::ShowPreview(int picture) {
    LoadPicture(FolderFile(MusicThumbnailFile(picture)), DPrevRect->Picture(), PictureKind::Gif);
    const QImage view = LoadBitmapFile(FolderFile(MusicViewFile(picture)), BitmapKind::Gif);
    PictureHolder& full = P6a->Picture();
    full.SetBitmap(viewBackground_);
    if (!full.Image().isNull()) {
        {
            QPainter painter(&full.Bitmap());
            painter.drawImage((TForm1::kWidth - view.width()) / 2,
                              (TForm1::kHeight - view.height()) / 2, view);
        }
        full.Changed();
    }
    DPrevRect->show();
    form_.T[kMusicCaptionTimer]->start(kCaptionIntervalMs);
}

void MusicScreen::ShowLine(int line) {
    P6a->hide();
    TTechPanel* page = Page();
    page->SetDrawing(false);
    const int picture = timeline_.PictureAt(line);
    if (picture != 0) {
        ShowPreview(picture);
    } else {
        ShowDefaultPicture();
    }
    page->SetDrawing(true);
    page->repaint();
    if (TraceOn()) TraceLine("music", line, timeline_.TimeAt(line), form_.MP->Position());
}

void MusicScreen::SetPlayPauseFaces(int releasedFace, int pressedFace) {
    DBtPPOff->Picture().SetBitmap(playPauseFaces_[releasedFace]);
    DBtPPOn->Picture().SetBitmap(playPauseFaces_[pressedFace]);
}

// Mended: the end of the track also brings back the default picture, as the stop button
// does, since both leave the music at its start where no preview belongs yet.
void MusicScreen::RewindToPaused() {
    MediaPlayer& player = *form_.MP;
    player.Rewind();
    player.Pause();
    TTechPanel* page = Page();
    page->SetDrawing(false);
    ShowDefaultPicture();
    page->SetDrawing(true);  // no repaint: the next colon tick shows it
    DBtBar->SetPosition(ClampToInt(player.Position()));
    SetPlayPauseFaces(2, 4);
    paused_ = true;
    segment_ = 0;
    shownSegment_ = 0;
}

bool MusicScreen::AtEndOfTrack() const {
    return form_.MP->Position() == form_.MP->Length();
}

// The thumb follows the music, and the preview the line whose window holds its position.
void MusicScreen::T10Timer() {
    const MediaPlayer& player = *form_.MP;
    if (player.Mode() != MediaMode::Playing) return;
    const std::int64_t position = player.Position();
    DBtBar->SetPosition(ClampToInt(position));
    // Mended: stepping one line a tick froze the previews after a stall past two lines'
    // times, until the next seek or stop.
    segment_ = TimelineLineAt(timeline_.times, segment_, position);
    if (segment_ != shownSegment_) {
        ShowLine(segment_);
        shownSegment_ = segment_;
    }
    cue_.Arm(TimelineNextTime(timeline_.times, segment_), position);
}

// Mended: each state of the colon is drawn before the repaint, so it is on for one tick and
// off for the next; drawn after it, the off state reached the screen only when some other
// repaint happened to fall between two ticks.
void MusicScreen::T11Timer() {
    colonToggle_ = 1 - colonToggle_;
    if (colonToggle_ == 1) {
        DrawOnPage(
            [&](QPainter& painter) { painter.drawImage(kMusicColonArea.topLeft(), colon_); });
    } else {
        DrawClock();
        DrawOnPage([&](QPainter& painter) { painter.fillRect(kMusicColonArea, Qt::black); });
    }
    Page()->repaint();
}

void MusicScreen::T12Timer() {
    const QImage& frame = captionFrames_[captionToggle_ == 0 ? 1 : 0];
    captionToggle_ = 1 - captionToggle_;
    DrawOnPage([&](QPainter& painter) {
        painter.drawImage(kMusicCaptionArea.topLeft(), frame,
                          QRect(QPoint(0, 0), kMusicCaptionArea.size()));
    });
    Page()->repaint();
}

// The pair's two animations take turns, each for its own duration.
void MusicScreen::T13Timer() {
    form_.T[kAnimationTimer]->stop();
    const std::optional<AnimationPair>& pair = durations_[schedule_];
    if (!pair || !pair->Alternates()) return;
    animationToggle_ = 1 - animationToggle_;
    const bool second = animationToggle_ == 1;
    ShowAnimation(second);
    StartAnimationTimer(second ? pair->second : pair->first);
}

// The box taking its turn starts from its first frame, as a freshly loaded file would.
void MusicScreen::ShowAnimation(bool second) {
    TGifAnimation* shown = second ? DGifAni2 : DGifAni;
    TGifAnimation* hidden = second ? DGifAni : DGifAni2;
    hidden->SetAnimate(false);
    hidden->hide();
    shown->Restart();
    shown->SetAnimate(true);
    shown->show();
}

// Mended: durations of 1 ms alternated the animations on every pass of the event loop.
void MusicScreen::StartAnimationTimer(int intervalMs) {
    form_.T[kAnimationTimer]->start(std::max(intervalMs, kShortestDataIntervalMs));
}

void MusicScreen::DBtPPOffMouseUp(const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    const bool wasPaused = paused_;
    paused_ = !wasPaused;
    SetPlayPauseFaces(wasPaused ? 1 : 2, paused_ ? 4 : 3);
    if (paused_) {
        form_.MP->Pause();
    } else {
        form_.MP->Play();
    }
}

void MusicScreen::DBtStopMouseUp(const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    RewindToPaused();
}

// The music holds still while the thumb is dragged; the play/pause button keeps saying
// "playing", since the release plays on.
void MusicScreen::DBtBarMouseDown(const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    form_.T[kMusicSlideTimer]->stop();
    if (paused_) return;
    form_.MP->Pause();
    DBtPPOff->Picture().SetBitmap(playPauseFaces_[2]);
}

void MusicScreen::DBtBarMouseUp(const MouseArgs& args) {
    if (args.button != Qt::LeftButton) return;
    form_.MP->Seek(DBtBar->Position());
    // One line behind, so that the next slide tick of a playing track steps onto the line
    // and shows it.
    const int line = timeline_.LineAt(DBtBar->Position());
    if (line != 0) {
        segment_ = line - 1;
        shownSegment_ = line - 1;
    }
    if (paused_) {
        ShowLine(segment_ + 1);
    } else {
        DBtPPOff->Picture().SetBitmap(playPauseFaces_[1]);
        form_.MP->Play();
    }
    DrawClock();
    form_.T[kMusicSlideTimer]->start(kSlideIntervalMs);
}

void MusicScreen::DPrevRectMouseUp(const MouseArgs& args) {
    if (args.button == Qt::LeftButton) P6a->show();
}

void MusicScreen::P6aMouseUp(const MouseArgs& args) {
    if (args.button == Qt::LeftButton) P6a->hide();
}

}  // namespace miramu
