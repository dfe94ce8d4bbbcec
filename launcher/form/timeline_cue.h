#pragma once

#include <cstdint>

class QTimer;

namespace miramu {

class TForm1;

// An early tick of a timeline's form timer (the title's, the timed show's, the music
// player's), fired when the sound reaches the next line's time, so a picture changes within
// a display frame of its time instead of at the next regular tick. The regular tick stays
// and governs: a stall or a seek still lands on the right line at the next one, and the cue
// runs the tick only while its timer runs, so a screen that stopped its timer is never
// ticked by a cue left armed.
//
// Mended: the timelines changed their pictures only on their regular ticks, up to 100 ms
// (the music's 300 ms) after the line's time.
class TimelineCue {
  public:
    TimelineCue(TForm1& form, int timer);

    // Runs the tick at the next pass of the event loop: when the timeline starts, so that
    // its first line is taken up before the first regular tick.
    void Soon();
    // Runs the tick when the sound, now at `positionMs`, reaches `nextMs`; disarmed when
    // there is no next line (-1) or it is not ahead.
    void Arm(std::int64_t nextMs, std::int64_t positionMs);

  private:
    void Fire();

    TForm1& form_;
    int timer_;
    QTimer* cue_;
};

}  // namespace miramu
