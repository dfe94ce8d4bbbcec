// The judging show: its nine timed steps, the drums, the faces, the comments and the
// blinking, with the player on the virtual clock and the timers' ticks run by hand.

#include <gtest/gtest.h>

#include <QTimer>

#include "controls/gif_animation.h"
#include "form/form_timers.h"
#include "gallery_test_support.h"
#include "screens/gallery/judging_show.h"

namespace miramu {

namespace {

constexpr int kRowTops[] = {202, 261, 320};
const char* const kWaysOut[] = {"ILLBt1", "ILLBt2", "ILLBtMenu", "ILLBtExit", "ILLView"};

// Step s lasts 50000 + 100 s + k ms with high count k: long enough that no real timer fires
// while a test runs, short enough to be kept as written, and each duration tells its step
// and column.
int Duration(int step, int k) {
    return 50000 + 100 * step + k;
}

int ScoreOf(const Scores& scores, int row) {
    const int all[] = {scores.s1, scores.s2, scores.s3};
    return all[row - 1];
}

class ShowTest : public GalleryTest {
  protected:
    // `firstDurations` replace the lines of the first steps.
    LauncherForm& OpenShow(const std::vector<Scores>& entries, bool withStopSound = true,
                           const QByteArray& firstDurations = {}) {
        WriteGallery(entries);
        QByteArray durations = firstDurations;
        for (int step = 1 + static_cast<int>(firstDurations.count('\n')); step <= 8; ++step) {
            durations += QByteArray::number(Duration(step, 1)) + ',' +
                         QByteArray::number(Duration(step, 2)) + ',' +
                         QByteArray::number(Duration(step, 3)) + "\r\n";
        }
        WriteText("1/AniInf.dat", durations);
        LauncherForm& form = ShowForm();
        clock_->AddFile(Data("1/ABGM.WAV"), kGalleryMusicMs);
        clock_->AddFile(Data("1/Ani1.wav"), 3000);
        for (int n = 2; n <= 10; ++n) {
            if (n == 4 && !withStopSound) continue;
            clock_->AddFile(Data(QStringLiteral("1/Ani%1.WAV").arg(n)), 2000);
        }
        form.CurrentItem = 1;
        RunGuarded([&] { form.ReadItem(1); });
        form.ShowScreen(kScreenGallery);
        return form;
    }

