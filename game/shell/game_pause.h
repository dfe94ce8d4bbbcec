#pragma once

namespace zorban {

// Mended: the player can pause play (P, Pause, a pad's Start button). A paused game runs
// no frame, so nothing of it reaches a recording; the field stays as it was under a
// "PAUSE" mark and every sound waits where it is. The title and the selects have no pause.
class GamePause {
  public:
    // Pauses play, or resumes it; elsewhere nothing happens.
    void Toggle();
    bool Paused() const { return paused_; }
    // Shows the paused field again (the window came back).
    void Reshow() const;

  private:
    bool paused_ = false;
};

}  // namespace zorban
