#pragma once

#include "data/gallery_reader.h"

namespace miramu {

struct GalleryItem;
class GalleryPage;
class TForm1;

// The judging show of the shown entry (code 500) on the gallery page: nine timed steps
// (T4) of animations and sounds in which the three drums spin (T6), stop one after another
// on the judges' scores with the judge's face, and fold away the comment covers; the
// ending depends on how many judges gave 8 or more, whose faces then blink (T5). Every way
// out is disabled until the last step.
class JudgingShow {
  public:
    JudgingShow(TForm1& form, GalleryItem& item, GalleryPage& page, const StepDurations& durations);

    // The face kind of a score: 0 for 1-3, 1 for 4-7, 2 for 8-10.
    static int FaceColumn(int score);

  private:
    void Start();
    void T4Timer();
    void T5Timer();
    void T6Timer();
    void RunStep();
    // T4 with the duration of `step` for the high count.
    void StartStepTimer(int step);
    void StopDrum(int row);
    void PlayStepSound(const QString& name);
    void ReplayStepSound();
    void EnableWaysOut();
    // The entry's score of judge `row`, brought into 1 ... 10 for the drum and the face.
    int Score(int row) const;
    bool Blinks(int row) const;

    TForm1& form_;
    GalleryItem& item_;
    GalleryPage& page_;
    const StepDurations& durations_;
    int step_ = 0;
    int highCount_ = 0;
    int firstSpinningRow_ = 1;
    int blinkPhase_ = 0;  // kept from one show to the next
};

}  // namespace miramu
