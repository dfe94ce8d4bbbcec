#pragma once

#include <functional>
#include <string>

namespace zorban::elSystem {

// Reports an engine failure: "where : message" on stderr, then a beep and a modal box
// captioned "エラー発生" over the game (the game leaves full screen while it shows). Under
// --headless, or when no box can be shown, stderr only, so that no run can hang on a box.
// Always returns 0, the failure result of the engine's operations.
int Error(const std::string& where, const std::string& message);
// The same for a failure with one file: the box keeps its text, and the stderr line also
// names the file ("where : message (file)"), so a content author can find the culprit.
int Error(const std::string& where, const std::string& message, const std::string& file);

// Tests observe every reported text here (nullptr: none).
void SetErrorObserver(std::function<void(const std::string&)> observer);

}  // namespace zorban::elSystem
