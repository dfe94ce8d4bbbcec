// The menu's item folders DATA/1 ... DATA/6: one item of each content type A ... E and a
// second type E item that opens a folder. Items 7 and 8 are absent, so their buttons stay
// hidden.
#pragma once

#include <filesystem>

namespace tools::launcher_data {

void WriteItems(const std::filesystem::path& data);

}  // namespace tools::launcher_data
