// The gallery page: reading the item's folder, the page's controls, showing an entry and
// stepping through the entries to the finale.

#include <gtest/gtest.h>

#include <QTimer>

#include "controls/gif_animation.h"
#include "form/form_timers.h"
#include "gallery_test_support.h"

namespace miramu {

namespace {

// Where the entry's first picture starts on the gallery page, and where the second picture starts.
// Row tops are 59 px apart (202, 261, 320), one per judge. Each row holds a face, a drum cover and
// a comment panel.
constexpr QPoint kPictureAt(15, 64);
constexpr QPoint kSecondPictureAt(15, 253);
constexpr int kRowTops[] = {202, 261, 320};

// Two entries with scores {9,3,8} and {10,1,4}. scores is indexed by judge and then by entry, and
// slot 0 of each judge holds 0. So scores[0] collects every entry's first score: {0, 9, 10}.
// comments[1][2] is judge 2's comment on entry 2, and its CRLF is kept. keptP and keptT have E + 1
// slots, one per entry plus slot 0.
TEST_F(GalleryTest, ReadingTheFolderFillsTheSharedState) {
    WriteGallery({{9, 3, 8}, {10, 1, 4}});
    LauncherForm& form = OpenGallery();
    const GalleryState& gallery = form.Gallery().state;
    EXPECT_TRUE(form.ItemLoaded[1]);
    EXPECT_EQ(gallery.folder, Data("1/"));
    EXPECT_EQ(gallery.E, 2);
    EXPECT_EQ(gallery.scores[0], (std::vector<int>{0, 9, 10}));
    EXPECT_EQ(gallery.scores[2], (std::vector<int>{0, 8, 4}));
    EXPECT_EQ(gallery.comments[1][2], QStringLiteral("c2-2\r\n"));
    EXPECT_EQ(gallery.chosenEntry, 1);
    ASSERT_EQ(gallery.keptP.size(), 3u);
    ASSERT_EQ(gallery.keptT.size(), 3u);
    EXPECT_EQ(gallery.keptP[1].pixel(0, 0), Rgb(EntryColour(1)));
    EXPECT_TRUE(gallery.keptP[2].isNull()) << "entry 2 was never shown";
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// Each broken file is reported once, and the gallery opens on what was read.
TEST_F(GalleryTest, ABrokenFolderStillOpensSafely) {
    // Each case overwrites one file of a three-entry gallery and gives the E and the error count
    // it expects. A bad number in entry 2 keeps entry 1 and raises one error. A short AniInf.dat
    // (two lines where eight were written) names itself and leaves E at 3. A Picture.dat shorter
    // than E raises no error.
    struct Case {
        const char* name;
        const char* file;
        QByteArray text;
        int E;
        int errors;
    };
    const Case cases[] = {
        {"a \"*\"-led comment line", "1/TYPEA.DAT", "9,9,9\r\n*a\r\n$\r\nb\r\n#\r\nc\r\n*\r\n", 1,
         0},
        {"no closing mark", "1/TYPEA.DAT", "9,9,9\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n8,8,8\r\nd\r\n",
         1, 0},
        {"no entries", "1/TYPEA.DAT", "// nothing yet\r\n", 0, 0},
        {"a bad number in entry 2", "1/TYPEA.DAT",
         "9,9,9\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n9,x,9\r\n*\r\n", 1, 1},
        {"short AniInf.dat", "1/AniInf.dat", "1,2,3\r\n1,2,3\r\n", 3, 1},
        {"Picture.dat shorter than E", "1/Picture.dat", "A1.JPG\r\n", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form and an empty error list for each case, so counts and state do not carry
        // over between cases.
        form_.reset();
        errors_.messages.clear();
        // The whole gallery is written first, and then only the one file under test is replaced.
        WriteGallery({{9, 3, 8}, {8, 8, 8}, {1, 10, 2}});
        WriteText(c.file, c.text);
        LauncherForm& form = OpenGallery();
        EXPECT_EQ(form.Gallery().state.E, c.E);
        EXPECT_EQ(errors_.messages.size(), c.errors) << errors_.messages.join('\n').toStdString();
        if (QString(c.name) == "short AniInf.dat") {
            EXPECT_TRUE(errors_.messages.value(0).contains(Data("1/AniInf.dat")));
        }
        EXPECT_TRUE(Page(TForm1::kPageGallery)->isVisible());
        // Next, start and view are enabled only when there is at least one entry. Menu and exit
        // stay enabled in every case.
        EXPECT_EQ(Panel("ILLBt2")->isEnabled(), c.E > 0);
        EXPECT_EQ(Panel("ILLStart")->isEnabled(), c.E > 0);
        EXPECT_EQ(Panel("ILLView")->isEnabled(), c.E > 0);
        EXPECT_TRUE(Panel("ILLBtMenu")->isEnabled());
        EXPECT_TRUE(Panel("ILLBtExit")->isEnabled());
        // Nothing indexes past the entries, whatever is dispatched.
        for (const int code : {kScreenGalleryNext, kScreenGalleryPrevious, kScreenViewer,
                               kScreenGalleryNext, kScreenGalleryNext, kScreenGalleryNext})
            RunGuarded([&] { form.ShowScreen(code); });
    }
}

// A file that fails shows its own box and costs only what it holds: the other files are
// still read, so the page has its faces, drums, covers and button faces and the show its
// durations.
TEST_F(GalleryTest, EachFileOfTheFolderIsReadOnItsOwn) {
    // An empty text removes the file instead of writing it. chosenEntry checks whether CP.DAT was
    // still read: the test writes "2" to it, and a broken CP.DAT leaves 0.
    struct Case {
        const char* name;
        const char* file;
        QByteArray text;  // empty: the file is missing
        int E;
        int firstStepMs;  // T4 at the start of the show of entry 1 (high count 3)
        int chosenEntry;
    };
    // Entry 1 is whole. Entry 2's score line "9,x,9" is not a number, so reading stops after entry
    // 1.
    const QByteArray brokenEntry2 = "9,9,9\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n9,x,9\r\n*\r\n";
    const Case cases[] = {
        {"a bad number in TYPEA.DAT", "1/TYPEA.DAT", brokenEntry2, 1, 3000, 2},
        {"no AniInf.dat", "1/AniInf.dat", {}, 3, 0, 2},
        {"no Picture.dat", "1/Picture.dat", {}, 3, 3000, 2},
        {"a bad number in CP.DAT", "1/CP.DAT", "x\r\n", 3, 3000, 0},
    };
    // With AniInf.dat lines of "1000,2000,3000", the first step lasts 3000 ms. Without AniInf.dat
    // there are no durations, so the step lasts 0 ms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form_.reset();
        errors_.messages.clear();
        WriteGallery({{9, 9, 9}, {8, 8, 8}, {1, 10, 2}});
        WriteText("1/CP.DAT", "2\r\n");
        if (c.text.isEmpty()) {
            QFile::remove(Data(c.file));
        } else {
            WriteText(c.file, c.text);
        }
        LauncherForm& form = OpenGallery();
        // Exactly one box per case, which shows that one failing file does not stop the others
        // from being read.
        ASSERT_EQ(errors_.messages.size(), 1) << errors_.messages.join('\n').toStdString();
        // The message may carry the full data path or only the bare file name.
        EXPECT_TRUE(errors_.messages[0].contains(Data(c.file)) ||
                    errors_.messages[0].contains(QFileInfo(c.file).fileName()))
            << errors_.messages[0].toStdString();
        EXPECT_EQ(form.Gallery().state.E, c.E);
        EXPECT_EQ(form.Gallery().state.chosenEntry, c.chosenEntry);
        // The start and view faces come from BTSTART.DAT and BTVIEW.DAT, which are read whatever
        // else failed.
        EXPECT_EQ(FaceOf("ILLStart"), Rgb(Qt::darkYellow));
        EXPECT_EQ(FaceOf("ILLView"), Rgb(Qt::darkCyan));
        if (c.E == 0) continue;
        // For each row, the test checks the column 1 face at x 256, the drum cover at x 320 (7 px
        // below the row top) and the comment cover at x 368.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(PagePixel({256, kRowTops[row]}), Rgb(KaoColour(1, row))) << row;
            EXPECT_EQ(PagePixel({320, kRowTops[row] + 7}), Rgb(kDrumCoverColour)) << row;
            EXPECT_EQ(PagePixel({368, kRowTops[row]}), Rgb(kCommentCoverColour)) << row;
        }
        // The show is started only to read the step timer's first interval. The timer is then
        // stopped so that it cannot fire into the next case.
        RunGuarded([&] { form.ShowScreen(kScreenJudgingShow); });
        EXPECT_EQ(form.T[kJudgingStepTimer]->interval(), c.firstStepMs);
        form.T[kJudgingStepTimer]->stop();
    }
}

// One entry, so the counter reads " 1/ 2". Each button's geometry and tag are checked as written
// in the case table.
TEST_F(GalleryTest, ThePageHoldsItsControlsAtTheirPlaces) {
    WriteGallery({{9, 3, 8}});
    OpenGallery();
    struct Case {
        const char* name;
        QRect geometry;
        int tag;
    };
    const Case cases[] = {
        {"ILLStart", {322, 173, 120, 40}, 500}, {"ILLView", {80, 228, 90, 30}, 600},
        {"ILLBt1", {259, 384, 58, 32}, 110},    {"ILLBt2", {386, 383, 58, 32}, 210},
        {"ILLBtMenu", {455, 384, 58, 32}, 5},   {"ILLBtExit", {525, 384, 58, 32}, 999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Panel(c.name)->geometry(), c.geometry) << c.name;
        EXPECT_EQ(Panel(c.name)->Tag(), c.tag) << c.name;
    }
    // The animation is read from the item's Ani1.DAT and animates.
    EXPECT_EQ(form_->Gallery().ILLAnime->geometry(), QRect(338, 35, 164, 123));
    EXPECT_EQ(form_->Gallery().ILLAnime->FileName(), Data("1/Ani1.DAT"));
    EXPECT_TRUE(form_->Gallery().ILLAnime->Animate());

    const auto* memo = form_->findChild<QPlainTextEdit*>("ILLMemo");
    ASSERT_NE(memo, nullptr);
    // The memo shows C1.DAT ("entry 1\r\nline 2\r\n") with its line ends turned into "\n" and no
    // trailing newline.
    EXPECT_EQ(memo->geometry(), QRect(60, 325, 172, 92));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("entry 1\nline 2"));

