#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/key_bindings.h"

namespace zorban {

// The player's settings file, "settings.ini" in the per-user config folder:
//
//   [display]
//   fullscreen = no
//   scale = 2
//
//   [keys]
//   up = Up, W
//   slow = Z, Left Shift, Pad1
//   pause = P, Pause
//
//   [sound]
//   music-volume = 80
//   effects-volume = 100
//
// `fullscreen` is yes or no, `scale` the window's size in multiples of 320 x 240 (1 to 16).
// The inputs are up, down, left, right, slow, laser, bomb, start and skip, and the pause;
// each takes key names and pad buttons (Pad1 to Pad32), and one not listed keeps its
// default keys. The volumes are percent, 0 to 100 (100 when not given). A line
// whose first character is '#' or ';' is a comment. A wrong line gives a warning naming
// the file and line and is ignored: an input keeps its default keys then.
struct Settings {
    std::optional<bool> fullscreen;
    std::optional<int> scale;
    platform::KeyBindings keys = platform::DefaultKeyBindings();
    platform::InputBinding pause = platform::DefaultPauseBinding();
    std::optional<int> musicVolume, effectsVolume;
};

struct SettingsReading {
    Settings settings;
    std::vector<std::string> warnings;  // "FILE:LINE: what is wrong"
};

SettingsReading ParseSettings(const std::string& text, const std::string& fileName);
// A missing file gives the defaults without a warning.
SettingsReading ReadSettingsFile(const std::string& path);

// "$XDG_CONFIG_HOME/zorban/settings.ini", else "$HOME/.config/zorban/settings.ini"; empty
// when neither variable is set.
std::string SettingsPath();

// The text with the display's two values set, every other line kept as it was.
std::string WithDisplaySettings(const std::string& text, bool fullscreen, int scale);
// Writes them into the file (made, with its folder, when missing); whole or not at all.
bool WriteDisplaySettings(const std::string& path, bool fullscreen, int scale);

}  // namespace zorban
