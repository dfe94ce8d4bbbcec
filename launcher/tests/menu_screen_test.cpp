// The menu: its buttons, the preview that follows the pointer, the caption strip, choosing
// an item, and quitting from it.

#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <vector>

#include "screen_test_support.h"
#include "screens/menu/menu_screen.h"

namespace miramu {

namespace {

const QColor kBaseColour(0x40, 0x40, 0x40);
const QColor kDefaultPreview = Qt::white;
const QColor kPreviews[] = {Qt::black,   Qt::red,      Qt::green,   Qt::blue, Qt::yellow,
                            Qt::magenta, Qt::darkCyan, Qt::darkRed, Qt::gray};
constexpr QPoint kPreviewAt(280, 80);
constexpr QSize kPreviewSize(296, 276);

class MenuTest : public ScreenTest {
  protected:
    // Items 1 ... types.size() of the given types, and the menu's pictures for them (a
    // preview the test wrote before stays).
    TForm1& ShowMenu(const std::vector<int>& types) {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteItems(types);
        WritePicture("1.DAT", Solid({67, 32}, Qt::darkGreen));
        WritePicture("MENU/BASE.DAT", Solid({600, 420}, kBaseColour));
        WritePicture("MENU/0.DAT", Solid(kPreviewSize, kDefaultPreview));
        for (std::size_t n = 1; n <= types.size(); ++n) {
            WritePicture(QStringLiteral("MENU/Bt%1.DAT").arg(n),
                         Solid({100 + int(n), 40}, Qt::cyan));
            const QString preview = QStringLiteral("MENU/%1.DAT").arg(n);
            if (!QFile::exists(Data(preview)))
                WritePicture(preview, Solid(kPreviewSize, kPreviews[n]));
        }
        TForm1& form = ShowForm();
        form.ShowScreen(kScreenMenu);
        return form;
    }

