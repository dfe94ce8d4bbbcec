#pragma once

// Game pads for the launcher: every controller SDL knows as a game controller, those
// plugged in while the launcher runs included, as one stream of button changes.

#include <QObject>
#include <QTimer>

#include <map>

struct _SDL_GameController;
struct _SDL_Joystick;

namespace miramu {

// The d-pad and the left stick both give the four directions.
enum class PadButton { Up, Down, Left, Right, A, B, LeftShoulder, RightShoulder };

class GameControllers : public QObject {
    Q_OBJECT
  public:
    explicit GameControllers(QObject* parent = nullptr);
    ~GameControllers() override;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // False when SDL's controller support could not start; then nothing is ever reported.
    bool Available() const { return available_; }
    int Count() const { return static_cast<int>(open_.size()); }
    // Reads what the controllers did since the last call; a timer calls it every 16 ms.
    void Poll();

  signals:
    void ButtonChanged(miramu::PadButton button, bool down);

  private:
    void Add(int deviceIndex);
    void Remove(int instanceId);
    void ButtonEvent(int button, bool down);
    void StickEvent(int axis, int value);

    bool available_ = false;
    QTimer timer_;
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    // The left stick's direction on each axis: -1, 0 or 1.
    int stickX_ = 0;
    int stickY_ = 0;
};

// A game controller that exists only in memory, for tests: SDL reports it as plugged in,
// and its buttons and stick are set by hand.
class VirtualPad {
  public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick_ != nullptr; }
    void SetButton(PadButton button, bool down);
    // -32768 ... 32767 on each axis.
    void SetLeftStick(int x, int y);

  private:
    int deviceIndex_ = -1;
    _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace miramu
