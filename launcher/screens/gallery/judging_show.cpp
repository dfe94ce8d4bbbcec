#include "screens/gallery/judging_show.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "controls/gif_animation.h"
#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/animation_pace.h"
#include "form/form_timers.h"
#include "form/main_form.h"
#include "platform/data_error.h"
#include "platform/error_boundary.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/gallery_page.h"
#include "screens/gallery/launcher_random.h"

namespace miramu {

namespace {

constexpr int kBlinkIntervalMs = 50;
constexpr int kSpinIntervalMs = 50;
constexpr int kLastStep = 9;
constexpr int kHighScore = 8;
constexpr int kDrumStopFrames = 20;
constexpr int kCoverFoldFrames = 14;
constexpr int kBlinkColumns[] = {3, 2};  // by blink phase

}  // namespace

JudgingShow::JudgingShow(TForm1& form, GalleryItem& item, GalleryPage& page,
                         const StepDurations& durations)
    : form_(form), item_(item), page_(page), durations_(durations) {
    form_.SetScreenAction(kScreenJudgingShow, [this] { Start(); });
    form_.SetTimerSlot(kJudgingStepTimer, [this] { T4Timer(); });
    form_.SetTimerSlot(kBlinkTimer, [this] { T5Timer(); });
    form_.SetTimerSlot(kJudgingSpinTimer, [this] { T6Timer(); });
    form_.Router.Set(CompletionRow::DrumRoll,
                     {[this] {
                          const QString& folder = item_.state.folder;
                          return folder.isEmpty() ? QString() : folder + GallerySoundFile(3);
                      },
                      [this] { form_.ReplayFromStart(); }});
}

int JudgingShow::FaceColumn(int score) {
    if (score <= 3) return 0;
    return score <= 7 ? 1 : 2;
}

int JudgingShow::Score(int row) const {
    const GalleryState& gallery = item_.state;
    const std::vector<int>& scores = gallery.scores[static_cast<std::size_t>(row - 1)];
    const std::size_t entry = static_cast<std::size_t>(gallery.current);
    if (entry >= scores.size()) return 1;
    // Mended: a score outside 1 ... 10 has no drum cell or face; it is brought into range.
    return std::clamp(scores[entry], 1, 10);
}

bool JudgingShow::Blinks(int row) const {
    return Score(row) >= kHighScore;
}

void JudgingShow::Start() {
    const GalleryState& gallery = item_.state;
    if (gallery.current < 1 || gallery.current > gallery.E) return;
    for (TTechPanel* button : {page_.ILLBt1, page_.ILLBt2, page_.ILLBtMenu, page_.ILLBtExit,
                               page_.ILLStart, page_.ILLView})
        button->setEnabled(false);
    item_.ILLAnime->SetAnimate(true);
    step_ = 1;
    highCount_ = 0;
    for (int r = 1; r <= GalleryPage::kRows; ++r) {
        if (Blinks(r)) ++highCount_;
    }
    StartStepTimer(1);
    page_.ShowAnimation(2);
    PlayStepSound(GallerySoundFile(1));
}

// Mended: a show without a score of 8 or more runs with the durations and the ending of one.
// A duration of 0 or less runs the next step at the next pass of the event loop; one longer
// than kLongestStepMs is cut to it, since the show holds every way out disabled meanwhile.
void JudgingShow::StartStepTimer(int step) {
    const int column = std::max(highCount_, 1) - 1;
    const int ms = durations_[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(column)];
    form_.T[kJudgingStepTimer]->start(std::clamp(ms, 0, kLongestStepMs));
}

void JudgingShow::T4Timer() {
    form_.T[kJudgingStepTimer]->stop();
    if (step_ < 1 || step_ >= kLastStep) return;
    ++step_;
    RunStep();
}

// Mended: each step starts T4 before its sound, and a sound that cannot be played is
// reported once while the step goes on, so a missing file never stops the show half way;
// the last step enables the ways out before its music.
void JudgingShow::RunStep() {
    const int k = std::max(highCount_, 1);
    switch (step_) {
        case 2:
            page_.ShowAnimation(3);
            StartStepTimer(2);
            PlayStepSound(GallerySoundFile(2));
            break;
        case 3:
            firstSpinningRow_ = 1;
            form_.T[kJudgingSpinTimer]->start(kSpinIntervalMs);
            StartStepTimer(3);
            PlayStepSound(GallerySoundFile(3));
            break;
        case 4:
            StartStepTimer(4);
            PlayStepSound(GallerySoundFile(4));
            StopDrum(1);
            break;
        case 5:
        case 6:
            StartStepTimer(step_);
            ReplayStepSound();
            StopDrum(step_ - 3);
            break;
        case 7:
            form_.T[kJudgingSpinTimer]->stop();
            page_.ShowAnimation(k + 3);
            StartStepTimer(7);
            PlayStepSound(GallerySoundFile(k + 4));
            break;
        case 8:
            page_.ShowAnimation(k + 6);
            form_.T[kBlinkTimer]->start(kBlinkIntervalMs);
            StartStepTimer(8);
            PlayStepSound(GallerySoundFile(k + 7));
            break;
        default:
            EnableWaysOut();
            form_.PlayFile(GalleryMusicPath(item_.state.folder));
            break;
    }
}

void JudgingShow::PlayStepSound(const QString& name) {
    try {
        form_.PlayFile(item_.state.folder + name);
    } catch (const DataError& error) {
        ReportError(error.Message());
    }
}

// The stop sound again from its start, without closing it; nothing when it never opened.
void JudgingShow::ReplayStepSound() {
    form_.ReplayFromStart();
}

void JudgingShow::EnableWaysOut() {
    page_.ILLBt1->setEnabled(item_.state.current != 1);
    for (TTechPanel* button : {page_.ILLBt2, page_.ILLBtMenu, page_.ILLBtExit, page_.ILLView})
        button->setEnabled(true);
}

void JudgingShow::T6Timer() {
    for (int r = firstSpinningRow_; r <= GalleryPage::kRows; ++r) {
        const int cell = LauncherRandom(10);
        page_.DrawDrum(r, kGalleryDrumCell * cell);
        page_.DrawFace(r, FaceColumn(cell + 1));
    }
}

// The drum slows onto the score in 2-pixel steps, the judge's face shows, and the comment
// cover folds up to reveal the comment. Each frame lets pending events through and is paced
// to the display, so other timers run in between and a person sees it move.
void JudgingShow::StopDrum(int row) {
    if (row == GalleryPage::kRows) form_.T[kJudgingSpinTimer]->stop();
    // Mended: a box (a missing sound) is a nested event loop in which later steps stop their
    // drums first; the spinning rows only ever shrink, so a drum already at rest stays there.
    firstSpinningRow_ = std::max(firstSpinningRow_, row + 1);
    const int score = Score(row);
    for (int f = 1; f <= kDrumStopFrames; ++f) {
        page_.DrawDrum(row, kGalleryDrumCell * (score - 1) + 2 * f + 1);
        PaceAnimationFrame();
    }
    page_.DrawFace(row, FaceColumn(score));
    const std::size_t judge = static_cast<std::size_t>(row - 1);
    QString comment = item_.state.comments[judge].at(static_cast<std::size_t>(item_.state.current));
    page_.ILLText[row]->setText(comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QImage& cover = item_.EX->Picture().Image();
    const QPoint at = GalleryCommentAt(row);
    const QSize box = kGalleryCommentBox;
    for (int h = kCoverFoldFrames; h >= 1; --h) {
        page_.Draw([&](QPainter& painter) {
            painter.drawImage(QRect(at, QSize(box.width(), 4 * h)), cover);
            painter.fillRect(QRect(at + QPoint(0, 4 * h), QSize(box.width(), box.height() - 4 * h)),
                             Qt::black);
        });
        PaceAnimationFrame();
    }
    page_.Draw([&](QPainter& painter) { painter.fillRect(QRect(at, box), Qt::black); });
    page_.TPText[row]->show();
}

void JudgingShow::T5Timer() {
    blinkPhase_ = 1 - blinkPhase_;
    for (int r = 1; r <= GalleryPage::kRows; ++r) {
        if (Blinks(r)) page_.DrawFace(r, kBlinkColumns[blinkPhase_]);
    }
}

}  // namespace miramu
