#include "app/screen_list.h"

std::vector<std::unique_ptr<Screen>> CreateScreens(TForm1&) {
    std::vector<std::unique_ptr<Screen>> screens;
    return screens;
}
