// The gallery's finale in the demo gallery's folder: the page's background "CPBase.Dat",
// the chosen entry "CP.DAT" and the four sounds of the finale's chain.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

// `galleryFolder` is the type A item's folder, e.g. DATA/1.
void WriteFinale(const std::filesystem::path& galleryFolder);

}  // namespace tools::launcher_data