    const auto* counterPanel = form_->findChild<QWidget*>("TechPanel1");
    EXPECT_EQ(counterPanel->geometry(), QRect(320, 388, 60, 25));
    // The current entry and the count are each right-aligned to width 2. The count includes the
    // finale page, so one entry gives 2.
    EXPECT_EQ(Counter(), QStringLiteral(" 1/ 2"));
    // The three comment panels sit at the row tops with the same 215x56 size as the EX.DAT cover,
    // and they stay hidden while covered.
    for (int r = 1; r <= 3; ++r) {
        const auto* panel = form_->findChild<QWidget*>(QStringLiteral("TPText%1").arg(r));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(368, kRowTops[r - 1], 215, 56));
        EXPECT_FALSE(panel->isVisible());
        const auto* label = panel->findChild<QLabel*>(QStringLiteral("ILLText%1").arg(r));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(2, 2, 215, 56));
        EXPECT_FALSE(label->wordWrap());
    }
    // The gallery's own music replaces the menu's music.
    EXPECT_EQ(form_->MP->FileName(), Data("1/ABGM.WAV"));
    EXPECT_EQ(form_->MP->Mode(), MediaMode::Playing);
    EXPECT_FALSE(form_->T[2]->isActive()) << "the menu's caption strip stops";
}

