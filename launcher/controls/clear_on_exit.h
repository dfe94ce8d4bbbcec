#pragma once

namespace miramu {

// Clears a flag however the scope is left, so that a handler that fails can never leave a
// control marked pressed, busy or dragging for good.
class ClearOnExit {
  public:
    explicit ClearOnExit(bool& flag) : flag_(flag) {}
    ~ClearOnExit() { flag_ = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

  private:
    bool& flag_;
};

}  // namespace miramu
