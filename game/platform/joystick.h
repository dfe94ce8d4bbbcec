#pragma once

#include <functional>
#include <optional>

#include "platform/input.h"

namespace zorban::platform {

// Test hook: while set, the live joystick queries answer from `device` (joystick index to
// reading, nullopt for a joystick that cannot be read) instead of the real devices.
using JoystickDevice = std::function<std::optional<JoystickReading>(int index)>;
void SetFakeJoysticks(JoystickDevice device);

}  // namespace zorban::platform
