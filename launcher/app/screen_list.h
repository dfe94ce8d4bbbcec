#pragma once

#include <memory>
#include <vector>

#include "app/screen.h"

namespace miramu {

// Every content screen of the launcher, created on the form once its pages, holders and
// timers exist. Adding a screen is one line in screen_list.cpp.
std::vector<std::unique_ptr<Screen>> CreateScreens(TForm1& form);

}  // namespace miramu
