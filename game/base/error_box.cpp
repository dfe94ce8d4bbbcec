/*
 * Reports an error to stderr, to an optional observer and, unless the run is headless, in a
 * message box shown with the game out of full screen. Every call returns 0 so callers can return
 * its result as their failure value.
 */
#include "base/error_box.h"

#include <cstdio>

#include "base/run_options.h"
#include "platform/display.h"
#include "platform/system.h"

namespace elSystem {

namespace {
std::function<void(const std::string&)>& Observer() {
    // A function-local static exists before any error is reported, whatever the order of static
    // initialisation.
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

int Error(const std::string& where, const std::string& message) {
    const std::string text = where + " : " + message;
    std::fprintf(stderr, "%s\n", text.c_str());
    if (Observer()) Observer()(text);
    if (Options().headless) return 0;
    platform::LeaveFullscreen();
    platform::Beep();
    platform::ShowMessageBox("エラー発生", text);
    platform::ReturnFullscreen();
    return 0;
}

void SetErrorObserver(std::function<void(const std::string&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace elSystem
