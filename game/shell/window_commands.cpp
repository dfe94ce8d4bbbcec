/*
 * Joins the settings file to the running window. ApplySettings comes first: it keeps the settings
 * path, lets the file fill the display, scale and volumes the switches left unset, binds the keys,
 * and notes the opened scale. ApplyVolumes then sets the starting volumes, which StepVolume moves
 * afterwards. A full-screen toggle, or a resized window at quit, writes the display back through
 * RememberDisplay.
 */
#include "shell/window_commands.h"

#include <algorithm>
#include <cstdio>

#include "engine/el_draw.h"
#include "engine/el_sound.h"
#include "platform/display.h"
#include "platform/key_bindings.h"
#include "platform/surface.h"
#include "shell/settings.h"

namespace zorban {

void WindowCommands::ApplySettings(RunOptions& options) {
    // An empty path skips the file, so the keys stay at their defaults and RememberDisplay never
    // writes.
    settingsPath_ = SettingsPath();
    if (!settingsPath_.empty()) {
        const SettingsReading reading = ReadSettingsFile(settingsPath_);
        for (const std::string& warning : reading.warnings)
            std::fprintf(stderr, "zorban: %s\n", warning.c_str());
        // Mended: the switches win over the file; the file over the full screen of old.
        if (!options.displayChosen && reading.settings.fullscreen)
            options.windowed = !*reading.settings.fullscreen;
        if (!options.scaleChosen && reading.settings.scale)
            options.windowScale = *reading.settings.scale;
        // The file's volume may itself be unset; ApplyVolumes then uses 100.
        if (!options.musicVolume) options.musicVolume = reading.settings.musicVolume;
        if (!options.effectsVolume) options.effectsVolume = reading.settings.effectsVolume;
        platform::SetKeyBindings(reading.settings.keys);
        platform::SetPauseBinding(reading.settings.pause);
    }
    // Set even without a file, so RememberResizedWindow compares against the scale the window
    // opened at.
    openedScale_ = options.windowScale;
}

void WindowCommands::ApplyVolumes(const RunOptions& options) {
    musicVolume_ = options.musicVolume.value_or(100);
    effectsVolume_ = options.effectsVolume.value_or(100);
    elSound::SetVolumes(musicVolume_, effectsVolume_);
}

void WindowCommands::Handle(platform::Command command) {
    const platform::Surface* back = elDraw::BackSurface();
    switch (command) {
        case platform::Command::ToggleFullscreen:
            platform::SetFullscreen(!platform::IsFullscreen());
            RememberDisplay();
            // The window has changed under the picture: show it again at once, so that a
            // paused replay does not stay black.
            if (back != nullptr) platform::PresentSurface(*back);
            break;
        case platform::Command::Screenshot:
            if (back != nullptr) screenshots_.Take(*back, platform::ShownScale());
            break;
        case platform::Command::VolumeDown:
            StepVolume(-kVolumeStep);
            break;
        case platform::Command::VolumeUp:
            StepVolume(kVolumeStep);
            break;
        case platform::Command::PauseReplay:
        case platform::Command::PauseGame:
        case platform::Command::None:
            break;
    }
}

void WindowCommands::StepVolume(int step) {
    // Each volume is clamped on its own: music 95 and effects 100 step by +10 to 100 and 100.
    musicVolume_ = std::clamp(musicVolume_ + step, 0, 100);
    effectsVolume_ = std::clamp(effectsVolume_ + step, 0, 100);
    elSound::SetVolumes(musicVolume_, effectsVolume_);
    platform::ShowTitleNotice("music " + std::to_string(musicVolume_) + "%, effects " +
                                  std::to_string(effectsVolume_) + "%",
                              kVolumeNoticeMs);
}

void WindowCommands::RememberResizedWindow() {
    // A full-screen window is never compared, so only a windowed scale change is saved at quit.
    if (!platform::IsFullscreen() && platform::WindowScale() != openedScale_) RememberDisplay();
}

void WindowCommands::RememberDisplay() {
    if (settingsPath_.empty()) return;
    // Updated before the write, so a write that fails is not tried again at quit for the same
    // scale.
    openedScale_ = platform::WindowScale();
    if (!WriteDisplaySettings(settingsPath_, platform::IsFullscreen(), openedScale_))
        std::fprintf(stderr, "zorban: %s: cannot write the settings\n", settingsPath_.c_str());
}

}  // namespace zorban
