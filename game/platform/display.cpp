#include "platform/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl_handles.h"
#include "platform/surface.h"
#include "platform/system.h"

namespace zorban::platform {

namespace {

struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool fullscreen = false;
    int scale = 3;  // of the window, when windowed
    int presentInterval = 1;
    int presentsSkipped = 0;
    bool lostNotice = false;
    double refreshSeconds = 1.0 / 60.0;
    uint64_t lastPresent = 0;
};

Display display;

SDL_Texture* CreateTexture() {
    return SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                             display.width, display.height);
}

double RefreshSeconds(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

// Mended: without vsync nothing held a frame back, and the step clamp ran the game several
// times too fast. Where the renderer does not wait for the display, wait out the rest of the
// refresh period ourselves; a present that did wait already took about one period, so this
// costs nothing there.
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

// Mended: the window had no icon, so a dock showed a generic one. It is the icon the desktop
// entry names, drawn at build time into icons/ beside the program; a copy without it runs
// with the desktop's default icon.
void SetWindowIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load((ExecutableFolder() + "icons/zorban.png").c_str());
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

DisplayResult OpenDisplay(const std::string& title, int width, int height,
                          const DisplayOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return DisplayResult::NoVideo;
    display.width = width;
    display.height = height;
    display.fullscreen = false;
    display.scale = options.scale;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    // Mended: a window made full screen at its creation kept its own place without a window
    // manager, and showed the picture shifted and cut off. The game starts in a window and
    // goes full screen the way the run-time switch does, which covers the display first.
    // The window is shown only once it carries its icon, so a dock never sees it without one.
    display.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width * options.scale, height * options.scale,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (display.window == nullptr) return DisplayResult::NoWindow;
    SetWindowIcon(display.window);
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
    SDL_ShowWindow(display.window);
    // After the renderer, which may make the window anew for its own kind of drawing.
    if (!options.windowed) SetFullscreen(true);

    display.refreshSeconds = RefreshSeconds(display.window);
    // No pointer over the game, and no screen saver while it runs.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_DisableScreenSaver();
    return DisplayResult::Ok;
}

SDL_Window* DisplayWindow() {
    return display.window;
}

void PresentSurface(const Surface& picture) {
    if (display.texture == nullptr) return;
    if (++display.presentsSkipped < display.presentInterval) return;
    display.presentsSkipped = 0;
    const SDL_Surface* pixels = SdlSurface(picture);
    SDL_UpdateTexture(display.texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    SDL_RenderCopy(display.renderer, display.texture, nullptr, nullptr);
    SDL_RenderPresent(display.renderer);
    PaceToRefresh();
}

void SetPresentInterval(int frames) {
    display.presentInterval = std::max(1, frames);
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

// Mended: the game switches between full screen and a window at run time; the window keeps
// the whole-multiple scale it had.
void SetFullscreen(bool fullscreen) {
    if (display.window == nullptr || fullscreen == display.fullscreen) return;
    if (fullscreen) {
        display.scale = WindowScale();
        // Cover the display first: without a window manager to act on the request, the
        // window would keep its size under a picture laid out for the whole display.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(display.window), &bounds) == 0) {
            SDL_SetWindowPosition(display.window, bounds.x, bounds.y);
            SDL_SetWindowSize(display.window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(display.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(display.window, 0);
        SDL_SetWindowResizable(display.window, SDL_TRUE);
        SDL_SetWindowSize(display.window, display.width * display.scale,
                          display.height * display.scale);
        SDL_SetWindowPosition(display.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    display.fullscreen = fullscreen;
}

bool IsFullscreen() {
    return display.fullscreen;
}

int WindowScale() {
    if (display.window == nullptr || display.fullscreen) return display.scale;
    int width = 0, height = 0;
    SDL_GetWindowSize(display.window, &width, &height);
    return std::max(1, std::min(width / display.width, height / display.height));
}

int ShownScale() {
    if (display.renderer == nullptr) return 1;
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(display.renderer, &scaleX, &scaleY);
    return std::max(1, static_cast<int>(std::min(scaleX, scaleY)));
}

namespace {

// The window's title, and a notice shown after it for a while.
struct TitleNotice {
    std::string title;
    std::string notice;
    SDL_TimerID timer = 0;
    Uint32 eventType = 0;
    Sint32 shown = 0;  // numbers the notices, so that a replaced one's timer ends nothing
};

TitleNotice titleNotice;

void ShowTitle() {
    if (display.window == nullptr) return;
    const std::string shown = titleNotice.notice.empty()
                                  ? titleNotice.title
                                  : titleNotice.title + " - " + titleNotice.notice;
    SDL_SetWindowTitle(display.window, shown.c_str());
}

// On SDL's timer thread: the notice ends on the game's thread, through the event queue.
Uint32 PostNoticeOver(Uint32, void* shown) {
    SDL_Event event{};
    event.type = titleNotice.eventType;
    event.user.code = static_cast<Sint32>(reinterpret_cast<intptr_t>(shown));
    SDL_PushEvent(&event);
    return 0;
}

}  // namespace

void SetDisplayTitle(const std::string& title) {
    titleNotice.title = title;
    ShowTitle();
}

// Mended: the window's title shows a notice (the volume a key set) for a short while.
void ShowTitleNotice(const std::string& notice, uint32_t milliseconds) {
    if (titleNotice.title.empty() && display.window != nullptr)
        titleNotice.title = SDL_GetWindowTitle(display.window);
    if (titleNotice.eventType == 0) titleNotice.eventType = SDL_RegisterEvents(1);
    if (titleNotice.timer != 0) SDL_RemoveTimer(titleNotice.timer);
    titleNotice.notice = notice;
    ++titleNotice.shown;
    titleNotice.timer =
        titleNotice.eventType == static_cast<Uint32>(-1)
            ? 0
            : SDL_AddTimer(milliseconds, PostNoticeOver,
                           reinterpret_cast<void*>(static_cast<intptr_t>(titleNotice.shown)));
    ShowTitle();
}

std::string TitleNoticeShown() {
    return titleNotice.notice;
}

bool EndsTitleNotice(const SDL_Event& event) {
    if (titleNotice.eventType == 0 || event.type != titleNotice.eventType) return false;
    if (event.user.code == titleNotice.shown) {
        titleNotice.timer = 0;
        titleNotice.notice.clear();
        ShowTitle();
    }
    return true;
}

}  // namespace zorban::platform
