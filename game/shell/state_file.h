#pragma once

#include <string>

// Writes the shell's and the play's state as "name value" lines; false when the file
// cannot be written.
bool WriteStateFile(const std::string& path);
