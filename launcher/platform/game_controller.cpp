/*
 * Turns SDL game controller input into ButtonChanged signals. A 16 ms timer calls Poll, which
 * drains SDL's event queue: it opens controllers as they arrive, closes them as they leave, and
 * maps the d-pad, face and shoulder buttons and the left stick onto PadButton. The stick becomes
 * direction presses and releases through a hysteresis band. VirtualPad attaches an in-memory
 * controller through the same subsystem, so its changes reach the same event queue.
 */
#include "platform/game_controller.h"

#include <SDL.h>

#include <cstdlib>

namespace miramu {

namespace {

// At 16 ms the timer polls about 62 times a second.
constexpr int kPollIntervalMs = 16;
// A stick counts as pushed past half way, and as back once under a quarter, so that a
// stick resting near the threshold does not flicker.
constexpr int kStickPushed = 16384;
// Between these two magnitudes the previous direction is kept: 20000 sets Right, 10000 keeps it,
// and 5000 releases it.
constexpr int kStickReleased = 8192;

// Returns false for every other SDL button and leaves `pad` untouched, so those buttons raise no
// signal.
bool ToPadButton(int button, PadButton& pad) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad = PadButton::Up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad = PadButton::Down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad = PadButton::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad = PadButton::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_A:
            pad = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            pad = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            pad = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            pad = PadButton::RightShoulder;
            return true;
        default:
            return false;
    }
}

// This is the inverse of ToPadButton, used by VirtualPad. The final return is reached only for a
// value outside the enum.
SDL_GameControllerButton FromPadButton(PadButton button) {
    switch (button) {
        case PadButton::Up:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case PadButton::Down:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case PadButton::Left:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case PadButton::Right:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        case PadButton::A:
            return SDL_CONTROLLER_BUTTON_A;
        case PadButton::B:
            return SDL_CONTROLLER_BUTTON_B;
        case PadButton::LeftShoulder:
            return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
        case PadButton::RightShoulder:
            return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

bool StartControllerSupport() {
    // As for the sound: SIGTERM and SIGINT stay the program's own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL counts subsystem initialisations, so the launcher's controllers and a VirtualPad can
    // each start the subsystem and quit it in their own destructors.
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace

// Mended: the launcher by game pad, a port addition; without a pad nothing changes.
GameControllers::GameControllers(QObject* parent) : QObject(parent) {
    available_ = StartControllerSupport();
    // Without controller support no timer is started, so nothing ever emits ButtonChanged.
    if (!available_) return;
    // Controllers present at the start arrive as "added" events too.
    connect(&timer_, &QTimer::timeout, this, &GameControllers::Poll);
    timer_.start(kPollIntervalMs);
}

GameControllers::~GameControllers() {
    if (!available_) return;
    // Only controllers still in open_ are closed here, because Remove has already closed those
    // that were unplugged.
    for (const auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::Poll() {
    if (!available_) return;
    // The queue is the launcher's alone: what is no controller's event (the joysticks' own
    // events beneath) is taken and dropped, or the queue would fill.
    SDL_Event event;
    // Everything queued since the last tick is drained at once, so one tick may emit several
    // signals.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // An added event carries a device index, while a removed one carries an instance
                // id. open_ is keyed by the id, which is why Add reads the id only after opening.
                Add(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                Remove(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                ButtonEvent(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                StickEvent(event.caxis.axis, event.caxis.value);
                break;
            default:
                break;
        }
    }
}

void GameControllers::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening the same device again returns the same controller with an extra reference. Closing
    // it here drops that extra reference and keeps the one stored.
    if (open_.count(id) != 0) {
        SDL_GameControllerClose(controller);  // opened twice: keep one reference
        return;
    }
    open_[id] = controller;
}

void GameControllers::Remove(int instanceId) {
    const auto found = open_.find(instanceId);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
}

void GameControllers::ButtonEvent(int button, bool down) {
    PadButton pad{};
    if (ToPadButton(button, pad)) emit ButtonChanged(pad, down);
}

void GameControllers::StickEvent(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    // The reference lets both axes share the code below while each updates its own field.
    int& state = horizontal ? stickX_ : stickY_;
    int next = state;
    if (std::abs(value) >= kStickPushed) {
        next = value < 0 ? -1 : 1;
    } else if (std::abs(value) < kStickReleased) {
        next = 0;
    }
    if (next == state) return;
    const PadButton negative = horizontal ? PadButton::Left : PadButton::Up;
    const PadButton positive = horizontal ? PadButton::Right : PadButton::Down;
    // The old direction is released before the new one is pressed. For example, with state -1 and
    // value 30000, next is 1: Left up is emitted, then Right down, so the two are never down
    // together.
    if (state != 0) emit ButtonChanged(state < 0 ? negative : positive, false);
    state = next;
    if (state != 0) emit ButtonChanged(state < 0 ? negative : positive, true);
}

VirtualPad::VirtualPad() {
    if (!StartControllerSupport()) return;
    // The device declares as many axes and buttons as SDL's controller layout, so each
    // SDL_CONTROLLER_ value serves directly as an index.
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                             SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // When attaching or opening fails, joystick_ stays null and every setter returns without
    // effect.
    if (deviceIndex_ >= 0) joystick_ = SDL_JoystickOpen(deviceIndex_);
}

VirtualPad::~VirtualPad() {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::SetButton(PadButton button, bool down) {
    if (joystick_ == nullptr) return;
    SDL_JoystickSetVirtualButton(joystick_, FromPadButton(button), down ? 1 : 0);
    // The update turns the new state into events in SDL's queue, where Poll picks them up.
    SDL_JoystickUpdate();
}

void VirtualPad::SetLeftStick(int x, int y) {
    if (joystick_ == nullptr) return;
    // Values outside -32768 to 32767 do not fit Sint16 and are narrowed by the cast.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    SDL_JoystickUpdate();
}

}  // namespace miramu
