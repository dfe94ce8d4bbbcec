#pragma once

// What the game window tells the game, reduced to what the game acts on.
namespace zorban::platform {

enum class EventKind {
    CloseRequest,  // the window's close box, the window manager, or the desktop session
    EscapeDown,    // the Escape key went down (also repeated while held)
    FocusGained,
    FocusLost,
    Moved,        // the window moved; x and y are the new position
    DisplayLost,  // the window's texture was lost (render targets or device reset)
    Command,      // a key of the port's own: `command` says which
    Other,
};

// Keys the port adds for the player; none of them reaches the game's rules.
enum class Command {
    None,
    ToggleFullscreen,  // Alt+Enter or F11
    Screenshot,        // F12
    PauseReplay,       // Space
    PauseGame,         // P, Pause, a pad's Start button, or what the settings bind
    VolumeDown,        // -
    VolumeUp,          // +
};

struct Event {
    EventKind kind = EventKind::Other;
    int x = 0, y = 0;
    Command command = Command::None;
};

// The source of window events. The shell's loop runs on this interface, so that tests
// can feed it events of their own.
class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual bool Poll(Event& event) = 0;  // false when none is waiting
    virtual void Wait() = 0;              // blocks until an event is waiting
};

// Events of the real window (none at all while no window exists).
EventSource& WindowEvents();

}  // namespace zorban::platform
