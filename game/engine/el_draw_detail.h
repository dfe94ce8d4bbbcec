#pragma once

#include <cstdint>
#include <string>

// What the screen side and the picture side of elDraw share beyond the public interface.
namespace elDraw::detail {

// `SwapObject` with the given key colour instead of black: the restore reloads each
// picture with the key colour it had.
int SwapObjectKeyed(const std::string& name, int slot, int32_t keyColour);

}  // namespace elDraw::detail
