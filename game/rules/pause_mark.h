#pragma once

#include "rules/sheets.h"

namespace zorban {

// Mended: the mark of a paused game, "PAUSE" in the digit sheet's pixel letters, enlarged,
// on a plate where the result and game-over labels show. Drawn over the frame as it is.
void DrawPauseMark();

// Where the plate lies on the screen.
constexpr sheet::Region kPausePlate{116, 106, 204, 134};

}  // namespace zorban
