#pragma once

#include <string>

namespace zorban {

// The play state as "name value" lines (integers in decimal, the score unsigned, floats
// with %.6g), written by --state at exit.
std::string PlayStateReport();

}  // namespace zorban
