// The music player: the hour's animations, the clock and its colon, the preview timeline on
// the virtual clock, the slider's seek, play, pause, stop and the end of the track.

#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "controls/gif_animation.h"
#include "controls/j_slid_panel.h"
#include "data/music_timeline.h"
#include "form/form_timers.h"
#include "platform/error_boundary.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

constexpr std::int64_t kTrackMs = 120000;
const QByteArray kTimeline = "// time,picture\r\n0,*\r\n30000,7\r\n60000,*\r\n90000,*\r\n";

const QColor kPageColour(0x20, 0x20, 0x20);
const QColor kViewPageColour(0x00, 0x00, 0x60);
const QColor kDefaultThumbnail(0x80, 0x80, 0x80);
const QColor kThumbnail7(0xC0, 0x00, 0x00);
const QColor kViewCorner(0x00, 0xC0, 0x00);
const QColor kColon = Qt::white;
const QColor kCaptionFrames[] = {Qt::yellow, QColor(0xFF, 0x80, 0x00)};  // D2, D3
// Play/pause faces Bt1 ... Bt4 (index 0 unused).
const QColor kFaces[] = {Qt::black, QColor(0x10, 0x80, 0x10), QColor(0x10, 0x10, 0x80),
                         QColor(0x10, 0x60, 0x10), QColor(0x10, 0x10, 0x60)};

QColor DigitColour(int digit) {
    return QColor::fromHsv(digit * 36, 200, 255);
}

// What the timeline's line 2 shows: thumbnail 7 and its 700 x 500 view, whose pixels from
// (50, 40) on are marked so that the view's placement shows at the page's corner.
QImage View7() {
    QImage view = Solid({700, 500}, kThumbnail7);
    for (int y = 40; y < 50; ++y) {
        for (int x = 50; x < 60; ++x)
            view.setPixelColor(x, y, kViewCorner);
    }
    return view;
}

class MusicTest : public ScreenTest {
  protected:
    MusicTest() : previousClock_(SetTimeOfDaySource([this] { return now_; })) {}
    ~MusicTest() override { SetTimeOfDaySource(previousClock_); }

    // Item 1 is the music player, with every file of its folder but the animations.
    void WriteMusicItem(const QByteArray& timeline, const QByteArray& durations) {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteText("1/TYPED.DAT", timeline);
        WriteText("1/DAni.dat", durations);
        WritePicture("1/D0.DAT", Solid({600, 420}, kPageColour));
        WritePicture("1/D1.DAT", Solid({600, 420}, kViewPageColour));
        WritePicture("1/D2.DAT", Solid({88, 24}, kCaptionFrames[0]));
        WritePicture("1/D3.DAT", Solid({88, 24}, kCaptionFrames[1]));
        QImage sheet(19, 330, QImage::Format_ARGB32);
        for (int d = 0; d < 10; ++d) {
            for (int y = 33 * d; y < 33 * (d + 1); ++y) {
                for (int x = 0; x < 19; ++x)
                    sheet.setPixelColor(x, y, DigitColour(d));
            }
        }
        WritePicture("1/DTIME.DAT", sheet);
        WritePicture("1/DTIMEBUF.DAT", Solid({7, 33}, kColon));
        WritePicture("1/P0.DAT", Solid({134, 165}, kDefaultThumbnail));
        WritePicture("1/P7.DAT", Solid({134, 165}, kThumbnail7));
        WritePicture("1/V7.DAT", View7());
        for (int k = 1; k <= 4; ++k)
            WritePicture(QStringLiteral("1/Bt%1.dat").arg(k), Solid({42, 32}, kFaces[k]));
        WritePicture("1/Bt5.DAT", Solid({40, 30}, Qt::cyan));
        WritePicture("1/Bt6.DAT", Solid({19, 19}, Qt::magenta));
        WritePicture("1/Bt7.dat", Solid({67, 32}, Qt::darkCyan));
        WritePicture("1/Bt8.dat", Solid({67, 32}, Qt::darkMagenta));
    }