    QRgb PreviewPixel(QPoint offset = {}) {
        return PixelOf(Page(TForm1::kPageMenu), kPreviewAt + offset);
    }
};

TEST_F(MenuTest, ButtonsInTwoColumnsOnlyForItemsWithAType) {
    TForm1& form = ShowMenu({1, 2, 3, 0, 5, 4, 3});
    struct Case {
        const char* name;
        QPoint at;
        bool shown;
    };
    const Case cases[] = {
        {"MBt1", {23, 147}, true},   {"MBt2", {149, 147}, true},  {"MBt3", {23, 205}, true},
        {"MBt4", {149, 205}, false}, {"MBt5", {23, 264}, true},   {"MBt6", {149, 264}, true},
        {"MBt7", {23, 323}, true},   {"MBt8", {149, 323}, false},
    };
    for (const Case& c : cases) {
        const TTechPanel* button = Panel(c.name);
        EXPECT_EQ(button->pos(), c.at) << c.name;
        EXPECT_EQ(button->isVisible(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(button->width(), 100 + button->Tag()) << c.name << " sized to its face";
        }
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << c.name;
    }
    const TTechPanel* exit = Panel("MExit");
    EXPECT_EQ(exit->Tag(), kScreenQuit);
    EXPECT_EQ(exit->geometry(), QRect(525, 384, 67, 32));
    EXPECT_EQ(PixelOf(exit, {1, 1}), QColor(Qt::darkGreen).rgb());
    EXPECT_EQ(Panel("MenuMoji")->geometry(), QRect(24, 388, 493, 22));

    EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());
    EXPECT_EQ(PixelOf(Page(TForm1::kPageMenu), {5, 5}), kBaseColour.rgb());
    EXPECT_EQ(PreviewPixel(), QColor(kDefaultPreview).rgb());
    EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_TRUE(form.T[2]->isActive());
    EXPECT_EQ(form.T[2]->interval(), 100);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(MenuTest, ThePreviewFollowsTheHoveredTag) {
    // Item 3's preview is see-through but for one corner: the previous preview must not
    // show through it.
    QImage holey = Solid(kPreviewSize, Qt::transparent);
    holey.setPixel(0, 0, QColor(Qt::blue).rgba());
    WritePicture("MENU/3.DAT", holey);
    TForm1& form = ShowMenu({1, 2, 3});

    struct Step {
        const char* over;  // a panel's name, or "menu again"
        QColor preview;
        QColor insideTheHole;
    };
    const Step steps[] = {
        {"MBt1", kPreviews[1], kPreviews[1]},
        {"MBt2", kPreviews[2], kPreviews[2]},
        {"MBt3", Qt::blue, Qt::black},
        {"MBt1", kPreviews[1], kPreviews[1]},
        {"MExit", kDefaultPreview, kDefaultPreview},
        {"MBt2", kPreviews[2], kPreviews[2]},
        {"MenuMoji", kDefaultPreview, kDefaultPreview},
        {"MBt2", kPreviews[2], kPreviews[2]},
        {"P1", kDefaultPreview, kDefaultPreview},
        {"MBt1", kPreviews[1], kPreviews[1]},
        // Back in the menu with the pointer still on button 1: the default preview stays
        // until the pointer meets another tag.
        {"menu again", kDefaultPreview, kDefaultPreview},
        {"MBt1", kDefaultPreview, kDefaultPreview},
        {"P1", kDefaultPreview, kDefaultPreview},
        {"MBt1", kPreviews[1], kPreviews[1]},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.over);
        if (QString(step.over) == "menu again") {
            form.ShowScreen(kScreenMenu);
        } else {
            Hover(QString(step.over) == "P1" ? Page(TForm1::kPageMenu) : Panel(step.over));
        }
        EXPECT_EQ(PreviewPixel(), QColor(step.preview).rgb());
        EXPECT_EQ(PreviewPixel({5, 5}), QColor(step.insideTheHole).rgb());
        EXPECT_EQ(PixelOf(Page(TForm1::kPageMenu), kPreviewAt - QPoint(1, 1)), kBaseColour.rgb());
    }
}

TEST_F(MenuTest, TheMenuFilesAreReadOnce) {
    TForm1& form = ShowMenu({1});
    EXPECT_TRUE(form.ItemLoaded[0]);
    WritePicture("MENU/0.DAT", Solid(kPreviewSize, Qt::darkMagenta));
    Hover(Panel("MBt1"));
    form.ShowScreen(kScreenMenu);
    EXPECT_EQ(PreviewPixel(), QColor(kDefaultPreview).rgb());
}

TEST(CaptionStrip, WrapsWhenTheWindowWouldRunPastTheStripsEnd) {
    struct Case {
        int offset;
        int stripWidth;
        int next;
    };
    const Case cases[] = {
        {0, 1000, 6},    {492, 1000, 498}, {498, 1000, 504}, {501, 1000, 507},
        {504, 1000, 3},  {507, 1000, 6},   {3, 1000, 9},  // a 1000-pixel strip
        {294, 300, 300}, {300, 300, 0},                   // no wider than the window
        {0, 0, 0},                                        // no strip at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuScreen::NextCaptionOffset(c.offset, c.stripWidth), c.next)
            << c.offset << " on " << c.stripWidth;
    }
}

TEST_F(MenuTest, TheCaptionStripScrolls6PixelsATickWithoutASeam) {
    // A strip of 1000 pixels in bands of 6, each band its own colour, whose last 493 pixels
    // repeat its beginning, as the strips are made.
    constexpr int kRound = 1000 - 493;
    QImage strip(1000, 22, QImage::Format_ARGB32);
    const auto band = [](int x) { return QColor::fromHsv(((x % kRound) / 6) * 2, 200, 250).rgb(); };
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < strip.height(); ++y)
            strip.setPixel(x, y, band(x));
    }
    WritePicture("MENU/Moji.DAT", strip);
    TForm1& form = ShowMenu({1});
    const TTechPanel* caption = Panel("MenuMoji");

    struct Case {
        int ticks;   // since the menu showed
        int offset;  // of the strip's window
        QPoint at;   // pixel of the window
    };
    const Case cases[] = {
        {0, 0, {0, 0}},    {1, 6, {0, 0}},        {2, 12, {0, 5}},
        {84, 504, {0, 0}}, {84, 504, {492, 21}},  {85, 3, {0, 0}},
        {85, 3, {492, 0}}, {169, 507, {492, 21}}, {170, 6, {0, 0}},
    };
    int ticks = 0;
    for (const Case& c : cases) {
        for (; ticks < c.ticks; ++ticks)
            form.RunTimer(2);
        EXPECT_EQ(PixelOf(caption, c.at), band(c.offset + c.at.x()))
            << c.ticks << " ticks, pixel " << c.at.x();
    }
    EXPECT_EQ(caption->size(), QSize(493, 22));

    form.ShowScreen(kScreenMenu);  // the strip starts again
    EXPECT_EQ(PixelOf(caption, {0, 0}), band(0));
    form.RunTimer(2);
    EXPECT_EQ(PixelOf(caption, {0, 0}), band(6));
}

