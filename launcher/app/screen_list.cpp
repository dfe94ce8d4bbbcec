#include "app/screen_list.h"

#include "app/menu_screen.h"
#include "app/starter_screen.h"
#include "app/title_screen.h"

std::vector<std::unique_ptr<Screen>> CreateScreens(TForm1& form) {
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::make_unique<TitleScreen>(form));
    screens.push_back(std::make_unique<MenuScreen>(form));
    screens.push_back(std::make_unique<StarterScreen>(form));
    return screens;
}
