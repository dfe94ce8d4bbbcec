#pragma once

#include <string>

namespace zorban {

// The folder of the running program, ending in a separator. Pictures and sounds are
// looked up relative to it. `--root` replaces it with another folder.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);

}  // namespace zorban
