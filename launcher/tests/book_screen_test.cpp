// The picture book: turning its pages, and the sounds and films its pages start.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include <optional>
#include <string>
#include <vector>

#include "platform/media_video_widget.h"
#include "screen_test_support.h"
#include "screens/book/book_screen.h"

namespace miramu {

namespace {

// Indexed by face number 1 ... 6. Entry 0 is never written as a face and the matching loop in Face
// starts at 1, so a black pixel reads as face 0.
const QColor kFaceColours[] = {Qt::black,  Qt::red,     Qt::green, Qt::blue,
                               Qt::yellow, Qt::magenta, Qt::cyan};
// Indexed by page number 1 ... 4, with black at 0. A page that shows no picture paints black,
// which ShownPage reads as 0.
const QColor kPageColours[] = {Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkYellow};
// The size the clock gives every film. A film line whose width and height are both 0 shows at this
// size.
constexpr QSize kFilmSize(64, 48);
// Advancing the clock by these lengths takes a film or a sound to its end, where it either loops
// or stops.
constexpr std::int64_t kFilmMs = 2000;
constexpr std::int64_t kSoundMs = 5000;

// Each case writes its own book text through OpenBook, over the data set up here.
class BookTest : public ScreenTest {
  protected:
    // Gives the form what it reads before the book opens: a title timeline of one line, the item
    // list, the menu face of button 1, the six shared faces and the four page pictures of item
    // folder 1.
    BookTest() {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteItems({2});
        WritePicture("MENU/Bt1.DAT", Solid({100, 40}, Qt::cyan));
        // Each face is a solid colour, so the pixel Face samples identifies it.
        for (int k = 1; k <= 6; ++k)
            WritePicture(QStringLiteral("%1.DAT").arg(k), Solid({58, 32}, kFaceColours[k]));
        // The page pictures are 600 x 420, the full page, so ShownPage can sample any inner pixel.
        for (int n = 1; n <= 4; ++n)
            WritePicture(QStringLiteral("1/%1.DAT").arg(n), Solid({600, 420}, kPageColours[n]));
    }

    // Chooses the book in the menu; its sounds and films are known to the clock.
    TForm1& OpenBook(const QByteArray& pages) {
        // The book text is written before ShowForm, so the form finds it when the menu item is
        // chosen.
        WriteText("1/TYPEB.DAT", pages);
        TForm1& form = ShowForm();
        // Every sound and film that any case names is registered, including the Shift-JIS names.
        // An unregistered file would have no length for Advance to reach.
        for (const char* sound :
             {"ONCE.WAV", "BGML.WAV", "BELL.WAV", "CHIME.WAV", "ツ.WAV", "キ.WAV"})
            clock_->AddFile(Item(sound), kSoundMs);
        for (const char* film : {"MOVIE.AVI", "FILM.AVI"})
            clock_->AddFile(Item(film), kFilmMs, kFilmSize);
        // The book is reached as a user reaches it: the menu first, then a click on its first
        // button.
        form.ShowScreen(kScreenMenu);
        Click(Panel("MBt1"));
        return form;
    }

