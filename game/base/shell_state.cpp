/*
 * Defines the shell's shared state; every value starts at zero.
 */
#include "base/shell_state.h"

namespace zorban {

int32_t scene = 0;
float realDelta = 0.0f;
uint32_t clockMark = 0;
int32_t appActive = 0;
int32_t quitState = 0;
int32_t clientX = 0, clientY = 0;

}  // namespace zorban
