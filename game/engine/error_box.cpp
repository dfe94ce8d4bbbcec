#include "engine/error_box.h"

#include <cstdio>

#include "base/run_options.h"
#include "platform/display.h"
#include "platform/system.h"

namespace zorban::elSystem {

namespace {
std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

// The box shows `text`; stderr gets `logLine`.
int Report(const std::string& text, const std::string& logLine) {
    std::fprintf(stderr, "%s\n", logLine.c_str());
    if (Observer()) Observer()(text);
    // Mended: headless, or where no box can be shown, the report goes to stderr only, so that
    // no run waits on a box nobody can answer.
    if (Options().headless) return 0;
    platform::LeaveFullscreen();
    platform::Beep();
    platform::ShowMessageBox("エラー発生", text);
    platform::ReturnFullscreen();
    return 0;
}

}  // namespace

int Error(const std::string& where, const std::string& message) {
    const std::string text = where + " : " + message;
    return Report(text, text);
}

int Error(const std::string& where, const std::string& message, const std::string& file) {
    const std::string text = where + " : " + message;
    return Report(text, text + " (" + file + ")");
}

void SetErrorObserver(std::function<void(const std::string&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace zorban::elSystem
