#pragma once

#include <string>

#include "base/run_options.h"
#include "platform/events.h"
#include "platform/screenshot.h"

namespace zorban {

// The port's own keys around the game (full screen, screenshots) and the settings file
// that remembers the display and binds the keys. None of it touches the play state.
class WindowCommands {
  public:
    // Reads the settings file: warnings go to stderr, its keys are bound, and its display
    // values fill in what the switches leave open.
    void ApplySettings(RunOptions& options);
    // Full screen on or off, or a screenshot; other commands are not the window's.
    void Handle(platform::Command command);
    // At quit: a window the player resized is remembered at its new scale.
    void RememberResizedWindow();

  private:
    void RememberDisplay();

    std::string settingsPath_;
    int openedScale_ = 0;
    platform::ScreenshotWriter screenshots_;
};

}  // namespace zorban
