#pragma once

#include <cstdint>

namespace zorban {

// The shell's program-wide state: the current scene, the measured time of the last loop
// pass, activation and the quit sequence's progress.
extern int32_t scene;             // 1 game, 2 title, 3 character select, 4 result, 5 mode select
extern float realDelta;           // seconds, a whole number of milliseconds / 1000
extern uint32_t clockMark;        // tick count at the last measurement
extern int32_t appActive;         // 1 while the game is the active application
extern int32_t quitState;         // 0 running, 1 closing by a close request, 2 engine released
extern int32_t clientX, clientY;  // position of the window, from the last move

namespace scenes {
constexpr int32_t kGame = 1;
constexpr int32_t kTitle = 2;
constexpr int32_t kCharacterSelect = 3;
constexpr int32_t kResult = 4;
constexpr int32_t kModeSelect = 5;
}  // namespace scenes

}  // namespace zorban
