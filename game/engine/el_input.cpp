// elInput: keys by virtual-key code, the joystick's buttons, and its direction against the
// rest position read at start-up.
#include "engine/el_input.h"

#include <iterator>

#include "base/run_options.h"

namespace zorban::elInput {

int32_t joyRestX[2] = {0, 0};
int32_t joyRestY[2] = {0, 0};

namespace {

constexpr int kJoysticks = 2;
constexpr int kMaxButton = 32;

// Whether the rest position of each joystick was read from the device.
bool restRead[kJoysticks] = {false, false};

std::optional<platform::InputSet> scripted;
constexpr platform::InputSet kButtonInputs[] = {platform::kInputJoy1, platform::kInputJoy2,
                                                platform::kInputJoy3, platform::kInputJoy4};

bool ScriptedHeld(platform::InputSet input) {
    return (*scripted & input) != 0;
}

// A scripted axis is -1, 0 or 1 as the replay names it; both ends held cancel out.
int32_t ScriptedAxis(platform::InputSet low, platform::InputSet high) {
    return int32_t{ScriptedHeld(high)} - int32_t{ScriptedHeld(low)};
}

bool ValidJoystick(int joystick) {
    return joystick >= 0 && joystick < kJoysticks;
}

// Mended: a pad that was absent at start-up had no rest to read, and a rest of 0 would push
// it into a corner for good: it rests in the centre of its range instead.
void TakeCentreAsRest(int joystick) {
    if (restRead[joystick]) return;
    joyRestX[joystick] = joyRestY[joystick] = platform::kJoystickCentre;
    restRead[joystick] = true;
}

// The dead band is the middle half of the range from 0 to one and a half times the rest.
int32_t AxisDirection(int32_t position, int32_t rest) {
    const int32_t half = rest / 2;
    if (position <= half) return -1;
    if (int64_t{position} >= int64_t{rest} + half) return 1;
    return 0;
}

}  // namespace

bool KeyDown(int virtualKey) {
    if (!scripted) return platform::KeyDown(virtualKey);
    for (const platform::KeyInput& key : platform::kKeyInputs)
        if (key.virtualKey == virtualKey) return ScriptedHeld(key.input);
    return false;
}

void InitJoystick() {
    // A run without a window takes no live input; replays script their joystick.
    if (!Options().headless) platform::OpenLiveJoysticks();
    for (int joystick = 0; joystick < kJoysticks; ++joystick) {
        const auto reading = platform::ReadJoystick(joystick);
        restRead[joystick] = reading.has_value();
        joyRestX[joystick] = reading ? reading->x : 0;
        joyRestY[joystick] = reading ? reading->y : 0;
    }
}

int Button(int joystick, int button) {
    if (!ValidJoystick(joystick) || button < 1 || button > kMaxButton) return 0;
    if (scripted)
        return joystick == 0 && button <= std::ssize(kButtonInputs) &&
               ScriptedHeld(kButtonInputs[button - 1]);
    const auto reading = platform::ReadJoystick(joystick);
    if (!reading) return 0;
    return (reading->buttons >> (button - 1)) & 1u;
}

void Direction(int joystick, int32_t& dirX, int32_t& dirY) {
    if (scripted) {
        const bool pad = joystick == 0;
        dirX = pad ? ScriptedAxis(platform::kInputJoyLeft, platform::kInputJoyRight) : 0;
        dirY = pad ? ScriptedAxis(platform::kInputJoyUp, platform::kInputJoyDown) : 0;
        return;
    }
    const auto reading = ValidJoystick(joystick) ? platform::ReadJoystick(joystick) : std::nullopt;
    // Mended: a pad that stops answering counts as centred. Keeping its last direction drove
    // the player until it came back, while a recording sampled it as centred.
    if (!reading) {
        dirX = dirY = 0;
        return;
    }
    TakeCentreAsRest(joystick);
    dirX = AxisDirection(reading->x, joyRestX[joystick]);
    dirY = AxisDirection(reading->y, joyRestY[joystick]);
}

void SetScriptedInputs(std::optional<platform::InputSet> inputs) {
    scripted = inputs;
}

platform::InputSet SampleInputs() {
    using namespace platform;
    InputSet inputs = 0;
    for (const KeyInput& key : kKeyInputs)
        if (KeyDown(key.virtualKey)) inputs |= key.input;
    int32_t dirX = 0, dirY = 0;
    Direction(0, dirX, dirY);
    if (dirX < 0) inputs |= kInputJoyLeft;
    if (dirX > 0) inputs |= kInputJoyRight;
    if (dirY < 0) inputs |= kInputJoyUp;
    if (dirY > 0) inputs |= kInputJoyDown;
    for (int b = 0; b < std::ssize(kButtonInputs); ++b)
        if (Button(0, b + 1)) inputs |= kButtonInputs[b];
    return inputs;
}

}  // namespace zorban::elInput
