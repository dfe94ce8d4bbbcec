#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/el_draw.h"

// What the screen side and the picture side of elDraw share beyond the public interface.
namespace zorban::elDraw::detail {

// `SwapObject` with the given key colour instead of black: the restore reloads each
// picture with the key colour it had.
int SwapObjectKeyed(const std::string& name, int slot, int32_t keyColour);

// Records the call when a trace is set; false when drawing is off.
bool Traced(DrawCall::Kind kind, std::initializer_list<int32_t> args);

}  // namespace zorban::elDraw::detail
