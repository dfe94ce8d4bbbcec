#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Keyboard and joystick as the game polls them: keys by the old virtual-key codes, the
// joystick as raw axis readings in the old 0 .. 65535 range.
namespace zorban::platform {

namespace vk {
constexpr int Enter = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int C = 0x43;
constexpr int X = 0x58;
constexpr int Z = 0x5A;
constexpr int Numpad5 = 0x65;
}  // namespace vk

// The inputs of one frame, as recordings and replays name them.
enum Input : uint32_t {
    kInputUp = 1u << 0,
    kInputDown = 1u << 1,
    kInputLeft = 1u << 2,
    kInputRight = 1u << 3,
    kInputZ = 1u << 4,
    kInputX = 1u << 5,
    kInputC = 1u << 6,
    kInputEnter = 1u << 7,
    kInputNum5 = 1u << 8,
    kInputEscape = 1u << 9,
    kInputJoyUp = 1u << 10,
    kInputJoyDown = 1u << 11,
    kInputJoyLeft = 1u << 12,
    kInputJoyRight = 1u << 13,
    kInputJoy1 = 1u << 14,
    kInputJoy2 = 1u << 15,
    kInputJoy3 = 1u << 16,
    kInputJoy4 = 1u << 17,
};
using InputSet = uint32_t;
constexpr int kInputCount = 18;

// The keyboard's inputs by virtual-key code.
struct KeyInput {
    int virtualKey;
    InputSet input;
};
constexpr KeyInput kKeyInputs[] = {{vk::Up, kInputUp},        {vk::Down, kInputDown},
                                   {vk::Left, kInputLeft},    {vk::Right, kInputRight},
                                   {vk::Z, kInputZ},          {vk::X, kInputX},
                                   {vk::C, kInputC},          {vk::Enter, kInputEnter},
                                   {vk::Numpad5, kInputNum5}, {vk::Escape, kInputEscape}};

// "Up", "Down", ..., "Joy4" for bit i; empty past the last input.
std::string_view InputName(int bit);
// The bit of a name, or nullopt for an unknown name.
std::optional<InputSet> InputFromName(std::string_view name);

// The key with this virtual-key code is down now.
bool KeyDown(int virtualKey);

struct JoystickReading {
    int32_t x = 0, y = 0;  // 0 .. 65535, centre about 32767
    uint32_t buttons = 0;  // bit b: button b + 1 is down
};
constexpr int32_t kJoystickCentre = 32767;
constexpr int32_t kJoystickMax = 65535;

// The reading of joystick `index` now, or nullopt when it cannot be read.
std::optional<JoystickReading> ReadJoystick(int index);

// Live joystick devices (game controllers and raw joysticks).
void OpenLiveJoysticks();
std::optional<JoystickReading> ReadLiveJoystick(int index);

}  // namespace zorban::platform
