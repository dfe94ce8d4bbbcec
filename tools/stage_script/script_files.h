// Whole-file reading and writing for the script tool. A file is written under a
// temporary name beside its final one and renamed into place, so that a failed write
// never leaves a truncated file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tools::stage_script {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

bool WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string& error);

}  // namespace tools::stage_script
