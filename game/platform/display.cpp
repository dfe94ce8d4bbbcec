#include "platform/display.h"

#include <SDL.h>

#include "platform/surface.h"

namespace platform {

namespace {

struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool fullscreen = false;
    bool lostNotice = false;
    double refreshSeconds = 1.0 / 60.0;
    uint64_t lastPresent = 0;
};

Display display;

SDL_Texture* CreateTexture() {
    return SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGB565,
                             SDL_TEXTUREACCESS_STREAMING, display.width, display.height);
}

double RefreshSeconds(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

// Where the renderer does not wait for the display, wait out the rest of the refresh
// period ourselves. A present that did wait already took about one period, so this costs
// nothing there.
void PaceToRefresh() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = static_cast<uint64_t>(display.refreshSeconds * frequency);
    uint64_t now = SDL_GetPerformanceCounter();
    if (display.lastPresent != 0 && now - display.lastPresent < period) {
        const uint64_t remaining = period - (now - display.lastPresent);
        SDL_Delay(static_cast<uint32_t>(remaining * 1000 / frequency));
        while (SDL_GetPerformanceCounter() - display.lastPresent < period) {
        }
        now = SDL_GetPerformanceCounter();
    }
    display.lastPresent = now;
}

}  // namespace

DisplayResult OpenDisplay(const std::string& title, int width, int height,
                          const DisplayOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return DisplayResult::NoVideo;
    display.width = width;
    display.height = height;
    display.fullscreen = !options.windowed;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    Uint32 flags = SDL_WINDOW_SHOWN;
    int windowWidth = width * options.scale, windowHeight = height * options.scale;
    if (display.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    display.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight, flags);
    if (display.window == nullptr) return DisplayResult::NoWindow;
    // The video start turns text input on, and an input method in a kana mode would then
    // take the letter keys (Z, X, C) before they reach the game: the game takes no text.
    SDL_StopTextInput();

    display.renderer = SDL_CreateRenderer(display.window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (display.renderer == nullptr)
        display.renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_SOFTWARE);
    if (display.renderer == nullptr) return DisplayResult::NoRenderer;
    SDL_RenderSetLogicalSize(display.renderer, width, height);
    SDL_RenderSetIntegerScale(display.renderer, SDL_TRUE);

    display.texture = CreateTexture();
    if (display.texture == nullptr) return DisplayResult::NoTexture;

    display.refreshSeconds = RefreshSeconds(display.window);
    // No pointer over the game, and no screen saver while it runs.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_DisableScreenSaver();
    return DisplayResult::Ok;
}

SDL_Window* DisplayWindow() { return display.window; }

void PresentSurface(const Surface& picture) {
    if (display.texture == nullptr) return;
    const SDL_Surface* pixels = picture.Sdl();
    SDL_UpdateTexture(display.texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    SDL_RenderCopy(display.renderer, display.texture, nullptr, nullptr);
    SDL_RenderPresent(display.renderer);
    PaceToRefresh();
}

bool TakeDisplayLostNotice() {
    const bool lost = display.lostNotice;
    display.lostNotice = false;
    return lost;
}

void NoteDisplayLost() {
    display.lostNotice = true;
    // After a device reset every texture is gone: make a new one.
    if (display.renderer != nullptr) {
        if (display.texture != nullptr) SDL_DestroyTexture(display.texture);
        display.texture = CreateTexture();
    }
}

void MinimiseDisplay() {
    if (display.window == nullptr) return;
    if (display.fullscreen) SDL_SetWindowFullscreen(display.window, 0);
    SDL_MinimizeWindow(display.window);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_EnableScreenSaver();
}

void CloseDisplay() {
    if (display.texture != nullptr) SDL_DestroyTexture(display.texture);
    if (display.renderer != nullptr) SDL_DestroyRenderer(display.renderer);
    if (display.window != nullptr) SDL_DestroyWindow(display.window);
    display = Display{};
}

void LeaveFullscreen() {
    if (display.window != nullptr && display.fullscreen) SDL_SetWindowFullscreen(display.window, 0);
    SDL_ShowCursor(SDL_ENABLE);
}

void ReturnFullscreen() {
    if (display.window != nullptr && display.fullscreen)
        SDL_SetWindowFullscreen(display.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (display.window != nullptr) SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace platform
