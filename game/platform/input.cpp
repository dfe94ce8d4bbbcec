#include "platform/input.h"

#include <SDL.h>

#include <array>

#include "platform/key_bindings.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, kInputCount> kNames = {
    "Up",     "Down",  "Left",    "Right",   "Z",        "X",    "C",    "Enter", "Num5",
    "Escape", "JoyUp", "JoyDown", "JoyLeft", "JoyRight", "Joy1", "Joy2", "Joy3",  "Joy4"};

std::optional<InputSet> scripted;

// The keyboard input of the scripted set that a virtual-key code reads.
InputSet ScriptedBitOfKey(int virtualKey) {
    for (const KeyInput& key : kKeyInputs)
        if (key.virtualKey == virtualKey) return key.input;
    return 0;
}

int32_t VirtualAxis(InputSet inputs, InputSet low, InputSet high) {
    const bool toLow = (inputs & low) != 0, toHigh = (inputs & high) != 0;
    if (toLow == toHigh) return kJoystickCentre;
    return toLow ? 0 : kJoystickMax;
}

JoystickReading VirtualJoystick(InputSet inputs) {
    JoystickReading reading;
    reading.x = VirtualAxis(inputs, kInputJoyLeft, kInputJoyRight);
    reading.y = VirtualAxis(inputs, kInputJoyUp, kInputJoyDown);
    const InputSet buttons[] = {kInputJoy1, kInputJoy2, kInputJoy3, kInputJoy4};
    for (int b = 0; b < 4; ++b)
        if (inputs & buttons[b]) reading.buttons |= 1u << b;
    return reading;
}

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
    if (scripted) return (*scripted & ScriptedBitOfKey(virtualKey)) != 0;
    return BoundKeyDown(virtualKey);
}

std::optional<JoystickReading> ReadJoystick(int index) {
    if (scripted) {
        if (index != 0) return std::nullopt;
        return VirtualJoystick(*scripted);
    }
    // Mended: the pad's buttons reach the game as the settings file binds them.
    auto reading = ReadLiveJoystick(index);
    if (reading) reading->buttons = BoundPadButtons(reading->buttons);
    return reading;
}

void SetScriptedInputs(std::optional<InputSet> inputs) {
    scripted = inputs;
}

}  // namespace platform
