#pragma once

#include <cstdint>
#include <string>

// Process-wide services of the platform: the library's start and end, the millisecond
// clock, the program's folder, the message box and the beep.
namespace zorban::platform {

// Starts the media library's core. Headless: video through the dummy driver, so that
// surfaces work without any display.
bool InitPlatform(bool headless);
void ShutdownPlatform();

// Whether the environment names somewhere to show a window: an X or Wayland display, or a
// video driver chosen through SDL_VIDEODRIVER.
bool DisplayNamed();

// Milliseconds since the library started, wrapping at 2^32 like the old tick counter.
uint32_t Ticks();

// Blocks the calling thread for about `milliseconds`.
void SleepMs(uint32_t milliseconds);

// Folder of the running executable, with a trailing separator; "./" when unknown.
std::string ExecutableFolder();

// A modal warning box over the game window (or alone when there is none). Returns false
// when no box could be shown (no display).
bool ShowMessageBox(const std::string& caption, const std::string& text);

// The simple alert sound.
void Beep();

}  // namespace zorban::platform
