#pragma once

#include <string>

namespace zorban {

// Writes the shell's and the play's state as "name value" lines, whole or not at all.
// Returns why the file could not be written; empty when it was.
std::string WriteStateFile(const std::string& path);

}  // namespace zorban
