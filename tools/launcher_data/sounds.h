// The launcher's demo sounds: the title and logo music, the menu's loop and the two click
// sounds, synthesised (mono, 16-bit, kSoundRate per second).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools::launcher_data {

inline constexpr int kSoundRate = 22050;

using Samples = std::vector<std::int16_t>;

Samples TitleMusic();  // about 15 s: a slow rise that the title pictures follow
Samples LogoChime();   // about 3 s
Samples MenuLoop();    // its end runs into its start without a break
Samples MenuClick();   // a menu button pressed
Samples ExitClick();   // the exit button pressed

// Throws std::runtime_error naming the file.
void WriteSound(const std::filesystem::path& path, const Samples& samples);

}  // namespace tools::launcher_data
