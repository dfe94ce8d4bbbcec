#include "platform/system.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>

#include "platform/display.h"

namespace platform {

bool InitPlatform(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    return SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
}

void ShutdownPlatform() { SDL_Quit(); }

uint32_t Ticks() { return SDL_GetTicks(); }

void SleepMs(uint32_t milliseconds) { SDL_Delay(milliseconds); }

std::string ExecutableFolder() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) return "./";
    std::string folder = path;
    SDL_free(path);
    return folder;
}

bool ShowMessageBox(const std::string& caption, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(),
                                    DisplayWindow()) == 0;
}

void Beep() {
    // A terminal bell is the nearest thing to the system beep that every desktop has.
    if (isatty(STDERR_FILENO)) std::fputs("\a", stderr);
}

}  // namespace platform
