#pragma once

#include <cstdint>

namespace zorban {

// The stage's move script (".da2"), the enemy, the sparks and the 2D shots' flight.
void RunMoveScript();
void ExecMoveCommand(int32_t code);

}  // namespace zorban
