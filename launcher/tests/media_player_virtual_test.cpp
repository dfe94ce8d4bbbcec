// The media player's commands and completion notice, driven by the virtual clock.

#include "platform/media_player.h"
#include "platform/media_video_widget.h"
#include "platform/media_virtual_backend.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <string>
#include <vector>

namespace miramu {

namespace {

// The three files the virtual backend knows, by name, length in milliseconds and, for the film,
// picture size; kMusicMs is the length the end-of-file timings below are traced against.
const QString kMusic = QStringLiteral("DATA\\MENU\\MBGM.WAV");
const QString kClick = QStringLiteral("DATA\\CLICK.WAV");
const QString kFilm = QStringLiteral("DATA\\BOOK\\FILM.AVI");
constexpr std::int64_t kMusicMs = 10000;
const QSize kFilmSize(160, 120);

// Fixture: a MediaPlayer over a VirtualMediaBackend, with a spy that records each Completed signal
// so tests can count end-of-file notices.
class VirtualPlayerTest : public ::testing::Test {
  protected:
    // The raw backend_ pointer is taken before ownership moves into the player, so tests can still
    // add files and advance the clock; it stays valid only while player_ lives.
    VirtualPlayerTest() {
        auto backend = std::make_unique<VirtualMediaBackend>();
        backend_ = backend.get();
        backend_->AddFile(kMusic, kMusicMs);
        backend_->AddFile(kClick, 400);
        // The film is the only file given a picture size; the film tests expect 160 by 120
        // wherever the display rectangle leaves width or height at zero.
        backend_->AddFile(kFilm, 4000, kFilmSize);
        player_ = std::make_unique<MediaPlayer>(std::move(backend));
        // The spy is made after the player exists, since it connects to that player's Completed
        // signal.
        completions_ = std::make_unique<QSignalSpy>(player_.get(), &MediaPlayer::Completed);
    }

    // The name must be set before Open, which reads it; the failed-open test shows Open reports
    // the name it was given.
    void Open(const QString& name) {
        player_->SetFileName(name);
        player_->Open();
    }

    // Completion notices arrive through the event loop.
    qsizetype Completions() {
        // Without this pass a notice already queued would not yet be counted, and the count would
        // lag by one.
        QCoreApplication::processEvents();
        return completions_->count();
    }

