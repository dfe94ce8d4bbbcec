#pragma once

#include "data/timeline.h"

namespace miramu {

// Mended: the loops that run inside one timer tick (the drum stop, the cover fold, the reel)
// let pending events through between frames and then wait out the rest of a display frame,
// so that a person sees them move; unpaced, they end before a frame is shown. Tests set 0 ms.
inline constexpr int kDefaultAnimationFrameMs = kDisplayFrameMs;

// Processes pending events, then waits until `AnimationFrameMs()` / `stepsPerFrame` have
// passed since the previous call (still processing events), so the loop runs at the
// display's pace, or takes that many steps in each display frame.
void PaceAnimationFrame(int stepsPerFrame = 1);
int AnimationFrameMs();
void SetAnimationFrameMs(int ms);

}  // namespace miramu
