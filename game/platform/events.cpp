/*
 * Turns SDL events into the game's Event values. Translate gives each polled SDL event a kind, and
 * gives key and pad presses a Command, checking pause against the settings' bindings first.
 * Title-notice timer events are taken out before anything else, and a render reset rebuilds the
 * display texture through NoteDisplayLost before the game hears of it. SdlEventSource puts the SDL
 * queue behind EventSource, and WindowEvents hands out one shared instance of it.
 */
#include "platform/events.h"

#include <SDL.h>

#include "platform/display.h"
#include "platform/key_bindings.h"
#include "platform/sdl_handles.h"

namespace zorban::platform {

namespace {

// Mended: Alt+Enter and F11 switch full screen, F12 takes a screenshot, Space pauses a
// replay, P and Pause pause play, - and + step the volume; a held key's repeats do nothing.
Command CommandOfKey(const SDL_KeyboardEvent& key) {
    // A held key's repeats carry a nonzero repeat count, so each command fires once per press.
    if (key.repeat != 0) return Command::None;
    // The pause check comes before the switch, so a key bound to pause reports PauseGame even if
    // it also has a command below.
    if (IsPauseKey(key.keysym.sym, SDL_SCANCODE_TO_KEYCODE(key.keysym.scancode)))
        return Command::PauseGame;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter without Alt gives no command.
            return alt ? Command::ToggleFullscreen : Command::None;
        case SDLK_F11:
            return Command::ToggleFullscreen;
        case SDLK_F12:
            return Command::Screenshot;
        case SDLK_SPACE:
            return Command::PauseReplay;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Command::VolumeDown;
        case SDLK_PLUS:
        case SDLK_EQUALS:  // + without Shift on many layouts
        case SDLK_KP_PLUS:
            return Command::VolumeUp;
        default:
            return Command::None;
    }
}

// Mended: a known pad's Start button pauses play, as do the pad buttons bound to the pause
// (numbered as the game's inputs count them).
Command CommandOfPadButton(const SDL_Event& sdl) {
    if (sdl.type == SDL_CONTROLLERBUTTONDOWN) {
        const SDL_GameControllerButton button =
            static_cast<SDL_GameControllerButton>(sdl.cbutton.button);
        if (button == SDL_CONTROLLER_BUTTON_START) return Command::PauseGame;
        // Index b is pad button b + 1, the same order in which the joystick reading sets A, B, X
        // and Y as bits 0 to 3, so B is checked as button 2.
        const SDL_GameControllerButton numbered[] = {
            SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
            SDL_CONTROLLER_BUTTON_Y};
        for (int b = 0; b < 4; ++b)
            if (button == numbered[b] && IsPausePadButton(b + 1)) return Command::PauseGame;
        return Command::None;
    }
    // A known pad's raw buttons are numbered differently: its controller events count.
    if (SDL_GameControllerFromInstanceID(sdl.jbutton.which) != nullptr) return Command::None;
    // SDL counts raw buttons from 0 and the bindings count from 1, so raw button 2 is checked as
    // pad button 3.
    return IsPausePadButton(sdl.jbutton.button + 1) ? Command::PauseGame : Command::None;
}

Event Translate(const SDL_Event& sdl) {
    Event event;
    // Every notice timer event stops here and comes back as Other, even a stale one whose notice
    // was already replaced.
    if (EndsTitleNotice(sdl)) return event;
    switch (sdl.type) {
        case SDL_QUIT:
            event.kind = EventKind::CloseRequest;
            break;
        case SDL_KEYDOWN:
            if (sdl.key.keysym.sym == SDLK_ESCAPE) event.kind = EventKind::EscapeDown;
            event.command = CommandOfKey(sdl.key);
            // A key with a command reports Command, even when it is Escape.
            if (event.command != Command::None) event.kind = EventKind::Command;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_JOYBUTTONDOWN:
            event.command = CommandOfPadButton(sdl);
            if (event.command != Command::None) event.kind = EventKind::Command;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture is made anew before the event is returned, so the next present already
            // has one to draw into.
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
        // With nothing queued, `event` keeps whatever it held.
        if (SDL_PollEvent(&sdl) == 0) return false;
        event = Translate(sdl);
        return true;
    }
    // With nullptr the waiting event stays queued for the next Poll.
    void Wait() override { SDL_WaitEvent(nullptr); }
};

}  // namespace

EventSource& WindowEvents() {
    static SdlEventSource source;
    return source;
}

}  // namespace zorban::platform
