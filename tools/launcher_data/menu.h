// The menu's files, DATA/MENU: the background with the pressed look of every button at its
// place, a face and a preview for each demo item, the default preview, the scrolling
// caption strip, the menu music and its click sound.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteMenu(const std::filesystem::path& data);

}  // namespace tools::launcher_data
