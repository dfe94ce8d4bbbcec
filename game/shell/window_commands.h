#pragma once

#include <string>

#include "base/run_options.h"
#include "platform/events.h"
#include "platform/screenshot.h"

namespace zorban {

// The port's own keys around the game (full screen, screenshots, volume) and the settings
// file that remembers the display, binds the keys and sets the volumes. None of it touches
// the play state.
class WindowCommands {
  public:
    // Reads the settings file: warnings go to stderr, its keys are bound, and its display
    // and sound values fill in what the switches leave open.
    void ApplySettings(RunOptions& options);
    // Sets the volumes of `options` (full where unset) on the loaded sounds.
    void ApplyVolumes(const RunOptions& options);
    // Full screen on or off, a screenshot, or a volume step; other commands are not the
    // window's.
    void Handle(platform::Command command);

    // Mended: - and + step the music and the effects by this much, and the window's title
    // shows their levels for a while.
    static constexpr int kVolumeStep = 10;
    static constexpr uint32_t kVolumeNoticeMs = 2000;
    int MusicVolume() const { return musicVolume_; }
    int EffectsVolume() const { return effectsVolume_; }
    // At quit: a window the player resized is remembered at its new scale.
    void RememberResizedWindow();

  private:
    void RememberDisplay();
    void StepVolume(int step);

    std::string settingsPath_;
    int openedScale_ = 0;
    int musicVolume_ = 100, effectsVolume_ = 100;
    platform::ScreenshotWriter screenshots_;
};

}  // namespace zorban