    VirtualMediaBackend* backend_ = nullptr;
    std::unique_ptr<MediaPlayer> player_;
    std::unique_ptr<QSignalSpy> completions_;
};

// Traced: Play arms Notify; 4000 ms brings the position to 4000; a further 10000 would take it to
// 14000, but it stops at the length, 10000, with one notice; an extra second moves nothing.
TEST_F(VirtualPlayerTest, NaturalEndStopsAtTheLengthAndCompletesOnce) {
    Open(kMusic);
    EXPECT_FALSE(player_->Notify());
    player_->Play();
    EXPECT_TRUE(player_->Notify());
    backend_->Advance(4000);
    EXPECT_EQ(player_->Position(), 4000);
    EXPECT_EQ(Completions(), 0);

    backend_->Advance(kMusicMs);
    EXPECT_EQ(player_->Mode(), MediaMode::Stopped);
    EXPECT_EQ(player_->Position(), kMusicMs);
    EXPECT_EQ(Completions(), 1);
    backend_->Advance(1000);
    EXPECT_EQ(player_->Position(), kMusicMs);
    EXPECT_EQ(Completions(), 1);

    // Played again without a rewind: the end comes at once, as a fresh notice.
    player_->Play();
    EXPECT_EQ(player_->Position(), kMusicMs);
    EXPECT_EQ(Completions(), 2);
}

// Seek7000 lands inside the 10000 ms music, while -50 and 15000 test that seeks are clamped to the
// file's bounds.
enum class Command { Play, Pause, Rewind, Seek7000, SeekBeforeStart, SeekPastEnd, Close };

// One row of the command table: the starting mode, the commands run in order, and the mode and
// positions expected afterwards.
struct CommandCase {
    std::string label;
    MediaMode before;  // reached at position 3000, or closed
    std::vector<Command> commands;
    MediaMode after;
    std::int64_t position;       // right after the commands
    std::int64_t positionLater;  // after one more second
};

// Makes gtest print only the label for a failing case rather than the whole structure.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.label;
}

class VirtualPlayerCommandTest : public VirtualPlayerTest,
                                 public ::testing::WithParamInterface<CommandCase> {
  protected:
    // Closed is reached by never opening. Every other mode starts from playing the music for 3000
    // ms. Paused then pauses. Stopped seeks to 3000, because a seek stops playback without moving
    // the position.
    void Reach(MediaMode mode) {
        if (mode == MediaMode::Closed) return;
        Open(kMusic);
        player_->Play();
        backend_->Advance(3000);
        if (mode == MediaMode::Paused) player_->Pause();
        if (mode == MediaMode::Stopped) player_->Seek(3000);
    }

    void Run(Command command) {
        switch (command) {
            case Command::Play:
                player_->Play();
                break;
            case Command::Pause:
                player_->Pause();
                break;
            case Command::Rewind:
                player_->Rewind();
                break;
            case Command::Seek7000:
                player_->Seek(7000);
                break;
            case Command::SeekBeforeStart:
                player_->Seek(-50);
                break;
            case Command::SeekPastEnd:
                player_->Seek(kMusicMs + 5000);
                break;
            case Command::Close:
                player_->Close();
                break;
        }
    }
};

// The extra second of clock tells running from halted: a playing case moves by 1000, for example
// from 7000 to 8000 after Seek7000 then Play, while a stopped or paused one stays put. None of
// these cases should reach the end, so no notice may appear.
TEST_P(VirtualPlayerCommandTest, LeavesTheModeAndPositionExpected) {
    const CommandCase& c = GetParam();
    Reach(c.before);
    ASSERT_EQ(player_->Mode(), c.before);
    for (const Command command : c.commands)
        Run(command);
    EXPECT_EQ(player_->Mode(), c.after);
    EXPECT_EQ(player_->Position(), c.position);
    backend_->Advance(1000);
    EXPECT_EQ(player_->Position(), c.positionLater);
    EXPECT_EQ(Completions(), 0);
}

using C = Command;
using M = MediaMode;
// Each case is named by its label through the lambda, so a failure names the scenario.
INSTANTIATE_TEST_SUITE_P(
    Commands, VirtualPlayerCommandTest,
    ::testing::Values(
        CommandCase{"PlayWhenStopped", M::Stopped, {C::Play}, M::Playing, 3000, 4000},
        CommandCase{"PauseWhenStoppedDoesNothing", M::Stopped, {C::Pause}, M::Stopped, 3000, 3000},
        CommandCase{"PlayWhilePlayingGoesOn", M::Playing, {C::Play}, M::Playing, 3000, 4000},
        CommandCase{"PausePauses", M::Playing, {C::Pause}, M::Paused, 3000, 3000},
        CommandCase{"PauseResumes", M::Paused, {C::Pause}, M::Playing, 3000, 4000},
        CommandCase{"PlayResumes", M::Paused, {C::Play}, M::Playing, 3000, 4000},
        CommandCase{"RewindWhilePlayingStops", M::Playing, {C::Rewind}, M::Stopped, 0, 0},
        CommandCase{"RewindWhilePausedStops", M::Paused, {C::Rewind}, M::Stopped, 0, 0},
        CommandCase{
            "StopButtonRewindThenPause", M::Playing, {C::Rewind, C::Pause}, M::Stopped, 0, 0},
        CommandCase{"SeekWhilePlayingStops", M::Playing, {C::Seek7000}, M::Stopped, 7000, 7000},
        CommandCase{"SeekWhilePausedStops", M::Paused, {C::Seek7000}, M::Stopped, 7000, 7000},
        CommandCase{"PlayAfterSeekGoesOnFromThere",
                    M::Paused,
                    {C::Seek7000, C::Play},
                    M::Playing,
                    7000,
                    8000},
        CommandCase{
            "SeekBeforeTheStartTakesZero", M::Playing, {C::SeekBeforeStart}, M::Stopped, 0, 0},
        CommandCase{"SeekPastTheEndTakesTheLength",
                    M::Playing,
                    {C::SeekPastEnd},
                    M::Stopped,
                    kMusicMs,
                    kMusicMs},
        CommandCase{"CloseWhilePlaying", M::Playing, {C::Close}, M::Closed, 0, 0},
        CommandCase{"NothingPlaysWhenClosed",
                    M::Closed,
                    {C::Play, C::Pause, C::Seek7000},
                    M::Closed,
                    0,
                    0}),
    [](const auto& info) { return info.param.label; });

// An end that was reached before the latest command is not reported: by then the router
// would act on a file that has moved on.
TEST_F(VirtualPlayerTest, EndOvertakenByACommandIsNotReported) {
    // Advancing a full length from 0 reaches the end, but its notice waits in the event queue.
    // Rewind and Play before the queue runs drop it. Only the second, uninterrupted end counts.
    // Opening another file likewise drops the third.
    Open(kMusic);
    player_->Play();
    backend_->Advance(kMusicMs);  // the notice is on its way
    player_->Rewind();
    player_->Play();
    EXPECT_EQ(Completions(), 0);
    backend_->Advance(kMusicMs);
    EXPECT_EQ(Completions(), 1);

    player_->Rewind();
    player_->Play();
    backend_->Advance(kMusicMs);
    player_->SetFileName(kClick);
    player_->Open();
    EXPECT_EQ(Completions(), 1);
}

// A pause that the user gives in the instant the file ends is no new command: the end
// notice already on its way is still reported.
TEST_F(VirtualPlayerTest, APauseThatRacesTheEndKeepsTheNotice) {
    // Play and advance to the end, then Pause before the queued notice is delivered; the notice
    // still arrives, and the player stays stopped rather than paused.
    Open(kMusic);
    player_->Play();
    backend_->Advance(kMusicMs);  // the notice is on its way
    player_->Pause();
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(player_->Mode(), MediaMode::Stopped);
}

// A file without samples ends the moment it plays; played again at each end it would keep
// a loop spinning, so it plays once per open.
TEST_F(VirtualPlayerTest, AFileOfLengthZeroPlaysOncePerOpen) {
    // Zero length: Play ends at once with one notice. Rewinding and playing within the same open
    // gives no further notice and leaves the player stopped. Only a fresh Open allows one more.
    const QString empty = QStringLiteral("DATA\\EMPTY.WAV");
    backend_->AddFile(empty, 0);
    Open(empty);
    player_->Play();
    EXPECT_EQ(Completions(), 1);
    player_->Rewind();
    player_->Play();
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(player_->Mode(), MediaMode::Stopped);
    Open(empty);
    player_->Play();
    EXPECT_EQ(Completions(), 2);
}

// The name differs from kMusic in case and separators yet finds the 10000 ms music; both the
// player and the backend keep the spelling as set.
TEST_F(VirtualPlayerTest, OpenResolvesTheNameButKeepsItAsSet) {
    const QString asSet = QStringLiteral("data/menu/Mbgm.wav");
    Open(asSet);
    EXPECT_EQ(player_->FileName(), asSet);
    EXPECT_EQ(player_->Length(), kMusicMs);
    EXPECT_EQ(backend_->OpenFileName(), asSet);
}

// Opening the click while the music is at 3000 ms leaves the player stopped at 0 with the click's
// length of 400.
TEST_F(VirtualPlayerTest, OpeningAnotherFileStopsAtItsStart) {
    Open(kMusic);
    player_->Play();
    backend_->Advance(3000);
    Open(kClick);
    EXPECT_EQ(player_->Mode(), MediaMode::Stopped);
    EXPECT_EQ(player_->Position(), 0);
    EXPECT_EQ(player_->Length(), 400);
}

// Both a missing file and an empty name must throw a MediaError carrying that name. Each must
// leave the player closed with length 0, although music was playing before. ADD_FAILURE is reached
// only if Open returns normally.
TEST_F(VirtualPlayerTest, FailedOpenLeavesThePlayerClosedWithAnErrorNamingTheFile) {
    Open(kMusic);
    player_->Play();
    for (const QString& name : {QStringLiteral("DATA\\MENU\\NONE.WAV"), QString()}) {
        player_->SetFileName(name);
        try {
            player_->Open();
            ADD_FAILURE() << "no error for '" << name.toStdString() << "'";
        } catch (const MediaError& error) {
            EXPECT_EQ(error.FileName(), name);
        }
        EXPECT_EQ(player_->Mode(), MediaMode::Closed);
        EXPECT_EQ(player_->Length(), 0);
    }
}

// A requested display rectangle and the geometry the film widget is expected to take.
struct RectCase {
    std::string label;
    QRect requested;
    QRect shown;
};

void PrintTo(const RectCase& c, std::ostream* out) {
    *out << c.label;
}

class VirtualPlayerFilmTest : public VirtualPlayerTest,
                              public ::testing::WithParamInterface<RectCase> {};

// DisplayRect returns the request unchanged, zeros included, while the widget fills a zero width
// or height from the film's own size. For example, (5,6,0,50) shows as (5,6,160,50).
TEST_P(VirtualPlayerFilmTest, FilmAppearsInThePageAtTheDisplayRectangle) {
    QWidget page;
    player_->SetVideoWindow(&page);
    Open(kFilm);
    player_->SetDisplayRect(GetParam().requested);
    EXPECT_EQ(player_->DisplayRect(), GetParam().requested);
    player_->Play();
    MediaVideoWidget* film = player_->VideoWidget();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->parentWidget(), &page);
    EXPECT_TRUE(film->isVisibleTo(&page));
    EXPECT_EQ(film->geometry(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, VirtualPlayerFilmTest,
    ::testing::Values(RectCase{"OwnSizeAtAPlace", QRect(120, 40, 0, 0), QRect(120, 40, 160, 120)},
                      RectCase{"GivenSize", QRect(10, 20, 64, 48), QRect(10, 20, 64, 48)},
                      RectCase{"OwnWidthGivenHeight", QRect(5, 6, 0, 50), QRect(5, 6, 160, 50)},
                      RectCase{"OwnSizeAtTheCorner", QRect(0, 0, 0, 0), QRect(0, 0, 160, 120)}),
    [](const auto& info) { return info.param.label; });

// The same widget object is kept across opens. Reopening resets the rectangle to (0,0,0,0), so the
// geometry becomes the film's size at the corner. A new video window reparents the widget and
// keeps it visible. Opening a sound hides it, reopening the film shows it, and Close hides it
// again.
TEST_F(VirtualPlayerTest, FilmWidgetFollowsTheOpenFileAndTheVideoWindow) {
    QWidget book;
    QWidget title;
    player_->SetVideoWindow(&book);
    Open(kFilm);
    player_->SetDisplayRect(QRect(30, 30, 90, 60));
    MediaVideoWidget* film = player_->VideoWidget();
    ASSERT_NE(film, nullptr);

    // A new open starts again from the film's own size at the page's corner.
    Open(kFilm);
    EXPECT_EQ(player_->DisplayRect(), QRect(0, 0, 0, 0));
    EXPECT_EQ(film->geometry(), QRect(QPoint(0, 0), kFilmSize));

    player_->SetVideoWindow(&title);
    EXPECT_EQ(film->parentWidget(), &title);
    EXPECT_TRUE(film->isVisibleTo(&title));

    // A sound has no pictures: the film's rectangle goes away.
    player_->SetVideoWindow(&book);
    Open(kClick);
    EXPECT_TRUE(film->isHidden());

    Open(kFilm);
    EXPECT_FALSE(film->isHidden());
    player_->Close();
    EXPECT_TRUE(film->isHidden());
}

}  // namespace

}  // namespace miramu
