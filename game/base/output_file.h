#pragma once

#include <string>
#include <string_view>

namespace zorban {

// Outputs the game writes on request (state file, pictures) are whole or absent.

// Writes `bytes` as the whole of the file `path`. Every write and the close are checked; on
// a failure the partial file is removed and the reason returned. Empty: written.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// Whether the two paths name one existing file, however spelled (a "./" more, a symbolic
// link, another hard link).
bool SameExistingFile(const std::string& first, const std::string& second);

}  // namespace zorban
