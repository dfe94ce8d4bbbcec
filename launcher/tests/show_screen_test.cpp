// The timed show: pictures that follow its sound, the blinking overlay, and the way back to
// the menu.

#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <vector>

#include "data/timeline.h"
#include "form/form_timers.h"
#include "platform/text_file.h"
#include "screen_test_support.h"
#include "screens/show/show_screen.h"

namespace miramu {

namespace {

// Indexed by picture number, so picture n of item 1 is a solid page of kPictureColours[n]. Slot 0
// is never written, and ShownPicture only tries 1 to 3.
const QColor kPictureColours[] = {Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkBlue};
const QColor kStarColour = Qt::white;
// Ten seconds past the last line's 60000 ms, so a test can reach the end of the sound after every
// line's time.
constexpr std::int64_t kSoundMs = 70000;

// At 5000 ms, picture 2 with STAR.DAT blinking every 250 ms in the rectangle at (100, 80), 64 wide
// and 48 high. It therefore covers x 100..163 and y 80..127, the corners the tests probe.
const QByteArray kStarLine = "5000,2,STAR.DAT,250,100,80,64,48\r\n";

class ShowTest : public ScreenTest {
  protected:
    // One data set for every test: item 1 of type 3, its menu button, pictures 1 to 3 at 600x420,
    // and a star exactly the size of kStarLine's rectangle.
    ShowTest() {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteItems({3});
        WritePicture("MENU/Bt1.DAT", Solid({100, 40}, Qt::cyan));
        WritePicture("1.DAT", Solid({67, 32}, Qt::red));
        WritePicture("2.DAT", Solid({67, 32}, Qt::green));
        for (int n = 1; n <= 3; ++n)
            WritePicture(QStringLiteral("1/%1.DAT").arg(n), Solid({600, 420}, kPictureColours[n]));
        WritePicture("1/STAR.DAT", Solid({64, 48}, kStarColour));
    }

    // Chooses the show in the menu; "C.WAV" lasts 70 s unless `withSound` is false.
    TForm1& OpenShow(const QByteArray& lines, bool withSound = true) {
        // TYPEC.DAT is written before the menu click, so each call plays the lines given here.
        WriteText("1/TYPEC.DAT", lines);
        TForm1& form = ShowForm();
        // The clock must know C.WAV's length before the click starts the show, or playback has no
        // end to reach.
        if (withSound) clock_->AddFile(Data("1/C.WAV"), kSoundMs);
        form.ShowScreen(kScreenMenu);
        Click(Panel("MBt1"));
        return form;
    }

    // Moves the sound to `position` and lets T3 tick once.
    void TickAt(std::int64_t position) {
        // Advances by the difference from the player's position, so callers pass absolute
        // positions: TickAt(4999) after TickAt(100) advances 4899 ms.
        Advance(position - form_->MP->Position());
        // Runs the slide timer's handler at once instead of waiting 100 ms of real time.
        form_->RunTimer(kShowSlideTimer);
    }

