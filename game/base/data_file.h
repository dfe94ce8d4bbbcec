#pragma once

#include <cstdio>
#include <string>

namespace zorban {

// Opens a data file (or the score log) as std::fopen does, but only a regular file: a path
// naming anything else gives nullptr with errno set, as a missing file would.
// Mended: a folder opened as an empty file, and a FIFO blocked the game for good until
// something wrote to it; both are now treated as missing.
std::FILE* OpenDataFile(const std::string& path, const char* mode);

}  // namespace zorban
