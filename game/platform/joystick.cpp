#include "platform/input.h"

// Placeholder until the game controller layer lands: no joystick.
namespace platform {

void OpenLiveJoysticks() {}

std::optional<JoystickReading> ReadLiveJoystick(int) { return std::nullopt; }

}  // namespace platform
