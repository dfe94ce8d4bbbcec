// Mended: keys and pad buttons can be bound to other ones in the settings file; the game
// still reads its own inputs, so recordings and replays are the same on every keyboard.
#include "platform/key_bindings.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "platform/input.h"

namespace zorban::platform {

namespace {

// Indexed by the integer value of GameInput. SetKeyBindings replaces the table as a whole, and
// BoundKeyDown and BoundPadButtons read it on every call.
KeyBindings bindings = DefaultKeyBindings();
InputBinding pauseBinding = DefaultPauseBinding();
// An empty function means the real keyboard. PhysicalKeyHeld checks this before asking SDL.
KeyboardDevice fakeKeyboard;

// SDL_SCANCODE_TO_KEYCODE sets SDLK_SCANCODE_MASK on the scancode, so the result names a place on
// the keyboard whatever the layout. PhysicalKeyHeld strips the mask off again.
KeyCode ByPosition(SDL_Scancode code) {
    return SDL_SCANCODE_TO_KEYCODE(code);
}

// Escape is absent here because BoundKeyDown handles it before this lookup. Any other unlisted key
// gives nullopt, which BoundKeyDown reports as not down.
std::optional<GameInput> InputOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
        case vk::Up:
            return GameInput::Up;
        case vk::Down:
            return GameInput::Down;
        case vk::Left:
            return GameInput::Left;
        case vk::Right:
            return GameInput::Right;
        case vk::Z:
            return GameInput::Slow;
        case vk::X:
            return GameInput::Laser;
        case vk::C:
            return GameInput::Bomb;
        case vk::Enter:
            return GameInput::Start;
        case vk::Numpad5:
            return GameInput::Skip;
        default:
            return std::nullopt;
    }
}

// The game's joystick button (0 .. 3) of an input, or -1 for an input without one.
int GameButtonOf(GameInput input) {
    switch (input) {
        case GameInput::Slow:
            return 0;
        case GameInput::Laser:
            return 1;
        case GameInput::Bomb:
            return 2;
        case GameInput::Start:
            return 3;
        default:
            return -1;
    }
}

// Buttons 1 to 4, the ones the game reads; the others pass through as they are.
constexpr uint32_t kGameButtonBits = 0xF;

// Relies on the enumerators running 0 to kGameInputCount - 1 in the same order as the array.
const InputBinding& BindingOf(GameInput input) {
    return bindings[static_cast<int>(input)];
}

// Alt+Enter switches full screen: an Enter key held with Alt is the window's, not the game's.
bool TakenByWindow(KeyCode key) {
    const bool enter =
        key == ByPosition(SDL_SCANCODE_RETURN) || key == ByPosition(SDL_SCANCODE_KP_ENTER);
    return enter && (PhysicalKeyHeld(ByPosition(SDL_SCANCODE_LALT)) ||
                     PhysicalKeyHeld(ByPosition(SDL_SCANCODE_RALT)));
}

// Only joystick 0 counts. A joystick that cannot be read counts as no buttons held.
uint32_t PhysicalPadButtons() {
    const auto reading = ReadLiveJoystick(0);
    return reading ? reading->buttons : 0;
}

}  // namespace

// Arrows, Enter and keypad 5 are bound by position; Z, X and C by character, following the layout.
// Pad bit b is button b + 1, so Slow gets button 1 and Start gets button 4. BoundPadButtons then
// maps these back to game buttons 0 to 3 unchanged.
KeyBindings DefaultKeyBindings() {
    KeyBindings defaults;
    auto bind = [&](GameInput input, std::vector<KeyCode> keys, uint32_t padButtons = 0) {
        defaults[static_cast<int>(input)] = InputBinding{std::move(keys), padButtons};
    };
    bind(GameInput::Up, {ByPosition(SDL_SCANCODE_UP)});
    bind(GameInput::Down, {ByPosition(SDL_SCANCODE_DOWN)});
    bind(GameInput::Left, {ByPosition(SDL_SCANCODE_LEFT)});
    bind(GameInput::Right, {ByPosition(SDL_SCANCODE_RIGHT)});
    bind(GameInput::Slow, {SDLK_z}, 1u << 0);
    bind(GameInput::Laser, {SDLK_x}, 1u << 1);
    bind(GameInput::Bomb, {SDLK_c}, 1u << 2);
    bind(GameInput::Start, {ByPosition(SDL_SCANCODE_RETURN), ByPosition(SDL_SCANCODE_KP_ENTER)},
         1u << 3);
    bind(GameInput::Skip, {ByPosition(SDL_SCANCODE_KP_5)});
    return defaults;
}

