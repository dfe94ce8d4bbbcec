#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace miramu {

// The launcher's one error boundary. Every event handler and timer slot runs inside
// RunGuarded: a DataError (or any other exception) thrown anywhere below abandons the
// handler where it stood, shows the error box, and the program goes on. No exception
// ever unwinds through Qt's own frames.

// Shows `message` in the error box (captioned with the application's display name) and on
// stderr; or hands it to the presenter installed by SetErrorPresenter. The pointer is the
// arrow over the box, and no hourglass comes back after it: whatever showed the hourglass
// has been abandoned.
void ReportError(const QString& message);

// Replaces how errors are shown (tests record them instead of opening a modal box).
// Returns the presenter that was installed; an empty function restores the error box.
using ErrorPresenter = std::function<void(const QString& message)>;
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// Runs the handler; reports whatever it throws.
void RunGuarded(const std::function<void()>& handler) noexcept;
// Runs the handler; returns the message of whatever it throws, unreported, so that the
// caller can act before the box shows (a timer stops before its next tick can raise
// another box).
std::optional<QString> RunCatching(const std::function<void()>& handler) noexcept;

// `handler` wrapped so that every call runs inside RunGuarded.
template <typename... Args>
std::function<void(Args...)> Guarded(std::function<void(Args...)> handler) {
    return [handler = std::move(handler)](Args... args) { RunGuarded([&] { handler(args...); }); };
}

}  // namespace miramu
