// The demo picture book, DATA/2: five pages with a sound played once, a looping sound
// that carries across two pages, a short film in a frame and a silent last page.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteBook(const std::filesystem::path& folder);

}  // namespace tools::launcher_data
