#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorban {

// The whole contents of a file, or nullopt when it cannot be read (missing, a folder,
// unreadable, or larger than the game's largest plausible asset).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace zorban
