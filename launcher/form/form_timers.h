#pragma once

namespace miramu {

// The form's timers T[0] .. T[TForm1::kTimerCount - 1] by use. A number may serve several
// screens: they run one at a time, and a change of screen stops the timers it leaves.
enum FormTimer : int {
    kWatchdogTimer = 0,  // the menu's watchdog, running from start to end
    kTitleSlideTimer = 1,
    kCaptionTimer = 2,  // the caption scroll of the menu and the content screens
    kMenuShowTimer = 3,
    kShowSlideTimer = 3,
    kJudgingStepTimer = 4,
    kBlinkTimer = 5,  // the gallery's face blinking, which every tagged button stops
    kJudgingSpinTimer = 6,
    kFirstScreenTimer = 7,  // from here on, the finale's and the music player's timers
    kConfettiTimer = 7,
    kShuffleTimer = 8,
    kShowBlinkTimer = 9,
    kMusicSlideTimer = 10,
    kColonTimer = 11,
    kMusicCaptionTimer = 12,
    kAnimationTimer = 13,
};

}  // namespace miramu