    void NextStep() { form_->RunTimer(kJudgingStepTimer); }
    QString Animation() { return form_->Gallery().ILLAnime->FileName(); }
    QString Sound() { return form_->MP->FileName(); }
    int StepInterval() { return form_->T[kJudgingStepTimer]->interval(); }
    bool AnyWayOutEnabled() {
        for (const char* name : kWaysOut) {
            if (Panel(name)->isEnabled()) return true;
        }
        return Panel("ILLStart")->isEnabled();
    }
    QRgb Face(int row) { return PagePixel({256 + 5, kRowTops[row - 1] + 5}); }
    QRgb Drum(int row, int dy = 0) { return PagePixel({320 + 5, kRowTops[row - 1] + 7 + dy}); }
};

TEST_F(ShowTest, RunsTheNineStepsWithTheEndingOfTheHighCount) {
    struct Case {
        Scores scores;
        int k;
        bool blinks[3];
    };
    const Case cases[] = {
        {{9, 3, 5}, 1, {true, false, false}},
        {{9, 3, 8}, 2, {true, false, true}},
        {{8, 10, 9}, 3, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        form_.reset();
        errors_.messages.clear();
        LauncherForm& form = OpenShow({{1, 1, 1}, c.scores});
        form.ShowScreen(kScreenGalleryNext);
        form.ShowScreen(kScreenJudgingShow);
        EXPECT_FALSE(AnyWayOutEnabled());
        EXPECT_EQ(StepInterval(), Duration(1, c.k));
        EXPECT_EQ(Animation(), Data("1/Ani2.DAT"));
        EXPECT_EQ(Sound(), Data("1/Ani1.wav"));
        EXPECT_TRUE(form.Gallery().ILLAnime->Animate());

        struct Step {
            QString animation;
            QString sound;
        };
        const QString drumRoll = Data("1/Ani3.WAV");
        const Step steps[] = {
            {Data("1/Ani3.DAT"), Data("1/Ani2.WAV")},
            {Data("1/Ani3.DAT"), drumRoll},
            {Data("1/Ani3.DAT"), Data("1/Ani4.WAV")},
            {Data("1/Ani3.DAT"), Data("1/Ani4.WAV")},
            {Data("1/Ani3.DAT"), Data("1/Ani4.WAV")},
            {Data(QStringLiteral("1/Ani%1.DAT").arg(c.k + 3)),
             Data(QStringLiteral("1/Ani%1.WAV").arg(c.k + 4))},
            {Data(QStringLiteral("1/Ani%1.DAT").arg(c.k + 6)),
             Data(QStringLiteral("1/Ani%1.WAV").arg(c.k + 7))},
        };
        for (int step = 2; step <= 8; ++step) {
            SCOPED_TRACE(step);
            const std::int64_t before = form.MP->Position();
            NextStep();
            EXPECT_EQ(Animation(), steps[step - 2].animation);
            EXPECT_EQ(Sound(), steps[step - 2].sound);
            EXPECT_EQ(StepInterval(), Duration(step, c.k));
            EXPECT_TRUE(form.T[kJudgingStepTimer]->isActive());
            EXPECT_EQ(form.T[kJudgingSpinTimer]->isActive(), step == 3 || step == 4 || step == 5);
            EXPECT_EQ(form.T[kBlinkTimer]->isActive(), step == 8);
            EXPECT_FALSE(AnyWayOutEnabled());
            if (step == 3) {
                // The drum roll loops through its router row until it is replaced.
                Advance(2000);
                EXPECT_EQ(Sound(), drumRoll);
                EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
            }
            if (step == 5 || step == 6) {
                EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
                EXPECT_EQ(form.MP->Position(), 0) << "from " << before;
            }
            Advance(500);
        }
        EXPECT_EQ(form.T[kBlinkTimer]->interval(), 50);
        QRgb previous[3] = {};
        for (int tick = 0; tick < 2; ++tick) {
            form.RunTimer(kBlinkTimer);
            for (int r = 1; r <= 3; ++r) {
                SCOPED_TRACE(r);
                const QRgb face = Face(r);
                if (c.blinks[r - 1]) {
                    EXPECT_TRUE(face == Rgb(KaoColour(2, r - 1)) ||
                                face == Rgb(KaoColour(3, r - 1)));
                    EXPECT_NE(face, previous[r - 1]) << "columns 2 and 3 alternate";
                } else {
                    EXPECT_EQ(face,
                              Rgb(KaoColour(JudgingShow::FaceColumn(ScoreOf(c.scores, r)), r - 1)));
                }
                previous[r - 1] = face;
            }
        }
        NextStep();
        EXPECT_EQ(Sound(), Data("1/ABGM.WAV"));
        EXPECT_FALSE(form.T[kJudgingStepTimer]->isActive());
        for (const char* name : kWaysOut)
            EXPECT_TRUE(Panel(name)->isEnabled()) << name;
        EXPECT_FALSE(Panel("ILLStart")->isEnabled());
        EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();

        // Blinking goes on until the next entry is shown, which enables the start again.
        EXPECT_TRUE(form.T[kBlinkTimer]->isActive());
        form.ShowScreen(kScreenGalleryPrevious);
        EXPECT_FALSE(form.T[kBlinkTimer]->isActive());
        EXPECT_TRUE(Panel("ILLStart")->isEnabled());
    }
}

// The drums stop on the scores (10 rests on the strip's window at y = 410), each with its
// judge's face and comment; scores outside 1 ... 10 are brought into range.
TEST_F(ShowTest, TheDrumsComeToRestOnTheScores) {
    LauncherForm& form = OpenShow({{10, 4, 0}});
    form.ShowScreen(kScreenJudgingShow);
    NextStep();
    NextStep();
    form.RunTimer(kJudgingSpinTimer);
    for (int r = 1; r <= 3; ++r) {
        const QRgb drum = Drum(r);
        bool aCell = false;
        for (int cell = 0; cell <= 9; ++cell)
            aCell = aCell || drum == Rgb(DrumColour(cell));
        EXPECT_TRUE(aCell) << "row " << r << " spins";
    }
    struct Case {
        int row;
        int cell;  // where the drum rests
        int face;
    };
    const Case cases[] = {{1, 10, 2}, {2, 4, 1}, {3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        NextStep();
        EXPECT_EQ(Drum(c.row), Rgb(DrumColour(c.cell)));
        EXPECT_EQ(Drum(c.row, 40), Rgb(DrumColour(c.cell)));
        EXPECT_EQ(Face(c.row), Rgb(KaoColour(c.face, c.row - 1)));
        const auto* panel = form.findChild<QWidget*>(QStringLiteral("TPText%1").arg(c.row));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->findChild<QLabel*>()->text(), QStringLiteral("c%1-1\n").arg(c.row));
        EXPECT_EQ(PagePixel({368, kRowTops[c.row - 1] + 55}), Rgb(Qt::black)) << "cover folded";
        if (c.row < 3) {
            EXPECT_EQ(PagePixel({368, kRowTops[c.row] + 55}), Rgb(kCommentCoverColour));
        }
    }
    EXPECT_FALSE(form.T[kJudgingSpinTimer]->isActive());
}

TEST_F(ShowTest, AMissingStopSoundIsReportedOnceAndTheShowEnds) {
    LauncherForm& form = OpenShow({{9, 3, 8}}, false);
    form.ShowScreen(kScreenJudgingShow);
    for (int step = 2; step <= 9; ++step)
        NextStep();
    EXPECT_EQ(errors_.messages.size(), 1) << errors_.messages.join('\n').toStdString();
    EXPECT_TRUE(errors_.messages.value(0).contains("Ani4.WAV"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("TPText%1").arg(r))->isVisible());
    EXPECT_EQ(Sound(), Data("1/ABGM.WAV"));
    EXPECT_FALSE(Panel("ILLBt1")->isEnabled()) << "entry 1";
    for (const char* name : {"ILLBt2", "ILLBtMenu", "ILLBtExit", "ILLView"})
        EXPECT_TRUE(Panel(name)->isEnabled()) << name;
}

// A box is a nested event loop: the next step may stop its drum while the box of the step
// before is still open. The drum stopped first must not start spinning again afterwards.
TEST_F(ShowTest, ADrumStoppedWhileABoxIsOpenStaysOnItsScore) {
    LauncherForm& form = OpenShow({{9, 3, 8}}, false);
    form.ShowScreen(kScreenJudgingShow);
    NextStep();
    NextStep();
    bool inBox = false;
    const ErrorPresenter recorder = SetErrorPresenter([&](const QString& message) {
        errors_.messages << message;
        if (inBox) return;
        inBox = true;
        NextStep();  // step 5 fires while the box of step 4 is open: drum 2 stops
    });
    NextStep();
    SetErrorPresenter(recorder);
    for (int tick = 0; tick < 5; ++tick)
        form.RunTimer(kJudgingSpinTimer);
    EXPECT_EQ(Drum(1), Rgb(DrumColour(9)));
    EXPECT_EQ(Drum(2), Rgb(DrumColour(3))) << "drum 2 spun again after the box";
    EXPECT_EQ(errors_.messages.size(), 1);
}

// No score of 8 or more: the durations and the ending of one; a duration of 0 or less runs
// the next step at the next pass of the event loop.
TEST_F(ShowTest, WithoutAHighScoreTheShowEndsAsForOne) {
    LauncherForm& form = OpenShow({{3, 5, 7}});
    form.ShowScreen(kScreenJudgingShow);
    EXPECT_EQ(StepInterval(), Duration(1, 1));
    for (int step = 2; step <= 7; ++step)
        NextStep();
    EXPECT_EQ(Animation(), Data("1/Ani4.DAT"));
    EXPECT_EQ(Sound(), Data("1/Ani5.WAV"));
    EXPECT_EQ(StepInterval(), Duration(7, 1));
    NextStep();
    EXPECT_EQ(Animation(), Data("1/Ani7.DAT"));
    EXPECT_EQ(Sound(), Data("1/Ani8.WAV"));
    form.RunTimer(kBlinkTimer);
    for (int r = 1; r <= 3; ++r)
        EXPECT_NE(Face(r), Rgb(KaoColour(2, r - 1))) << "nobody blinks";
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// The quit question answered "No" leaves the page as it ran: the animation box and the
// faces' blinking go on from where they were.
TEST_F(ShowTest, AfterNoToTheQuitQuestionTheAnimationAndTheBlinkingGoOn) {
    LauncherForm& form = OpenShow({{9, 3, 8}});
    form.ShowScreen(kScreenJudgingShow);
    for (int step = 2; step <= 9; ++step)
        NextStep();
    const QString animation = Animation();
    ASSERT_TRUE(form.Gallery().ILLAnime->Animate());
    ASSERT_TRUE(form.T[kBlinkTimer]->isActive());
    const AnsweredQuestions stay(false);
    Click(Panel("ILLBtExit"));
    ASSERT_EQ(stay.asked.size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Gallery().ILLAnime->Animate());
    EXPECT_EQ(Animation(), animation);
    EXPECT_TRUE(form.T[kBlinkTimer]->isActive());
    form.RunTimer(kBlinkTimer);
    const QRgb before = Face(1);
    form.RunTimer(kBlinkTimer);
    EXPECT_NE(Face(1), before) << "judge 1 blinks on";
}

TEST_F(ShowTest, AStepOfNoDurationFollowsAtTheNextPass) {
    LauncherForm& form = OpenShow({{9, 3, 8}}, true, "0,0,0\r\n-5,-5,-5\r\n");
    form.ShowScreen(kScreenJudgingShow);
    for (int pass = 0; pass < 20 && Sound() != Data("1/Ani3.WAV"); ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(Sound(), Data("1/Ani3.WAV")) << "steps 2 and 3 ran";
    EXPECT_EQ(StepInterval(), Duration(3, 2));
}

// The show holds every way out disabled while a step lasts; a step of 24 days is cut to a
// minute.
TEST_F(ShowTest, AStepLongerThanAMinuteIsCutToOne) {
    LauncherForm& form = OpenShow({{9, 3, 8}}, true, "2147483647,2147483647,2147483647\r\n");
    form.ShowScreen(kScreenJudgingShow);
    EXPECT_EQ(StepInterval(), 60000);
    EXPECT_FALSE(AnyWayOutEnabled());
    NextStep();
    EXPECT_EQ(StepInterval(), Duration(2, 2));
}

}  // namespace

}  // namespace miramu
