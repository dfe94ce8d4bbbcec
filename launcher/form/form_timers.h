#pragma once

namespace miramu {

// The form's timers T[0] .. T[TForm1::kTimerCount - 1], one per use, each run by one screen.
// One rule for all of them: every screen change but the quit question stops every timer,
// save two that a change leaves running:
//  - the watchdog T0, which runs from the start to the end;
//  - the menu's caption scroll T2: the program starter, and a menu choice without a
//    screen, leave the menu on screen with its caption scrolling. Each screen that covers
//    the menu stops T2 when it opens.
// A screen starts its timers in its own actions and never needs one of another screen.
enum FormTimer : int {
    kWatchdogTimer = 0,
    kTitleSlideTimer = 1,
    kCaptionTimer = 2,
    kShowSlideTimer = 3,
    kJudgingStepTimer = 4,
    kBlinkTimer = 5,  // the judging show's face blinking
    kJudgingSpinTimer = 6,
    kConfettiTimer = 7,
    kShuffleTimer = 8,
    kShowBlinkTimer = 9,
    kMusicSlideTimer = 10,
    kColonTimer = 11,
    kMusicCaptionTimer = 12,
    kAnimationTimer = 13,
};

constexpr bool SurvivesScreenChange(int timer) {
    return timer == kWatchdogTimer || timer == kCaptionTimer;
}

}  // namespace miramu
