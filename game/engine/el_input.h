#pragma once

#include <cstdint>
#include <optional>

#include "platform/input.h"

// Input as the game polls it: keys by virtual-key code, the first joystick's buttons and
// its direction against the rest position read at start-up.
namespace zorban::elInput {

namespace vk = platform::vk;

extern int32_t joyRestX[2];
extern int32_t joyRestY[2];

// The key is down now.
bool KeyDown(int virtualKey);

void InitJoystick();
int Button(int joystick, int button);  // 1 down, 0 up or unreadable
// Both 0 (centred) when the joystick cannot be read.
void Direction(int joystick, int32_t& dirX, int32_t& dirY);

// While set, keys, buttons and joystick 0's direction answer from `inputs` instead of the
// devices (every other joystick reads as absent): a replay hands the game the inputs it
// recorded. nullopt returns to the live devices.
void SetScriptedInputs(std::optional<platform::InputSet> inputs);

// The inputs held now, named as recordings name them (keys, joystick 0's direction and
// buttons 1..4), for recording a game.
platform::InputSet SampleInputs();

}  // namespace zorban::elInput
