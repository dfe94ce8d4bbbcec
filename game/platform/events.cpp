#include "platform/events.h"

#include <SDL.h>

#include "platform/display.h"

namespace zorban::platform {

namespace {

// Mended: Alt+Enter and F11 switch full screen, F12 takes a screenshot and Space pauses a
// replay; a held key's repeats do nothing.
Command CommandOfKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return Command::None;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return alt ? Command::ToggleFullscreen : Command::None;
        case SDLK_F11:
            return Command::ToggleFullscreen;
        case SDLK_F12:
            return Command::Screenshot;
        case SDLK_SPACE:
            return Command::PauseReplay;
        default:
            return Command::None;
    }
}

Event Translate(const SDL_Event& sdl) {
    Event event;
    switch (sdl.type) {
        case SDL_QUIT:
            event.kind = EventKind::CloseRequest;
            break;
        case SDL_KEYDOWN:
            if (sdl.key.keysym.sym == SDLK_ESCAPE) event.kind = EventKind::EscapeDown;
            event.command = CommandOfKey(sdl.key);
            if (event.command != Command::None) event.kind = EventKind::Command;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            NoteDisplayLost();
            event.kind = EventKind::DisplayLost;
            break;
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    event.kind = EventKind::CloseRequest;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    event.kind = EventKind::FocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    event.kind = EventKind::FocusLost;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    event.kind = EventKind::Moved;
                    event.x = sdl.window.data1;
                    event.y = sdl.window.data2;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return event;
}

class SdlEventSource : public EventSource {
  public:
    bool Poll(Event& event) override {
        SDL_Event sdl;
        if (SDL_PollEvent(&sdl) == 0) return false;
        event = Translate(sdl);
        return true;
    }
    void Wait() override { SDL_WaitEvent(nullptr); }
};

}  // namespace

EventSource& WindowEvents() {
    static SdlEventSource source;
    return source;
}

}  // namespace zorban::platform