// The click sound starts on the press, so its box opens while the button is held and takes
// the release: the button must stay on screen and take the next click.
TEST_F(MenuTest, AButtonWhoseClickSoundIsMissingStaysAndAnswers) {
    struct Case {
        const char* button;
        QString sound;
        std::int64_t length;
    };
    const Case cases[] = {
        {"MBt3", "MENU/MCLICK.WAV", kMenuClickMs},
        {"MExit", "CLICK.WAV", kExitClickMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        soundLengths_ = {{"TITLE/TITLE.WAV", kTitleMs},
                         {"TITLE/TITLE2.WAV", kLogoMs},
                         {"MENU/MBGM.WAV", kMenuMusicMs}};
        TForm1& form = ShowMenu({1, 2, 3});
        QList<int> opened;
        form.SetScreenAction(kScreenShow, [&] { opened << form.CurrentItem; });
        const AnsweredQuestions stay(false);
        ClosedErrorBoxes boxes;
        TTechPanel* button = Panel(c.button);

        Click(button);
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].contains(c.sound)) << boxes.messages[0].toStdString();
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->IsHiddenWhilePressed());
        Hover(Panel("MBt1"));
        Hover(button);
        EXPECT_EQ(PreviewPixel(),
                  QColor(c.button == std::string("MBt3") ? kPreviews[3] : kDefaultPreview).rgb());

        clock_->AddFile(Data(c.sound), c.length);
        Click(button);
        EXPECT_EQ(boxes.messages.size(), 1);
        if (c.button == std::string("MBt3")) {
            EXPECT_EQ(opened, QList<int>{3});
        } else {
            EXPECT_EQ(stay.asked, QStringList{"終了しますか？"});
        }
    }
}

TEST_F(MenuTest, AFaceSavedAsAFrameSmallerThanItsCanvasSizesTheButtonToTheFrame) {
    ShowMenu({1});
    QImage face = Solid({120, 50}, Qt::cyan);
    face.setPixelColor(0, 0, Qt::red);
    face.setPixelColor(119, 49, Qt::blue);
    WriteGif(Data("MENU/FRAME.DAT"), face, {200, 90}, {30, 20});
    TTechPanel* button = Panel("MBt1");
    button->SetGifFileName(Data("MENU/FRAME.DAT"));
    EXPECT_EQ(button->size(), QSize(120, 50));
    EXPECT_EQ(PixelOf(button, {0, 0}), QColor(Qt::red).rgb());
    EXPECT_EQ(PixelOf(button, {119, 49}), QColor(Qt::blue).rgb());
}

// A menu music without samples ends the moment it starts; it is not restarted at each end,
// which would keep a core busy for as long as the menu shows.
TEST_F(MenuTest, AnEmptyMenuMusicPlaysOnceAndIsNotRestarted) {
    soundLengths_["MENU/MBGM.WAV"] = 0;
    TForm1& form = ShowMenu({1});
    int ends = 0;
    QObject::connect(form.MP, &MediaPlayer::Completed, [&ends] { ++ends; });
    form.ShowScreen(kScreenMenu);  // the music from its beginning again
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
        form.RunTimer(0);  // the watchdog repeats the router, which rewinds and plays
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Stopped);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(MenuTest, ChoosingAnItemClicksThenOpensItsScreenReadingItsFolderOnce) {
    TForm1& form = ShowMenu({1, 2, 3});
    int reads = 0;
    form.SetItemReader(3, [&](int item) {
        form.ItemLoaded[item] = true;
        ++reads;
    });
    QList<int> opened;
    form.SetScreenAction(kScreenShow, [&] { opened << form.CurrentItem; });

    TTechPanel* button = Panel("MBt3");
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form.MP->FileName(), Data("MENU/MCLICK.WAV"));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(opened, QList<int>{3});
    EXPECT_EQ(form.CurrentScreen, kScreenShow);

    Click(button);
    EXPECT_EQ(opened, (QList<int>{3, 3}));
    EXPECT_EQ(reads, 1);

    // A type without a screen yet: the click sounds, nothing opens, and the menu music
    // starts again from its beginning once the click has ended.
    Click(Panel("MBt2"));
    EXPECT_EQ(form.CurrentScreen, kScreenBook);
    EXPECT_EQ(form.CurrentItem, 2);
    Advance(kMenuClickMs);
    EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(form.MP->Position(), 0);
}

TEST_F(MenuTest, QuitFromTheMenuAnsweredNoResumesTheMusicAfterTheClick) {
    struct Case {
        bool answer;
        bool stillShown;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.answer ? "Yes" : "No");
        TForm1& form = ShowMenu({1});
        Advance(5000);
        const AnsweredQuestions answers(c.answer);
        Click(Panel("MExit"));
        EXPECT_EQ(answers.asked, QStringList{"終了しますか？"});
        EXPECT_EQ(form.isVisible(), c.stillShown);
        EXPECT_EQ(form.MP->FileName(), form.ClickSoundPath);
        EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);

        Advance(kExitClickMs - 1);
        EXPECT_EQ(form.MP->FileName(), form.ClickSoundPath);
        Advance(1);
        EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
        EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
        EXPECT_EQ(form.MP->Position(), 0);
    }
}

}  // namespace

}  // namespace miramu
