#include "platform/system.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/display.h"
#include "platform/sdl_handles.h"

namespace zorban::platform {

bool InitPlatform(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The window's class (X, named by the desktop entry's StartupWMClass) and application id
    // (Wayland, the entry's name), so that a dock shows the entry's icon for the window and
    // groups them. A value the user set wins.
    setenv("SDL_VIDEO_X11_WMCLASS", "zorban", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.zorban.zorban", 0);
    return SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
}

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void ShutdownPlatform() {
    SDL_Quit();
}

uint32_t Ticks() {
    return SDL_GetTicks();
}

void SleepMs(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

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

namespace {

// The window system's bell, rung through the X library when there is a display to ring it
// on (an X desktop, or Wayland's X compatibility). Loaded at run time, so that the game
// neither links against it nor needs it. False when there is no such bell.
bool RingDesktopBell() {
    static void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (x11 == nullptr) return false;
    using OpenDisplay = void* (*)(const char*);
    using Bell = int (*)(void*, int);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto bell = reinterpret_cast<Bell>(dlsym(x11, "XBell"));
    const auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    if (open == nullptr || bell == nullptr || close == nullptr) return false;
    void* display = open(nullptr);
    if (display == nullptr) return false;
    bell(display, 0);
    close(display);  // sends the request
    return true;
}

}  // namespace

// Mended: only a terminal heard the beep, so a game started from the launcher or the
// desktop showed its error box in silence.
void Beep() {
    if (RingDesktopBell()) return;
    if (isatty(STDERR_FILENO)) std::fputs("\a", stderr);
}

}  // namespace zorban::platform