    // Chooses item 1 as the menu does; the track is known to the virtual clock unless the
    // test says otherwise.
    TForm1& OpenMusic(const QByteArray& timeline = kTimeline,
                      const QByteArray& durations = "1000,2000\r\n3000,4000\r\n5000,6000\r\n",
                      std::optional<std::int64_t> trackMs = kTrackMs) {
        WriteMusicItem(timeline, durations);
        TForm1& form = ShowForm();
        if (trackMs) clock_->AddFile(Data("1/D.WAV"), *trackMs);
        form.T[kAnimationTimer]->blockSignals(stepAnimationsByHand_);
        form.CurrentItem = 1;
        // As the menu's button handler does, inside the error boundary.
        RunGuarded([&] {
            form.ReadItem(1);
            form.ShowScreen(kScreenMusic);
        });
        return form;
    }

    // Plays on to `ms` and lets the slide tick look.
    void PlayTo(std::int64_t ms) {
        Advance(ms - form_->MP->Position());
        form_->RunTimer(kMusicSlideTimer);
    }

    TJ_SlidPanel* Bar() { return form_->findChild<TJ_SlidPanel*>(QStringLiteral("DBtBar")); }
    // Drags the thumb from where it is until its left edge is at `left`.
    void DragThumbTo(int left) {
        PressThumb();
        ReleaseThumbAt(left);
    }
    void PressThumb() { SendMouse(Bar(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton); }
    void ReleaseThumbAt(int left) {
        SendMouse(Bar(), QEvent::MouseButtonRelease, {5 + left - Bar()->x(), 5}, Qt::NoButton);
    }
    static void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    QRgb PagePixel(QPoint at) { return PixelOf(Page(TForm1::kPageMusic), at); }
    bool PreviewOffered() { return Panel("DPrevRect")->isVisible(); }
    // The animation box on show: one of the pair is, the other hidden.
    TGifAnimation* ShownAnimation() {
        TGifAnimation* shown = nullptr;
        for (TGifAnimation* box : Panel("TechPanel2")->findChildren<TGifAnimation*>()) {
            if (!box->isVisible()) continue;
            EXPECT_EQ(shown, nullptr) << "two animations on show";
            shown = box;
        }
        EXPECT_NE(shown, nullptr);
        return shown;
    }
    // The play/pause button's released and pressed faces, as Bt numbers.
    std::pair<QRgb, QRgb> Faces() {
        return {PixelOf(Panel("DBtPPOff"), {1, 1}), PixelOf(Panel("DBtPPOn"), {1, 1})};
    }
    static std::pair<QRgb, QRgb> FacesOf(int released, int pressed) {
        return {kFaces[released].rgb(), kFaces[pressed].rgb()};
    }

    QTime now_{9, 5};
    TimeOfDaySource previousClock_;
    // The animation timer does not fire by itself; the test runs its tick.
    bool stepAnimationsByHand_ = false;
};

TEST(MusicScheduleTest, HourTableAtEveryBoundary) {
    const struct {
        int hour;
        int schedule;
    } cases[] = {{0, 3}, {5, 3}, {6, 1}, {14, 1}, {15, 2}, {18, 2}, {19, 3}, {23, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleForHour(c.hour), c.schedule) << c.hour;
}

TEST_F(MusicTest, OpensWithTheClockTheDefaultPictureAndTheMusicPlaying) {
    TForm1& form = OpenMusic();
    EXPECT_TRUE(Page(TForm1::kPageMusic)->isVisible());
    // 09:05
    const int digits[] = {0, 9, 0, 5};
    const QPoint places[] = {{298, 100}, {320, 100}, {346, 100}, {369, 100}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(PagePixel(places[k]), DigitColour(digits[k]).rgb()) << k;
        EXPECT_EQ(PagePixel(places[k] + QPoint(18, 32)), DigitColour(digits[k]).rgb()) << k;
    }
    EXPECT_EQ(PagePixel({141, 76}), kDefaultThumbnail.rgb());
    EXPECT_EQ(PagePixel({140, 76}), kPageColour.rgb());
    EXPECT_FALSE(PreviewOffered());
    EXPECT_FALSE(Panel("P6a")->isVisible());
    EXPECT_EQ(Faces(), FacesOf(1, 3));

    EXPECT_EQ(form.MP->FileName(), Data("1/D.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    const TJ_SlidPanel* bar = Bar();
    EXPECT_EQ(bar->geometry(), QRect(118, 391, 19, 19));
    EXPECT_EQ(bar->Origin(), 118);
    EXPECT_EQ(bar->MoveSpace(), 325);
    EXPECT_EQ(bar->Max(), kTrackMs);
    EXPECT_EQ(Panel("DBtMenu")->Tag(), kScreenMenu);
    EXPECT_EQ(Panel("DBtExit")->Tag(), kScreenQuit);
    EXPECT_EQ(Panel("DBtStop")->size(), QSize(40, 30));
    EXPECT_EQ(form.T[kMusicSlideTimer]->interval(), 300);
    EXPECT_EQ(form.T[kColonTimer]->interval(), 500);
    EXPECT_TRUE(form.T[kMusicSlideTimer]->isActive());
    EXPECT_TRUE(form.T[kColonTimer]->isActive());
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// Each tick's colon state is what the page paints: on, off, on, off.
TEST_F(MusicTest, TheColonBlinksOnScreenEveryTick) {
    TForm1& form = OpenMusic();
    form.T[kColonTimer]->stop();
    std::vector<QRgb> painted;
    struct PaintRecorder : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) onPaint();
            return false;
        }
    } recorder;
    recorder.onPaint = [&] { painted.push_back(PagePixel({341, 110})); };
    Page(TForm1::kPageMusic)->installEventFilter(&recorder);
    const QRgb expected[] = {QColor(Qt::black).rgb(), kColon.rgb(), QColor(Qt::black).rgb(),
                             kColon.rgb()};
    for (const QRgb colon : expected) {
        painted.clear();
        form.RunTimer(kColonTimer);
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(painted.back(), colon);
    }
    EXPECT_EQ(PagePixel({346, 100}), DigitColour(0).rgb()) << "the digits stay";
}

TEST_F(MusicTest, PreviewsFollowTheTimeline) {
    TForm1& form = OpenMusic();
    PlayTo(10000);
    EXPECT_FALSE(PreviewOffered());
    PlayTo(30100);
    ASSERT_TRUE(PreviewOffered());
    EXPECT_EQ(PixelOf(Panel("DPrevRect"), {0, 0}), kThumbnail7.rgb());
    EXPECT_EQ(Panel("DPrevRect")->geometry(), QRect(141, 76, 134, 165));
    EXPECT_TRUE(form.T[kMusicCaptionTimer]->isActive());
    EXPECT_EQ(form.T[kMusicCaptionTimer]->interval(), 400);
    EXPECT_EQ(Bar()->x(), 118 + 77) << "30100 of 120000 over 306 pixels";
    // The caption alternates D3, D2, D3.
    for (const int frame : {1, 0, 1}) {
        form.RunTimer(kMusicCaptionTimer);
        EXPECT_EQ(PagePixel({164, 243}), kCaptionFrames[frame].rgb());
        EXPECT_EQ(PagePixel({251, 266}), kCaptionFrames[frame].rgb());
    }
    PlayTo(60100);
    EXPECT_FALSE(PreviewOffered());
    EXPECT_FALSE(form.T[kMusicCaptionTimer]->isActive());
    EXPECT_EQ(PagePixel({164, 243}), kPageColour.rgb());
    EXPECT_EQ(PagePixel({141, 76}), kDefaultThumbnail.rgb());
    PlayTo(95000);
    EXPECT_FALSE(PreviewOffered()) << "the last line only ends the one before";
}

// A stall (or a slow device) between two ticks may carry the music past several lines' times;
// the preview is then the one of the line whose window holds the position.
TEST_F(MusicTest, AStallPastSeveralLinesShowsTheLineThatHoldsThePosition) {
    const QByteArray timeline = "0,*\r\n30000,*\r\n60000,7\r\n70000,7\r\n80000,*\r\n90000,*\r\n";
    struct Step {
        std::int64_t position;
        bool preview;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"from line 1 into line 3", {{10000, false}, {65000, true}, {69000, true}}},
        {"from line 3 into line 5", {{10000, false}, {61000, true}, {85000, false}}},
        {"past the last line's time", {{10000, false}, {95000, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMusic(timeline);
        for (const Step& step : c.steps) {
            PlayTo(step.position);
            EXPECT_EQ(PreviewOffered(), step.preview) << "at " << step.position;
        }
    }
}

TEST_F(MusicTest, TheFullViewIsCentredClippedAndClosesOnAClick) {
    OpenMusic();
    PlayTo(10000);
    PlayTo(30100);
    TTechPanel* view = Panel("P6a");
    // 700 x 500 on 600 x 420: drawn at (-50, -40).
    EXPECT_EQ(PixelOf(view, {0, 0}), kViewCorner.rgb());
    EXPECT_EQ(PixelOf(view, {9, 9}), kViewCorner.rgb());
    EXPECT_EQ(PixelOf(view, {10, 10}), kThumbnail7.rgb());
    EXPECT_EQ(PixelOf(view, {599, 419}), kThumbnail7.rgb());
    EXPECT_FALSE(view->isVisible());
    Click(Panel("DPrevRect"));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->geometry(), QRect(0, 0, 600, 420));
    Click(view);
    EXPECT_FALSE(view->isVisible());
}

// 45 s is inside line 2's stretch; its left edge is 118 + nearest(45000 x 306 / 120000).
constexpr int kLeftAt45s = 233;

TEST_F(MusicTest, SeekingWhilePlayingShowsThePreviewAtTheNextTick) {
    TForm1& form = OpenMusic();
    PlayTo(10000);
    PressThumb();
    EXPECT_EQ(form.MP->Mode(), MediaMode::Paused);
    EXPECT_FALSE(form.T[kMusicSlideTimer]->isActive());
    EXPECT_EQ(Faces(), FacesOf(2, 3));
    ReleaseThumbAt(kLeftAt45s);
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_NEAR(form.MP->Position(), 45000, 500);
    EXPECT_EQ(Faces(), FacesOf(1, 3));
    EXPECT_TRUE(form.T[kMusicSlideTimer]->isActive());
    EXPECT_FALSE(PreviewOffered());
    form.RunTimer(kMusicSlideTimer);
    EXPECT_TRUE(PreviewOffered());
}

TEST_F(MusicTest, SeekingWhilePausedShowsThePreviewAtOnceAndStaysPaused) {
    TForm1& form = OpenMusic();
    PlayTo(10000);
    Click(Panel("DBtPPOff"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Paused);
    EXPECT_EQ(Faces(), FacesOf(2, 4));
    PressThumb();
    EXPECT_EQ(form.MP->Mode(), MediaMode::Paused) << "no pause command, which would resume";
    ReleaseThumbAt(kLeftAt45s);
    EXPECT_TRUE(PreviewOffered());
    EXPECT_NE(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(Faces(), FacesOf(2, 4));
    // Play goes on from there, the preview still offered.
    Click(Panel("DBtPPOff"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(Faces(), FacesOf(1, 3));
    PlayTo(50000);
    EXPECT_TRUE(PreviewOffered());
}

// A box that opens during the drag takes its release: the drag ends as a release where the
// thumb was left, so play/pause, the slide timer, the thumb and the previews agree.
TEST_F(MusicTest, ADragWhoseReleaseABoxTookEndsAsThatRelease) {
    struct Case {
        const char* name;
        bool pausedBefore;
        std::pair<QRgb, QRgb> faces;
        bool previewAtOnce;
    };
    const Case cases[] = {
        {"playing", false, FacesOf(1, 3), false},
        {"paused", true, FacesOf(2, 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& form = OpenMusic();
        PlayTo(10000);
        if (c.pausedBefore) Click(Panel("DBtPPOff"));
        PressThumb();
        SendMouse(Bar(), QEvent::MouseMove, {5 + kLeftAt45s - Bar()->x(), 5}, Qt::LeftButton);
        {
            ClosedErrorBoxes boxes;
            ReportError(QStringLiteral("a box over the drag"));
            ASSERT_EQ(boxes.messages.size(), 1);
        }
        EXPECT_EQ(form.MP->Mode() == MediaMode::Playing, !c.pausedBefore);
        EXPECT_NEAR(form.MP->Position(), 45000, 500);
        EXPECT_EQ(Faces(), c.faces);
        EXPECT_TRUE(form.T[kMusicSlideTimer]->isActive());
        EXPECT_EQ(PreviewOffered(), c.previewAtOnce);
        // The thumb follows the music again, and the previews with it.
        if (!c.pausedBefore) PlayTo(50000);
        EXPECT_TRUE(PreviewOffered());
        EXPECT_EQ(Bar()->x(), Bar()->LeftForValue(static_cast<int>(form.MP->Position())));
        Click(Panel("DBtPPOff"));
        EXPECT_EQ(form.MP->Mode(), c.pausedBefore ? MediaMode::Playing : MediaMode::Paused);
        EXPECT_EQ(Faces(), c.pausedBefore ? FacesOf(1, 3) : FacesOf(2, 4));
    }
}

// The form's widgets outlive its screens: a drag that their hiding ends calls no screen back.
TEST_F(MusicTest, ClosingTheFormDuringADragCallsNoScreenBack) {
    OpenMusic();
    PlayTo(10000);
    PressThumb();
    form_.reset();
}

TEST_F(MusicTest, SeekingBeyondTheLastLineLeavesTheSegment) {
    OpenMusic();
    PlayTo(10000);
    DragThumbTo(kLeftAt45s);
    PlayTo(46000);
    ASSERT_TRUE(PreviewOffered());
    DragThumbTo(118 + 281);  // about 110 s, past the last line at 90 s
    PlayTo(111000);
    EXPECT_TRUE(PreviewOffered()) << "line 2 is still the segment";
}

TEST_F(MusicTest, StopRewindsToTheDefaultPicturePaused) {
    TForm1& form = OpenMusic();
    PlayTo(10000);
    PlayTo(30100);
    ASSERT_TRUE(PreviewOffered());
    Click(Panel("DBtStop"));
    EXPECT_EQ(form.MP->Position(), 0);
    EXPECT_NE(form.MP->Mode(), MediaMode::Playing);
    EXPECT_FALSE(PreviewOffered());
    EXPECT_FALSE(form.T[kMusicCaptionTimer]->isActive());
    EXPECT_EQ(Bar()->x(), 118);
    EXPECT_EQ(Faces(), FacesOf(2, 4));
}

TEST_F(MusicTest, PlayAfterTheEndStartsOverWithThePreviewsFromTheFirstLine) {
    TForm1& form = OpenMusic();
    PlayTo(10000);
    PlayTo(30100);
    ASSERT_TRUE(PreviewOffered());
    Advance(kTrackMs);  // the end of the track, through the completion router
    EXPECT_EQ(form.MP->Position(), 0);
    EXPECT_EQ(Faces(), FacesOf(2, 4));
    EXPECT_EQ(Bar()->x(), 118);
    EXPECT_FALSE(PreviewOffered()) << "the default picture, as after stop";
    Click(Panel("DBtPPOff"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(Faces(), FacesOf(1, 3));
    PlayTo(100);
    EXPECT_FALSE(PreviewOffered());
    PlayTo(30100);
    EXPECT_TRUE(PreviewOffered());
}

TEST_F(MusicTest, ATimelineWithoutDataLinesKeepsTheDefaultPicture) {
    TForm1& form = OpenMusic("// nothing to preview\r\n\r\n");
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(PagePixel({141, 76}), kDefaultThumbnail.rgb());
    EXPECT_EQ(PagePixel({298, 100}), DigitColour(0).rgb());
    for (const std::int64_t ms : {0, 30000, 100000}) {
        PlayTo(ms);
        EXPECT_FALSE(PreviewOffered()) << ms;
    }
    Click(Panel("DBtPPOff"));
    DragThumbTo(kLeftAt45s);
    EXPECT_FALSE(PreviewOffered());
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

TEST_F(MusicTest, AMissingTrackShowsThePageWithoutTimers) {
    TForm1& form = OpenMusic(kTimeline, "1000,2000\r\n", std::nullopt);
    EXPECT_TRUE(Page(TForm1::kPageMusic)->isVisible());
    EXPECT_EQ(PagePixel({141, 76}), kDefaultThumbnail.rgb());
    EXPECT_EQ(errors_.messages.size(), 1);
    for (const int timer : {kMusicSlideTimer, kColonTimer, kAnimationTimer})
        EXPECT_FALSE(form.T[timer]->isActive()) << timer;
}

TEST_F(MusicTest, TheHoursPairOfAnimationsAlternates) {
    // A real 16 ms tick could switch the animation before the first look on a busy machine.
    stepAnimationsByHand_ = true;
    const QByteArray three = "1000,2000\r\n3000,4000\r\n5000,6000\r\n";
    const struct Case {
        const char* name;
        QTime at;
        QByteArray durations;
        int first;   // the animation shown at opening
        int second;  // 0: none, the first stays
        int firstMs;
        int secondMs;
    } cases[] = {
        {"morning", {14, 59}, three, 1, 4, 1000, 2000},
        {"afternoon", {15, 0}, three, 2, 5, 3000, 4000},
        {"night", {5, 59}, three, 3, 6, 5000, 6000},
        {"schedule without its line", {20, 0}, "1000,2000\r\n3000,4000\r\n", 3, 0, 0, 0},
        {"a duration of 0", {10, 0}, "0,2000\r\n3000,4000\r\n5000,6000\r\n", 1, 0, 0, 0},
        {"durations under a display frame",
         {10, 0},
         "1,15\r\n3000,4000\r\n5000,6000\r\n",
         1,
         4,
         16,
         16},
        {"a fourth line", {20, 0}, three + "7000,8000\r\n", 3, 6, 5000, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now_ = c.at;
        TForm1& form = OpenMusic(kTimeline, c.durations);
        const auto file = [&](int k) { return Data(QStringLiteral("1/ANI%1.DAT").arg(k)); };
        EXPECT_EQ(ShownAnimation()->FileName(), file(c.first));
        QTimer* timer = form.T[kAnimationTimer];
        if (c.second == 0) {
            EXPECT_FALSE(timer->isActive());
            form.RunTimer(kAnimationTimer);
            EXPECT_EQ(ShownAnimation()->FileName(), file(c.first));
            continue;
        }
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), c.firstMs);
        form.RunTimer(kAnimationTimer);
        EXPECT_EQ(ShownAnimation()->FileName(), file(c.second));
        EXPECT_EQ(timer->interval(), c.secondMs);
        form.RunTimer(kAnimationTimer);
        EXPECT_EQ(ShownAnimation()->FileName(), file(c.first));
        EXPECT_EQ(timer->interval(), c.firstMs);
    }
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// The pair is decoded when the player opens: switching never reads the files again, so
// they play on after the files are gone.
TEST_F(MusicTest, TheAnimationsAreDecodedOnceAtOpening) {
    WritePicture("1/ANI1.DAT", Solid({20, 20}, Qt::red));
    WritePicture("1/ANI4.DAT", Solid({20, 20}, Qt::blue));
    TForm1& form = OpenMusic();
    ASSERT_TRUE(QFile::remove(Data("1/ANI1.DAT")));
    ASSERT_TRUE(QFile::remove(Data("1/ANI4.DAT")));
    for (const QColor colour : {Qt::blue, Qt::red, Qt::blue}) {
        form.RunTimer(kAnimationTimer);
        EXPECT_EQ(ShownAnimation()->grab().toImage().pixelColor(5, 5), colour);
    }
}

// The stop button sizes itself to its face; one as large as the page still leaves the menu
// and exit buttons on top, where a click finds them.
TEST_F(MusicTest, AStopFaceOverThePageLeavesTheMenuAndExitButtonsOnTop) {
    TForm1& form = OpenMusic();
    WritePicture("1/Bt5.DAT", Solid({600, 420}, Qt::cyan));
    RunGuarded([&] {
        form.ReadItem(1);
        form.ShowScreen(kScreenMusic);
    });
    TTechPanel* page = Page(TForm1::kPageMusic);
    EXPECT_EQ(Panel("DBtStop")->size(), QSize(600, 420));
    for (const char* name : {"DBtMenu", "DBtExit"}) {
        TTechPanel* button = Panel(name);
        EXPECT_EQ(page->childAt(button->geometry().center()), button) << name;
    }
}

// Two hours into a three-hour track the thumb is two thirds along its 306 pixels.
TEST_F(MusicTest, TheThumbFollowsTracksLongerThanTwoHours) {
    OpenMusic(kTimeline, "1000,2000\r\n", 3 * 3600 * 1000);
    PlayTo(2 * 3600 * 1000);
    EXPECT_EQ(Bar()->x(), 118 + 204);
}

}  // namespace

}  // namespace miramu
