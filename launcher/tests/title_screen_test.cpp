// The title's slides following the title music, and the way on to the logo and the menu.

#include <gtest/gtest.h>

#include <QTimer>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "screen_test_support.h"

namespace miramu {

namespace {

// Indexed by picture number, so the fixture writes TITLE/n.DAT in colour n for n from 1 to 4, and
// entry 0 is never written as a picture.
const QColor kPictureColours[] = {Qt::black, Qt::red, Qt::green, Qt::blue, Qt::yellow};
const QColor kLogoColour = Qt::magenta;
const QColor kBaseColour(0x40, 0x40, 0x40);

class TitleTest : public ScreenTest {
  protected:
    // Every picture is a solid 600 by 420 fill, so a single pixel tells which of them the title
    // page shows.
    TitleTest() {
        for (int n = 1; n <= 4; ++n)
            WritePicture(QStringLiteral("TITLE/%1.DAT").arg(n),
                         Solid({600, 420}, kPictureColours[n]));
        WritePicture("TITLE/LOGO.DAT", Solid({600, 420}, kLogoColour));
        WritePicture("MENU/BASE.DAT", Solid({600, 420}, kBaseColour));
    }

    // The number of the title picture the page shows; 0 for anything else.
    int ShownPicture() {
        // One pixel is enough because every picture is one solid colour; any colour other than
        // pictures 1 to 4, black included, gives 0.
        const QRgb shown = PixelOf(Page(TForm1::kPageTitle), {10, 10});
        for (int n = 1; n <= 4; ++n) {
            if (shown == QColor(kPictureColours[n]).rgb()) return n;
        }
        return 0;
    }
};

struct TimelineStep {
    std::int64_t position;  // of the title music when T1 ticks
    int shown;              // title picture on the page after the tick
};

struct TimelineCase {
    std::string name;
    QByteArray timeline;
    std::vector<TimelineStep> steps;
};

TEST_F(TitleTest, SlidesFollowTheMusic) {
    // The first case also has a comment line and an empty line, which must be skipped without a
    // message. In the third case the tick at 2500 passes both 1000 and 2000 and must show 3, and
    // at 9500 picture 1 stays because 9000,2 is the last line.
    const TimelineCase cases[] = {
        {"each line's picture from its time; the last line's never",
         "// time,picture\r\n0,1\r\n\r\n3000,2\r\n6000,3\r\n",
         {{0, 1}, {100, 1}, {2999, 1}, {3000, 2}, {5999, 2}, {6000, 2}, {9900, 2}}},
        {"a jump over the first two boundaries before the first tick",
         "0,1\r\n3000,2\r\n6000,3\r\n",
         {{3500, 2}, {4000, 2}, {6500, 2}, {9900, 2}}},
        {"a jump over two boundaries later on goes on from where it lands",
         "0,1\r\n1000,2\r\n2000,3\r\n5000,4\r\n8000,1\r\n9000,2\r\n",
         {{100, 1}, {2500, 3}, {4000, 3}, {5000, 4}, {8500, 1}, {9500, 1}}},
        {"a late tick that passed one boundary still steps once",
         "0,1\r\n3000,2\r\n6000,3\r\n9000,4\r\n",
         {{100, 1}, {3000, 2}, {8999, 3}, {9500, 3}}},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText("TITLE/TITLE.DAT", c.timeline);
        TForm1& form = ShowForm();
        EXPECT_TRUE(Page(TForm1::kPageTitle)->isVisible());
        EXPECT_EQ(ShownPicture(), 1) << "before the first tick";
        // ASSERT stops this case if T1 is not running, since the ticks below would then check
        // nothing.
        ASSERT_TRUE(form.T[1]->isActive());
        EXPECT_EQ(form.T[1]->interval(), 100);
        // Advance takes a delta, so the previous step's absolute position is kept to turn each
        // position into the time to move on.
        std::int64_t position = 0;
        for (const TimelineStep& step : c.steps) {
            Advance(step.position - position);
            position = step.position;
            form.RunTimer(1);
            EXPECT_EQ(ShownPicture(), step.shown) << "at " << step.position;
        }
        // errors_ is not cleared between these cases, so this checks that none of the timelines
        // produced a message.
        EXPECT_TRUE(errors_.messages.isEmpty());
    }
}

// By 3500 the music has passed the 3000 boundary, but a tick while paused must keep picture 1;
// once playback runs again, the same tick shows 2.
TEST_F(TitleTest, SlidesStandStillWhileTheMusicIsNotPlaying) {
    WriteText("TITLE/TITLE.DAT", "0,1\r\n3000,2\r\n6000,3\r\n");
    TForm1& form = ShowForm();
    Advance(100);
    form.RunTimer(1);
    Advance(3400);
    form.MP->Pause();
    form.RunTimer(1);
    EXPECT_EQ(ShownPicture(), 1);
    form.MP->Pause();  // resumes
    form.RunTimer(1);
    EXPECT_EQ(ShownPicture(), 2);
}

// After the box of a faulty timeline the title is skipped: the logo and then the menu follow,
// so the launcher stays usable.
TEST_F(TitleTest, FaultyTimelines) {
    struct Case {
        std::string name;
        bool writeFile;
        QByteArray timeline;
        QString error;  // part of the message; empty: none
    };
    // An error message must name both the file and the offending text. The NUL case splits its
    // literal after \0 so that the following 00 is not read into an octal escape, and passes the
    // length 14 so that the NUL does not end the data. The expected message shows the NUL as an
    // escape between 30 and 00.
    const Case cases[] = {
        {"no timeline file", false, {}, "TITLE.DAT"},
        {"a time that is no number", true, "0,1\r\nsoon,2\r\n", "soon"},
        {"a NUL in a number keeps the file and line in the message", true,
         QByteArray("0,1\r\n30\0"
                    "00,2\r\n",
                    14),
         "30\\x0000"},
        {"only comments: an empty page with the music", true, "// nothing\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first keeps the previous case's timeline from being read in the
        // no-file case.
        QFile::remove(Data("TITLE/TITLE.DAT"));
        if (c.writeFile) WriteText("TITLE/TITLE.DAT", c.timeline);
        // Messages collect in the fixture across cases, so they are cleared to count only this
        // case's.
        errors_.messages.clear();
        TForm1& form = ShowForm();
        EXPECT_TRUE(Page(TForm1::kPageTitle)->isVisible());
        if (c.error.isEmpty()) {
            EXPECT_TRUE(errors_.messages.isEmpty());
            EXPECT_EQ(form.CurrentScreen, kScreenTitle);
            Advance(5000);
            form.RunTimer(1);  // nothing to step to, nothing read out of range
            // With no timeline lines, the page shows none of the four pictures, and the tick must
            // not step anywhere.
            EXPECT_EQ(ShownPicture(), 0);
            continue;
        }
        ASSERT_EQ(errors_.messages.size(), 1);
        EXPECT_TRUE(errors_.messages[0].contains(c.error)) << errors_.messages[0].toStdString();
        EXPECT_TRUE(errors_.messages[0].contains("TITLE.DAT")) << errors_.messages[0].toStdString();
        // After the error box the form goes straight to the logo screen, whose picture is drawn on
        // the title page; after kLogoMs the menu follows.
        EXPECT_EQ(form.CurrentScreen, kScreenLogo);
        EXPECT_EQ(PixelOf(Page(TForm1::kPageTitle), {10, 10}), QColor(kLogoColour).rgb());
        Advance(kLogoMs);
        EXPECT_EQ(form.CurrentScreen, kScreenMenu);
        EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());
    }
}

// A pipe named like the timeline is no file: it is reported as missing instead of waiting
// for a writer for good.
TEST_F(TitleTest, ATimelineThatIsNoFileIsMissing) {
    QDir().mkpath(Data("TITLE"));
    // mkfifo must succeed, or the test would only check an ordinary missing file.
    ASSERT_EQ(mkfifo(QFile::encodeName(Data("TITLE/TITLE.DAT")).constData(), 0600), 0);
    TForm1& form = ShowForm();
    ASSERT_EQ(errors_.messages.size(), 1);
    EXPECT_TRUE(errors_.messages[0].contains("TITLE.DAT"));
    EXPECT_EQ(form.CurrentScreen, kScreenLogo);
}

enum class Leave { SoundEnds, Click };

TEST_F(TitleTest, TitleThenLogoThenMenuByTheirSoundsOrAClick) {
    WriteText("TITLE/TITLE.DAT", "0,1\r\n3000,2\r\n6000,3\r\n");
    struct Case {
        Leave title;
        Leave logo;
    };
    const Case cases[] = {{Leave::SoundEnds, Leave::SoundEnds},
                          {Leave::SoundEnds, Leave::Click},
                          {Leave::Click, Leave::SoundEnds},
                          {Leave::Click, Leave::Click}};
    // SoundEnds waits out the whole sound of the screen. Click waits 500 ms and then clicks, with
    // the right button first, so the screen is shown to stay until the left click.
    const auto leave = [this](Leave how, std::int64_t length) {
        if (how == Leave::SoundEnds) {
            Advance(length);
        } else {
            Advance(500);
            Click(Page(TForm1::kPageTitle), Qt::RightButton);  // only the left button counts
            Click(Page(TForm1::kPageTitle));
        }
    };
    for (const Case& c : cases) {
        // The enum class values are cast to int because they cannot be streamed as they are.
        SCOPED_TRACE(testing::Message() << "title " << int(c.title) << ", logo " << int(c.logo));
        TForm1& form = ShowForm();
        leave(c.title, kTitleMs);
        EXPECT_EQ(form.CurrentScreen, kScreenLogo);
        // Leaving the title must stop T1, draw the logo on the title page and start TITLE2.WAV.
        EXPECT_FALSE(form.T[1]->isActive());
        EXPECT_EQ(PixelOf(Page(TForm1::kPageTitle), {10, 10}), QColor(kLogoColour).rgb());
        EXPECT_EQ(form.MP->FileName(), Data("TITLE/TITLE2.WAV"));
        EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);

        // The logo is left in the same two ways, with kLogoMs as the length of its sound.
        leave(c.logo, kLogoMs);
        EXPECT_EQ(form.CurrentScreen, kScreenMenu);
        EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());
        EXPECT_FALSE(Page(TForm1::kPageTitle)->isVisible());
        EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
        EXPECT_TRUE(errors_.messages.isEmpty());
    }
}

}  // namespace

}  // namespace miramu
