#pragma once

#include <cstdint>

namespace zorban {

// Runs the handler of scene `number`; any number but 1 .. 5 runs nothing.
void RunScene(int32_t number);

}  // namespace zorban