void SetKeyBindings(const KeyBindings& newBindings) {
    bindings = newBindings;
}

InputBinding DefaultPauseBinding() {
    // P follows the layout; the Pause key is bound by position. No pad button is bound.
    return InputBinding{{SDLK_p, ByPosition(SDL_SCANCODE_PAUSE)}, 0};
}

void SetPauseBinding(const InputBinding& binding) {
    pauseBinding = binding;
}

// Checks both codes of the event, so a binding made by character or by position matches either
// way.
bool IsPauseKey(KeyCode byLayout, KeyCode byPosition) {
    for (const KeyCode key : pauseBinding.keys)
        if (key == byLayout || key == byPosition) return true;
    return false;
}

bool IsPausePadButton(int button) {
    // Buttons count from 1, and the range check keeps the shift below 32. For example, button 4
    // tests bit 3, value 8.
    return button >= 1 && button <= 32 && (pauseBinding.padButtons & (1u << (button - 1))) != 0;
}

// "enter" and "num5" are tried first because the recordings use them. One printable character
// becomes its lower-case code, following the layout: "W" gives 'w', 119. Any other name goes to
// SDL's scancode lookup and becomes a position code.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "enter") return ByPosition(SDL_SCANCODE_RETURN);
    if (lower == "num5") return ByPosition(SDL_SCANCODE_KP_5);
    const unsigned char first = static_cast<unsigned char>(lower[0]);
    if (lower.size() == 1 && std::isgraph(first)) return KeyCode{first};
    const SDL_Scancode code = SDL_GetScancodeFromName(lower.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return ByPosition(code);
}

bool PhysicalKeyHeld(KeyCode key) {
    if (fakeKeyboard) return fakeKeyboard(key);
    // Position codes carry the mask and are stripped back to their scancode. Character codes are
    // looked up in the current layout.
    const SDL_Scancode code = (key & SDLK_SCANCODE_MASK) != 0
                                  ? static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK)
                                  : SDL_GetScancodeFromKey(key);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // SDL_SCANCODE_UNKNOWN and codes past the array SDL reports count as not held.
    return code > SDL_SCANCODE_UNKNOWN && code < count && state[code] != 0;
}

bool BoundKeyDown(int virtualKey) {
    // Escape cannot be rebound.
    if (virtualKey == vk::Escape) return PhysicalKeyHeld(ByPosition(SDL_SCANCODE_ESCAPE));
    const auto input = InputOfVirtualKey(virtualKey);
    if (!input) return false;
    const InputBinding& binding = BindingOf(*input);
    for (const KeyCode key : binding.keys)
        if (PhysicalKeyHeld(key) && !TakenByWindow(key)) return true;
    // The pad counts here only for inputs with no game button: the arrows and Skip. Slow, Laser,
    // Bomb and Start reach the game through BoundPadButtons instead.
    return GameButtonOf(*input) < 0 && binding.padButtons != 0 &&
           (PhysicalPadButtons() & binding.padButtons) != 0;
}

uint32_t BoundPadButtons(uint32_t physicalButtons) {
    // Bits above button 4 pass through. Example with the defaults: physical 0b10010 (buttons 2 and
    // 5) keeps 0b10000, and button 2 matches Laser's bit, which sets game bit 1, giving 0b10010.
    uint32_t buttons = physicalButtons & ~kGameButtonBits;
    for (int i = 0; i < kGameInputCount; ++i) {
        const int button = GameButtonOf(static_cast<GameInput>(i));
        if (button >= 0 && (physicalButtons & bindings[i].padButtons) != 0) buttons |= 1u << button;
    }
    return buttons;
}

void SetFakeKeyboard(KeyboardDevice device) {
    fakeKeyboard = std::move(device);
}

void QueueFakeKeyPress(std::string_view name) {
    const std::string text(name);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_GetScancodeFromName(text.c_str());
    event.key.keysym.sym = SDL_GetKeyFromName(text.c_str());
    // The key-up reuses the same event with its type and state changed.
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// No device has instance -1, so the fake buttons belong to no known pad.
void QueueFakePadStartPress() {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = -1;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    event.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

void QueueFakeJoystickButtonPress(int button) {
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.which = -1;
    // SDL numbers joystick buttons from 0, so button 1 is sent as 0.
    event.jbutton.button = static_cast<Uint8>(button - 1);
    event.jbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

}  // namespace zorban::platform