    // The full path of a file in item folder 1, the form in which the player reports FileName.
    QString Item(const QString& name) const { return Data("1/") + name; }
    // The face a button shows: its number in ButtonPictures, 0 for anything else.
    int Face(const char* button) {
        // (1, 1) lies inside every 58 x 32 face, so the sample never falls off the button.
        const QRgb shown = PixelOf(Panel(button), {1, 1});
        for (int k = 1; k <= 6; ++k) {
            if (shown == QColor(kFaceColours[k]).rgb()) return k;
        }
        return 0;
    }
    int ShownPage() {
        // Samples near the page's corner. Any colour other than the four page colours, black
        // included, gives 0.
        const QRgb shown = PixelOf(Page(TForm1::kPageBook), {10, 10});
        for (int n = 1; n <= 4; ++n) {
            if (shown == QColor(kPageColours[n]).rgb()) return n;
        }
        return 0;
    }
    // The counter pads each number to two places, so page 2 of 3 reads " 2/ 3".
    QString Counter() { return form_->findChild<QLabel*>("BCount")->text(); }
};

// One row of expectations, checked after each click or after opening.
struct TurnStep {
    const char* click;  // the button clicked; null: the book just opened
    int page;
    int previousFace;
    bool previousEnabled;
    int nextFace;
    bool nextEnabled;
    const char* counter;
};

// Only the three lines beginning with a number are pages: the comment line and the empty line are
// not counted. The previous button shows face 4 while disabled and face 3 while enabled. The next
// button shows face 5 while enabled and face 6 on the last page. A click beyond either end leaves
// every value as it was.
TEST_F(BookTest, TurningPagesSetsFacesEnabledStatesAndCounter) {
    TForm1& form = OpenBook("// three pages\r\n1,*\r\n2,*\r\n\r\n3,*\r\n");
    EXPECT_EQ(form.CurrentScreen, kScreenBook);
    EXPECT_TRUE(Page(TForm1::kPageBook)->isVisible());
    EXPECT_EQ(Face("BBtMenu"), 2);
    EXPECT_EQ(Face("BBtExit"), 1);
    const TurnStep steps[] = {
        {nullptr, 1, 4, false, 5, true, " 1/ 3"}, {"BBt2", 2, 3, true, 5, true, " 2/ 3"},
        {"BBt2", 3, 3, true, 6, false, " 3/ 3"},  {"BBt2", 3, 3, true, 6, false, " 3/ 3"},
        {"BBt1", 2, 3, true, 5, true, " 2/ 3"},   {"BBt1", 1, 4, false, 5, true, " 1/ 3"},
        {"BBt1", 1, 4, false, 5, true, " 1/ 3"},
    };
    for (const TurnStep& step : steps) {
        SCOPED_TRACE(step.click ? step.click : "opened");
        if (step.click) Click(Panel(step.click));
        EXPECT_EQ(ShownPage(), step.page);
        EXPECT_EQ(Face("BBt1"), step.previousFace);
        EXPECT_EQ(Panel("BBt1")->isEnabled(), step.previousEnabled);
        EXPECT_EQ(Face("BBt2"), step.nextFace);
        EXPECT_EQ(Panel("BBt2")->isEnabled(), step.nextEnabled);
        EXPECT_EQ(Counter(), step.counter);
    }
    // The way out still works after the turning, and the turning raised no error box.
    Click(Panel("BBtMenu"));
    EXPECT_EQ(form.CurrentScreen, kScreenMenu);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

// The page paints itself opaquely: where its picture is missing it paints black, and what
// the previous page left (here the magenta the page is rendered over) never shows.
TEST_F(BookTest, APageWithoutItsPictureShowsBlack) {
    // Only page 3's picture is removed. Pages 1 and 2 still turn normally on the way there.
    ASSERT_TRUE(QFile::remove(Data("1/3.DAT")));
    OpenBook("1,*\r\n2,*\r\n3,*\r\n");
    Click(Panel("BBt2"));
    Click(Panel("BBt2"));
    EXPECT_EQ(Counter(), " 3/ 3");
    TTechPanel* page = Page(TForm1::kPageBook);
    // Magenta stands for whatever lay under the page before it was painted.
    QImage shown(page->size(), QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    // With DrawChildren alone the widget's background fill is not drawn, so any black must come
    // from the page's own painting.
    page->render(&shown, {}, {}, QWidget::DrawChildren);
    // Points at the left, the middle and the right of the page, so that no part of the missing
    // picture shows the magenta.
    for (const QPoint at : {QPoint(10, 10), QPoint(300, 200), QPoint(590, 10)})
        EXPECT_EQ(shown.pixelColor(at), QColor(Qt::black)) << at.x() << "," << at.y();
}

// With fewer than two pages there is nothing to turn. The turning buttons and the counter stay
// hidden, while the exit and menu buttons still work.
TEST_F(BookTest, BookWithoutPagesToTurnHasNoTurningButtonsButItsWayOut) {
    struct Case {
        const char* name;
        QByteArray pages;
        int shownPage;
    };
    const Case cases[] = {
        {"one page", "1,*\r\n", 1},
        {"no data line", "// nothing yet\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& form = OpenBook(c.pages);
        EXPECT_TRUE(Page(TForm1::kPageBook)->isVisible());
        EXPECT_EQ(ShownPage(), c.shownPage);
        for (const char* hidden : {"BBt1", "BBt2", "BCount"})
            EXPECT_FALSE(form.findChild<QWidget*>(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(Panel("BBtExit")->isVisible());
        Click(Panel("BBtMenu"));
        EXPECT_EQ(form.CurrentScreen, kScreenMenu);
        EXPECT_TRUE(errors_.messages.isEmpty());
    }
}

// Film lines give a position and a size: a size of 0 x 0 keeps the film's own size at that
// position. Lower-case names are upper-cased. As the cases show, a name whose stem ends in the
// letter L loops (BELL, FILM), while the trail byte 0x4C of a Shift-JIS character does not count
// as that letter.
TEST_F(BookTest, PageMediaIsDecidedByItsText) {
    struct Case {
        QByteArray line;
        QString file;
        bool loops;
        std::optional<QRect> film;  // where the film shows on the page; none for a sound
    };
    const Case cases[] = {
        {"3,MOVIE.AVI,120,40,0,0", "MOVIE.AVI", false, QRect(QPoint(120, 40), kFilmSize)},
        {"3,FILM.AVI,10,20,100,80", "FILM.AVI", true, QRect(10, 20, 100, 80)},
        {"3,movie.avi,0,0,0,0", "MOVIE.AVI", false, QRect(QPoint(0, 0), kFilmSize)},
        {"label,BELL.WAV", "BELL.WAV", true, std::nullopt},
        {"chime.wav", "CHIME.WAV", false, std::nullopt},
        // "ツ" is 0x83 0x63 in Shift-JIS: its second byte is no letter to upper-case.
        {"1,\x83\x63.wav", "ツ.WAV", false, std::nullopt},
        // "キ" is 0x83 0x4C: its second byte is an "L" that is no letter of the text.
        {"1,\x83\x4C.wav", "キ.WAV", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Each case opens the book afresh with a single page.
        TForm1& form = OpenBook(c.line + "\r\n");
        EXPECT_EQ(form.MP->FileName(), Item(c.file));
        EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
        MediaVideoWidget* film = form.MP->VideoWidget();
        if (c.film) {
            EXPECT_EQ(form.MP->VideoWindow(), Page(TForm1::kPageBook));
            ASSERT_NE(film, nullptr);
            EXPECT_TRUE(film->isVisible());
            EXPECT_EQ(film->geometry(), *c.film);
        } else {
            // A sound leaves the video window on the title page, and no film widget shows.
            EXPECT_EQ(form.MP->VideoWindow(), Page(TForm1::kPageTitle));
            EXPECT_TRUE(film == nullptr || !film->isVisible());
        }
        // At its full length, a looping file is playing again from 0, and any other file stands
        // stopped at its end.
        Advance(c.film ? kFilmMs : kSoundMs);
        EXPECT_EQ(form.MP->Mode(), c.loops ? MediaMode::Playing : MediaMode::Stopped);
        EXPECT_EQ(form.MP->Position(), c.loops ? 0 : form.MP->Length());
        EXPECT_TRUE(errors_.messages.isEmpty());
    }
}

// Page 3 names bgml.wav, which upper-cases to the name that is already playing, so the sound
// carries on. Page 4's "*" closes the player.
TEST_F(BookTest, LoopingSoundPlaysOnAcrossPagesUntilAStarPage) {
    TForm1& form = OpenBook("1,ONCE.WAV\r\n2,BGML.WAV\r\n3,bgml.wav\r\n4,*\r\n");
    EXPECT_EQ(form.MP->FileName(), Item("ONCE.WAV"));
    Click(Panel("BBt2"));
    EXPECT_EQ(form.MP->FileName(), Item("BGML.WAV"));
    Advance(1500);
    Click(Panel("BBt2"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    // The 1500 ms played on page 2 are still counted on page 3.
    EXPECT_EQ(form.MP->Position(), 1500) << "not restarted";
    Advance(kSoundMs);
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing) << "again from the start";
    EXPECT_EQ(form.MP->Position(), 0);

    Click(Panel("BBt2"));
    // After the "*" page the player is closed and holds no file name, and its video window is back
    // on the title page.
    EXPECT_EQ(form.MP->Mode(), MediaMode::Closed);
    EXPECT_TRUE(form.MP->FileName().isEmpty());
    EXPECT_EQ(form.MP->VideoWindow(), Page(TForm1::kPageTitle));
    // Coming back to a page of the loop starts it again.
    Click(Panel("BBt1"));
    EXPECT_EQ(form.MP->FileName(), Item("BGML.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

// Leaving for the menu starts the menu music in between, so coming back must open the loop again
// at 0.
TEST_F(BookTest, OpeningTheBookAgainRestartsItsFirstPagesLoop) {
    TForm1& form = OpenBook("1,BGML.WAV\r\n");
    Advance(1000);
    Click(Panel("BBtMenu"));
    EXPECT_EQ(form.MP->FileName(), Data("MENU/MBGM.WAV"));
    Click(Panel("MBt1"));
    EXPECT_EQ(form.MP->FileName(), Item("BGML.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(form.MP->Position(), 0);
}

// Page 1 puts a film over the lower part of the page. Page 2's film line has only two numbers, so
// it is malformed and raises one error naming the text file.
TEST_F(BookTest, FilmStaysUnderTheButtonsAndABadFilmLineLeavesThePageWorking) {
    TForm1& form = OpenBook("1,MOVIE.AVI,0,300,600,120\r\n2,MOVIE.AVI,1,2\r\n3,*\r\n");
    TTechPanel* page = Page(TForm1::kPageBook);
    // Qt stacks children in this order, so a lower index is drawn beneath.
    const QObjectList& stack = page->children();  // bottom first
    const auto film = stack.indexOf(form.MP->VideoWidget());
    ASSERT_GE(film, 0);
    for (const char* button : {"BBt1", "BBt2", "BBtMenu", "BBtExit", "BCount"})
        EXPECT_LT(film, stack.indexOf(form.findChild<QWidget*>(button))) << button;

    Advance(500);
    Click(Panel("BBt2"));
    ASSERT_EQ(errors_.messages.size(), 1);
    EXPECT_TRUE(errors_.messages[0].contains(Item("TYPEB.DAT")))
        << errors_.messages[0].toStdString();
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Counter(), " 2/ 3");
    // The bad line does not replace the media that is playing, and the film's position is
    // untouched.
    EXPECT_EQ(form.MP->FileName(), Item("MOVIE.AVI")) << "the first page's film plays on";
    EXPECT_EQ(form.MP->Position(), 500);
    Click(Panel("BBt2"));
    EXPECT_EQ(ShownPage(), 3);
    EXPECT_EQ(form.MP->Mode(), MediaMode::Closed);
    // Page 3 closes the film without adding a second error.
    EXPECT_EQ(errors_.messages.size(), 1);
}

// Only the ASCII letters a ... z change. Bytes above 0x7F, and the trail byte after a Shift-JIS
// lead byte, stay as they are.
TEST(BookText, UpperCasesAsciiLettersOnly) {
    EXPECT_EQ(UpperCaseAscii("a,bgml.wav"), "A,BGML.WAV");
    // "ツ" (0x83 0x63) and half-width "ｱ" (0xB1) stay as they are.
    EXPECT_EQ(UpperCaseAscii("\x83\x63x\xB1y"), "\x83\x63X\xB1Y");
    // A lead byte at the very end, with no trail byte after it, is kept unchanged.
    EXPECT_EQ(UpperCaseAscii("end\x83"), "END\x83");
}

}  // namespace

}  // namespace miramu
