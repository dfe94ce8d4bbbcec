#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Which physical keys and pad buttons stand for each input of the game. The game keeps
// asking for its own inputs (the old virtual keys and joystick buttons 1 to 4), so a
// recording names the game's inputs, whatever keys the player bound.
namespace zorban::platform {

enum class GameInput { Up, Down, Left, Right, Slow, Laser, Bomb, Start, Skip };
constexpr int kGameInputCount = 9;

// A keyboard key: a printable character follows the keyboard layout (as the old virtual
// keys of letters did); any other key is its position on the keyboard.
using KeyCode = int32_t;

struct InputBinding {
    std::vector<KeyCode> keys;
    uint32_t padButtons = 0;  // bit b: pad button b + 1
};
using KeyBindings = std::array<InputBinding, kGameInputCount>;

// Today's keys: the arrows, Z, X, C, either Enter key, keypad 5; pad buttons 1 to 4 for
// slow, laser, bomb and start.
KeyBindings DefaultKeyBindings();
void SetKeyBindings(const KeyBindings& bindings);

// The keys and pad buttons that pause play, which is no input of the game: P and Pause.
// A known pad's Start button pauses as well, whatever is bound.
InputBinding DefaultPauseBinding();
void SetPauseBinding(const InputBinding& binding);
// The key of a key event (by the layout and by position) or the pad's button (numbered
// as the bindings count them) is bound to the pause.
bool IsPauseKey(KeyCode byLayout, KeyCode byPosition);
bool IsPausePadButton(int button);

// A key by its name ("W", "Left Shift", "Keypad 5", "Return"; "Enter" and "Num5" as in
// recordings), case-insensitive; nullopt for a name no keyboard has.
std::optional<KeyCode> KeyFromName(std::string_view name);

// The game's virtual key is down: one of the keys bound to its input, or a pad button
// bound to an input that has no joystick button of its own (the arrows, the stage skip).
bool BoundKeyDown(int virtualKey);
// Joystick buttons 1 to 4 as the game reads them (slow, laser, bomb, start), from the
// physical buttons of a pad; buttons the game does not read pass through.
uint32_t BoundPadButtons(uint32_t physicalButtons);

// The physical key is held now, whatever the bindings and a replay's script say.
bool PhysicalKeyHeld(KeyCode key);

// Test hook: while set, the keyboard answers from `device` instead of the real one.
using KeyboardDevice = std::function<bool(KeyCode key)>;
void SetFakeKeyboard(KeyboardDevice device);
// Test hook: a press and release of the key named `name`, queued as the window delivers them.
void QueueFakeKeyPress(std::string_view name);
// Test hooks: a pad's button going down, queued as the window delivers it: the Start button
// of a known pad, or button `button` (from 1) of a joystick of no known layout.
void QueueFakePadStartPress();
void QueueFakeJoystickButtonPress(int button);

}  // namespace zorban::platform
