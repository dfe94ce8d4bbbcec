// The music player's item folder: a track of about 80 s with a timeline that offers two
// previews with a gap between them (one view larger than the page), the clock's digits and
// colon, the player's faces, the blinking caption, and six short character animations, two
// for each part of the day, with their durations.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteMusicPlayer(const std::filesystem::path& folder);

}  // namespace tools::launcher_data
