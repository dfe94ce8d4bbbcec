// The demo timed show, DATA/3: four full-page pictures that follow a 30-second piece of
// music, a blinking star on the second, and the menu again at the music's end.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteShow(const std::filesystem::path& folder);

}  // namespace tools::launcher_data