// P1.DAT is 240x230 but is copied only 231 px wide, while T1.DAT (100x50) is drawn whole. Each
// face cell spans 56 px from its row top, so x 256..311. The drum cover spans 41 px, from row top
// + 7 to + 47 and x 320..360. The comment cover spans x 368..582 and 56 px down.
TEST_F(GalleryTest, AnEntryIsDrawnWithItsPicturesAndCoveredRows) {
    WriteGallery({{9, 3, 8}});
    OpenGallery();
    struct Case {
        QPoint at;
        QColor colour;
    };
    const Case cases[] = {
        {kPictureAt, EntryColour(1)},
        {kPictureAt + QPoint(230, 226), EntryColour(1)},  // the copy's last pixel
        {kPictureAt + QPoint(231, 100), kBaseColour},     // beyond the extent of 231
        {kSecondPictureAt + QPoint(99, 49), SecondColour(1)},
        {kSecondPictureAt + QPoint(100, 49), kBaseColour},  // a smaller picture, whole
        {{256, 202}, KaoColour(1, 0)},
        {{311, 261 + 55}, KaoColour(1, 1)},
        {{256, 320}, KaoColour(1, 2)},
        {{320, 209}, kDrumCoverColour},
        {{360, 320 + 47}, kDrumCoverColour},
        {{368, 261}, kCommentCoverColour},
        {{582, 320 + 55}, kCommentCoverColour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagePixel(c.at), Rgb(c.colour)) << c.at.x() << "," << c.at.y();
}

// Three entries make four pages. On entry 1 the previous button is disabled and wears face 4.
// Elsewhere it is enabled and wears face 3. Next, menu and exit keep faces 5, 2 and 1, and
// FaceColour(k) is k.DAT's colour.
TEST_F(GalleryTest, StepsThroughTheEntriesAndOnToTheFinale) {
    WriteGallery({{9, 3, 8}, {8, 8, 1}, {10, 10, 10}});
    LauncherForm& form = OpenGallery();
    int finales = 0;
    // The finale is replaced by a counter, so the test can see that it runs once without leaving
    // the gallery's state.
    form.SetScreenAction(kScreenFinale, [&] { ++finales; });
    struct Step {
        int code;  // 0: the state after opening
        const char* counter;
        bool previousEnabled;
        int previousFace;
        int entry;
    };
    const Step steps[] = {
        {0, " 1/ 4", false, 4, 1},
        {kScreenGalleryNext, " 2/ 4", true, 3, 2},
        {kScreenGalleryNext, " 3/ 4", true, 3, 3},
        {kScreenGalleryPrevious, " 2/ 4", true, 3, 2},
        {kScreenGalleryPrevious, " 1/ 4", false, 4, 1},
        {kScreenGalleryNext, " 2/ 4", true, 3, 2},
        {kScreenGalleryNext, " 3/ 4", true, 3, 3},
        {kScreenGalleryNext, " 3/ 4", true, 3, 3},  // on to the finale; the entry stays
    };
    // Each step checks that the shown picture and the kept second picture follow the current
    // entry. After the last Next, the entry stays 3 while the screen becomes the finale.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        if (step.code != 0) form.ShowScreen(step.code);
        EXPECT_EQ(Counter(), QString::fromLatin1(step.counter));
        EXPECT_EQ(Panel("ILLBt1")->isEnabled(), step.previousEnabled);
        EXPECT_EQ(FaceOf("ILLBt1"), Rgb(FaceColour(step.previousFace)));
        EXPECT_TRUE(Panel("ILLBt2")->isEnabled());
        EXPECT_EQ(FaceOf("ILLBt2"), Rgb(FaceColour(5)));
        EXPECT_EQ(FaceOf("ILLBtMenu"), Rgb(FaceColour(2)));
        EXPECT_EQ(FaceOf("ILLBtExit"), Rgb(FaceColour(1)));
        EXPECT_EQ(form.Gallery().state.current, step.entry);
        EXPECT_EQ(PagePixel(kPictureAt), Rgb(EntryColour(step.entry)));
        EXPECT_EQ(form.Gallery().state.keptT[step.entry].pixel(0, 0),
                  Rgb(SecondColour(step.entry)));
    }
    EXPECT_EQ(finales, 1);
    EXPECT_EQ(form.CurrentScreen, kScreenFinale);
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// With 12 entries, 11 Nexts reach entry 12 of 13 pages, shown as "12/13". In both cases the finale
// runs only on the Next after the last entry.
TEST_F(GalleryTest, TheCounterCountsTheFinaleAsTheLastPage) {
    struct Case {
        int entries;
        int steps;  // nexts after opening
        const char* counter;
    };
    const Case cases[] = {{1, 0, " 1/ 2"}, {12, 11, "12/13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        form_.reset();
        WriteGallery(std::vector<Scores>(static_cast<std::size_t>(c.entries), Scores{8, 1, 1}));
        LauncherForm& form = OpenGallery();
        int finales = 0;
        form.SetScreenAction(kScreenFinale, [&] { ++finales; });
        for (int k = 0; k < c.steps; ++k)
            form.ShowScreen(kScreenGalleryNext);
        EXPECT_EQ(Counter(), QString::fromLatin1(c.counter));
        EXPECT_EQ(finales, 0);
        form.ShowScreen(kScreenGalleryNext);
        EXPECT_EQ(finales, 1);
    }
}

// After exactly the length registered for ABGM.WAV, the same file is playing again from position
// 0.
TEST_F(GalleryTest, TheGalleryMusicLoops) {
    WriteGallery({{9, 3, 8}});
    LauncherForm& form = OpenGallery();
    Advance(kGalleryMusicMs);
    EXPECT_EQ(form.MP->FileName(), Data("1/ABGM.WAV"));
    EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
    EXPECT_EQ(form.MP->Position(), 0);
}

}  // namespace

}  // namespace miramu
