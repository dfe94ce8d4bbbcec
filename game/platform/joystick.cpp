// Live joysticks: known pads through SDL's game controller mapping (A, B, X, Y as buttons
// 1 to 4; D-pad or left stick as the direction), any other joystick raw (its first two
// axes, or its first hat while it is pressed). Axes are reported in the 0 .. 65535 range.
#include "platform/joystick.h"

#include <SDL.h>

#include <algorithm>

namespace zorban::platform {

namespace {

constexpr int kPads = 2;
constexpr int kMaxButtons = 32;

struct Pad {
    SDL_GameController* controller = nullptr;  // null for a raw joystick
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
};

Pad pads[kPads];
JoystickDevice fake;

int32_t FromSdlAxis(Sint16 value) {
    return int32_t{value} + 32768;
}

bool Initialised() {
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

void ClosePad(Pad& pad) {
    if (pad.controller != nullptr) {
        SDL_GameControllerClose(pad.controller);
    } else if (pad.joystick != nullptr) {
        SDL_JoystickClose(pad.joystick);
    }
    pad = Pad{};
}

bool InUse(SDL_JoystickID id) {
    for (const Pad& pad : pads)
        if (pad.joystick != nullptr && pad.id == id) return true;
    return false;
}

// Opens the first device that no other pad holds.
void OpenPad(Pad& pad) {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        if (id < 0 || InUse(id)) continue;
        if (SDL_IsGameController(device)) {
            pad.controller = SDL_GameControllerOpen(device);
            pad.joystick = pad.controller ? SDL_GameControllerGetJoystick(pad.controller) : nullptr;
        } else {
            pad.joystick = SDL_JoystickOpen(device);
        }
        if (pad.joystick != nullptr) {
            pad.id = id;
            return;
        }
        ClosePad(pad);
    }
}

JoystickReading ReadController(SDL_GameController* controller) {
    auto held = [&](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(controller, button) != 0;
    };
    JoystickReading reading;
    reading.x = FromSdlAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
    reading.y = FromSdlAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) reading.x = 0;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) reading.x = kJoystickMax;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_UP)) reading.y = 0;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) reading.y = kJoystickMax;
    const SDL_GameControllerButton buttons[] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                                SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
    for (int b = 0; b < 4; ++b)
        if (held(buttons[b])) reading.buttons |= 1u << b;
    return reading;
}

JoystickReading ReadRaw(SDL_Joystick* joystick) {
    JoystickReading reading;
    reading.x = reading.y = kJoystickCentre;
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        reading.x = FromSdlAxis(SDL_JoystickGetAxis(joystick, 0));
        reading.y = FromSdlAxis(SDL_JoystickGetAxis(joystick, 1));
    }
    if (SDL_JoystickNumHats(joystick) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_LEFT) reading.x = 0;
        if (hat & SDL_HAT_RIGHT) reading.x = kJoystickMax;
        if (hat & SDL_HAT_UP) reading.y = 0;
        if (hat & SDL_HAT_DOWN) reading.y = kJoystickMax;
    }
    const int buttons = std::min(SDL_JoystickNumButtons(joystick), kMaxButtons);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(joystick, b)) reading.buttons |= 1u << b;
    return reading;
}

}  // namespace

void SetFakeJoysticks(JoystickDevice device) {
    fake = std::move(device);
}

void OpenLiveJoysticks() {
    if (!Initialised()) {
        // Whatever pads were open went away with the subsystem.
        for (Pad& pad : pads)
            pad = Pad{};
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    }
    SDL_GameControllerUpdate();
    for (Pad& pad : pads)
        ClosePad(pad);
    for (Pad& pad : pads)
        OpenPad(pad);
}

// A pad that was unplugged is let go; a free pad takes a device that arrived since.
std::optional<JoystickReading> ReadLiveJoystick(int index) {
    if (fake) return fake(index);
    if (index < 0 || index >= kPads || !Initialised()) return std::nullopt;
    Pad& pad = pads[index];
    if (pad.joystick != nullptr && !SDL_JoystickGetAttached(pad.joystick)) ClosePad(pad);
    if (pad.joystick == nullptr) OpenPad(pad);
    if (pad.joystick == nullptr) return std::nullopt;
    return pad.controller != nullptr ? ReadController(pad.controller) : ReadRaw(pad.joystick);
}

}  // namespace zorban::platform