    QRgb At(QPoint point) { return PixelOf(Page(TForm1::kPageShow), point); }
    // The number of the picture the page shows; 0 for anything else.
    int ShownPicture() {
        for (int n = 1; n <= 3; ++n) {
            // (10, 10) lies outside the star's rectangle, so a visible overlay cannot change which
            // picture is read.
            if (At({10, 10}) == QColor(kPictureColours[n]).rgb()) return n;
        }
        return 0;
    }
    bool StarAt(QPoint point) { return At(point) == QColor(kStarColour).rgb(); }
};

TEST_F(ShowTest, PicturesFollowTheSoundAndTheMenuComesBackAtItsEnd) {
    TForm1& form =
        OpenShow("// time,picture,rest\r\n0,1,*\r\n" + kStarLine + "9000,3,*\r\n60000,1,*\r\n");
    EXPECT_EQ(form.CurrentScreen, kScreenShow);
    EXPECT_TRUE(Page(TForm1::kPageShow)->isVisible());
    EXPECT_EQ(ShownPicture(), 1);
    ASSERT_TRUE(form.T[kShowSlideTimer]->isActive());
    EXPECT_EQ(form.T[kShowSlideTimer]->interval(), 100);

    TickAt(100);
    EXPECT_EQ(ShownPicture(), 1);
    TickAt(4999);
    EXPECT_EQ(ShownPicture(), 1);
    EXPECT_FALSE(form.T[kShowBlinkTimer]->isActive());

    TickAt(5000);
    EXPECT_EQ(ShownPicture(), 2);
    ASSERT_TRUE(form.T[kShowBlinkTimer]->isActive());
    EXPECT_EQ(form.T[kShowBlinkTimer]->interval(), 250);
    // The overlay alternates with each blink tick, and the first tick leaves it hidden.
    const bool blinks[] = {false, true, false, true};  // after each blink tick
    for (const bool on : blinks) {
        form.RunTimer(kShowBlinkTimer);
        // (163, 127) is 100 + 64 - 1 and 80 + 48 - 1, the last star pixel. (164, 128) and (99, 79)
        // lie just outside.
        EXPECT_EQ(StarAt({100, 80}), on);
        EXPECT_EQ(StarAt({163, 127}), on);
        EXPECT_FALSE(StarAt({164, 128}));
        EXPECT_FALSE(StarAt({99, 79}));
    }

    TickAt(9000);
    EXPECT_EQ(ShownPicture(), 3);
    EXPECT_FALSE(form.T[kShowBlinkTimer]->isActive());
    EXPECT_FALSE(StarAt({100, 80}));
    TickAt(61000);
    EXPECT_EQ(ShownPicture(), 3) << "the last line's picture is never shown";

    // Reaching the sound's end returns to the menu and stops the slide timer.
    Advance(kSoundMs);
    EXPECT_EQ(form.CurrentScreen, kScreenMenu);
    EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());
    EXPECT_FALSE(form.T[kShowSlideTimer]->isActive());
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(ShowTest, PositionThatJumpedLandsOnTheLineWhoseWindowHoldsIt) {
    struct Step {
        std::int64_t position;
        int shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"from 4 s to 10 s", {{100, 1}, {4000, 1}, {10000, 3}, {20000, 3}}},
        {"before the first tick", {{6000, 2}, {9500, 3}}},
        {"past the last line's time", {{100, 1}, {65000, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& form = OpenShow("0,1,*\r\n" + kStarLine + "9000,3,*\r\n60000,1,*\r\n");
        for (const Step& step : c.steps) {
            TickAt(step.position);
            EXPECT_EQ(ShownPicture(), step.shown) << "at " << step.position;
        }
        EXPECT_EQ(form.T[kShowBlinkTimer]->isActive(), ShownPicture() == 2);
        EXPECT_TRUE(errors_.messages.isEmpty());
    }
}

TEST(ShowTimeline, LineAtPosition) {
    const std::vector<std::int32_t> times = {0, 5000, 9000, 60000, -1};
    struct Case {
        int current;
        std::int64_t position;
        int line;
    };
    const Case cases[] = {
        {0, 0, 1},     {0, 4999, 1},  {1, 4999, 1},  {1, 5000, 2}, {1, 9000, 3},
        {2, 70000, 2}, {3, 59999, 3}, {3, 60000, 3}, {2, 1000, 2}, {0, -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimelineLineAt(times, c.current, c.position), c.line)
            << c.current << " at " << c.position;
    // A show with no lines never leaves 0.
    EXPECT_EQ(TimelineLineAt({-1}, 0, 100), 0);
}

TEST(ShowTimeline, NextLineTime) {
    const std::vector<std::int32_t> times = {0, 5000, 9000, 60000, -1};
    // After line 3 only the last line is left, whose window holds nothing.
    const std::pair<int, std::int64_t> cases[] = {{0, 0}, {1, 5000}, {2, 9000}, {3, -1}, {4, -1}};
    // For current k the result is times[k], the start of line k + 1. From 3 the only line left is
    // the empty last one, so the result is -1.
    for (const auto& [current, next] : cases)
        EXPECT_EQ(TimelineNextTime(times, current), next) << current;
    EXPECT_EQ(TimelineNextTime({-1}, 0), -1);
}

// The regular tick is put off for an hour: only the cue armed for the next line's time can
// change the picture, and it does so when the clock reaches that time exactly.
TEST_F(ShowTest, PictureChangesAtItsLinesTimeWithoutWaitingForATick) {
    // The cue is a one-shot precise QTimer found by its object name. It is armed for the next
    // line's time minus the position.
    TForm1& form = OpenShow("0,1,*\r\n" + kStarLine + "9000,3,*\r\n60000,1,*\r\n");
    auto* cue = form.findChild<QTimer*>(QStringLiteral("T3Cue"));
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(cue->isSingleShot());
    TickAt(100);
    ASSERT_TRUE(cue->isActive());
    EXPECT_EQ(cue->interval(), 4900);

    // Puts the regular tick an hour away, so only the cue can change the picture.
    form.T[kShowSlideTimer]->start(3600 * 1000);
    TickAt(4990);
    EXPECT_EQ(ShownPicture(), 1);
    // At 4990 the cue is rearmed to 5000 - 4990 = 10 ms.
    EXPECT_EQ(cue->interval(), 10);
    Advance(10);
    // The cue is a real timer, so the event loop must run until it fires.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPicture() == 2; }, 5000));
    EXPECT_EQ(form.MP->Position(), 5000);
    EXPECT_TRUE(form.T[kShowBlinkTimer]->isActive());
    // The cue waits for the next line.
    ASSERT_TRUE(cue->isActive());
    EXPECT_EQ(cue->interval(), 4000);

    // Once the show has left, an armed cue ticks nothing.
    form.ShowScreen(kScreenMenu);
    // Reaches 9000 after leaving the show; the picture stays 2 because the armed cue changes
    // nothing.
    Advance(4000);
    QTest::qWait(20);
    EXPECT_EQ(ShownPicture(), 2);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(ShowTest, OverlayRestsThatDoNotBlinkAndRectanglesThatAreClipped) {
    struct Case {
        const char* name;
        QByteArray rest;
        bool error;
        bool blinking;
        QPoint probe;  // a star pixel here when the overlay is on
        bool star;
    };
    // A blink interval of zero or below, or a rest that holds * with more after it, draws no star
    // and reports nothing. Only a blink interval that is not a number shows a box. A zero width
    // still blinks but draws nothing.
    const Case cases[] = {
        {"interval 0", "STAR.DAT,0,100,80,64,48", false, false, {100, 80}, false},
        {"negative interval", "STAR.DAT,-250,100,80,64,48", false, false, {100, 80}, false},
        {"interval no number", "STAR.DAT,fast,100,80,64,48", true, false, {100, 80}, false},
        {"a rest holding * but more", "STAR.DAT,250,*", false, false, {100, 80}, false},
        {"no width", "STAR.DAT,250,100,80,0,48", false, true, {100, 80}, false},
        {"partly outside", "STAR.DAT,250,570,400,64,48", false, true, {599, 419}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are cleared on each case, so the counts below count only this show.
        errors_.messages.clear();
        TForm1& form = OpenShow("0,1,*\r\n5000,2," + c.rest + "\r\n9000,3,*\r\n60000,1,*\r\n");
        TickAt(100);
        TickAt(5000);
        EXPECT_EQ(ShownPicture(), 2);
        EXPECT_EQ(errors_.messages.size(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(errors_.messages[0].contains(Data("1/TYPEC.DAT")));
        }
        EXPECT_EQ(form.T[kShowBlinkTimer]->isActive(), c.blinking);
        if (c.blinking) {
            // Two ticks bring the overlay back on, after the first tick hid it.
            form.RunTimer(kShowBlinkTimer);
            form.RunTimer(kShowBlinkTimer);
        }
        EXPECT_EQ(StarAt(c.probe), c.star);
        TickAt(5100);
        TickAt(9000);
        EXPECT_EQ(ShownPicture(), 3) << "the slides go on";
        // The bad line is reported once, not again on the ticks at 5100 and 9000.
        EXPECT_EQ(errors_.messages.size(), c.error ? 1 : 0) << "one box, not one a tick";
    }
}

TEST(ShowLineReading, RectanglesBeyondTheNumberRangeAreRefusedWithTheirLine) {
    struct Case {
        const char* rest;
        bool refused;
    };
    // Each of x, y, width and height may lie within ±16777216. Anything beyond, even INT_MAX or
    // INT_MIN, is refused.
    const Case cases[] = {
        {"-16777216,16777216,16777216,16777216", false},
        {"2147483647,60,10,120", true},
        {"0,-2147483648,10,120", true},
        {"0,0,16777217,1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        const TextLine line{std::string("7500,2,STAR.DAT,400,") + c.rest, 4, "TYPEC.DAT"};
        if (c.refused) {
            try {
                ReadShowLine(line, "1/");
                ADD_FAILURE() << "no error";
            } catch (const RectangleError& error) {
                // The error carries the TextLine's file name and line number 4, not the data
                // folder prefix passed as "1/".
                EXPECT_EQ(error.FileName(), "TYPEC.DAT");
                EXPECT_EQ(error.LineNumber(), 4);
            }
        } else {
            EXPECT_NO_THROW(ReadShowLine(line, "1/"));
        }
    }
}

TEST_F(ShowTest, AnOverlayNamedByManyLinesIsDecodedOnceWithinTheShowsLimit) {
    WritePicture("1/MOON.DAT", Solid({32, 16}, Qt::yellow));
    // The limit is 64*48 + 32*16 = 3584 pixels, which the star and the moon fill exactly.
    ShowOverlays overlays(64 * 48 + 32 * 16);
    const QImage star = overlays.Load(Data("1/STAR.DAT"));
    // Equal pixel pointers show the second Load returns the decoded image it kept, not a new
    // decode.
    EXPECT_EQ(overlays.Load(Data("1/STAR.DAT")).constBits(), star.constBits());
    EXPECT_EQ(overlays.Load(Data("1/star.dat")).constBits(), star.constBits())
        << "a name in another letter case is the same file";
    EXPECT_EQ(overlays.Load(Data("1/MOON.DAT")).size(), QSize(32, 16));
    WritePicture("1/SUN.DAT", Solid({1, 1}, Qt::yellow));
    try {
        // Even a 1x1 picture goes over the filled limit, so the load throws.
        overlays.Load(Data("1/SUN.DAT"));
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_TRUE(error.Message().endsWith(Data("1/SUN.DAT")));
    }
}

TEST_F(ShowTest, WithoutItsSoundTheFirstPictureStaysAndTheButtonsWork) {
    TForm1& form = OpenShow("0,1,*\r\n" + kStarLine + "9000,3,*\r\n", false);
    // The missing C.WAV is reported once, but the show page still opens.
    ASSERT_EQ(errors_.messages.size(), 1);
    EXPECT_TRUE(errors_.messages[0].contains(Data("1/C.WAV")));
    EXPECT_TRUE(Page(TForm1::kPageShow)->isVisible());
    EXPECT_EQ(ShownPicture(), 1);
    // Without a sound the slide timer never starts, so picture 1 stays.
    EXPECT_FALSE(form.T[kShowSlideTimer]->isActive());
    Click(Panel("CBtMenu"));
    EXPECT_EQ(form.CurrentScreen, kScreenMenu);
}

TEST_F(ShowTest, ShowWithoutLinesPlaysItsSoundOnAnEmptyPage) {
    TForm1& form = OpenShow("// nothing yet\r\n");
    EXPECT_TRUE(Page(TForm1::kPageShow)->isVisible());
    // With no data lines the page has no picture, yet the sound plays to its end and the menu
    // returns.
    EXPECT_FALSE(Page(TForm1::kPageShow)->Picture().HasGraphic());
    EXPECT_TRUE(Panel("CBtExit")->isVisible());
    TickAt(1000);
    Advance(kSoundMs);
    EXPECT_EQ(form.CurrentScreen, kScreenMenu);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

}  // namespace

}  // namespace miramu
