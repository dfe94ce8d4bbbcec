// The title sequence's files, DATA/TITLE: three title pictures on a timeline that follows
// the title music, and the logo with its own sound.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteTitle(const std::filesystem::path& data);

}  // namespace tools::launcher_data
