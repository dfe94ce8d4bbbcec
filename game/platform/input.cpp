/*
 * Names the game's input bits and routes keyboard and joystick polling through the settings'
 * bindings. kNames is indexed by bit position, so its order must follow the Input enum. KeyDown
 * and ReadJoystick answer from the bound and live devices.
 */
#include "platform/input.h"

#include <array>

#include "platform/key_bindings.h"

namespace zorban::platform {

namespace {

constexpr std::array<std::string_view, kInputCount> kNames = {
    "Up",     "Down",  "Left",    "Right",   "Z",        "X",    "C",    "Enter", "Num5",
    "Escape", "JoyUp", "JoyDown", "JoyLeft", "JoyRight", "Joy1", "Joy2", "Joy3",  "Joy4"};

}  // namespace

std::string_view InputName(int bit) {
    return bit >= 0 && bit < kInputCount ? kNames[bit] : std::string_view();
}

std::optional<InputSet> InputFromName(std::string_view name) {
    for (int bit = 0; bit < kInputCount; ++bit)
        if (kNames[bit] == name) return InputSet{1u} << bit;
    return std::nullopt;
}

bool KeyDown(int virtualKey) {
    return BoundKeyDown(virtualKey);
}

std::optional<JoystickReading> ReadJoystick(int index) {
    // Mended: the pad's buttons reach the game as the settings file binds them.
    auto reading = ReadLiveJoystick(index);
    if (reading) reading->buttons = BoundPadButtons(reading->buttons);
    return reading;
}

}  // namespace zorban::platform
