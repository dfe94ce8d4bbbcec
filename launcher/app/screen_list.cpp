/*
 * Creates every content screen on the form in a fixed order, each given a reference to the form.
 * The caller takes ownership of the returned list. The header requires the form's pages, holders
 * and timers to exist before this is called.
 */
#include "app/screen_list.h"

#include "app/book_screen.h"
#include "app/finale_screen.h"
#include "app/gallery_screen.h"
#include "app/menu_screen.h"
#include "app/music_screen.h"
#include "app/show_screen.h"
#include "app/starter_screen.h"
#include "app/title_screen.h"

namespace miramu {

std::vector<std::unique_ptr<Screen>> CreateScreens(TForm1& form) {
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::make_unique<TitleScreen>(form));
    screens.push_back(std::make_unique<MenuScreen>(form));
    screens.push_back(std::make_unique<GalleryScreen>(form));
    screens.push_back(std::make_unique<BookScreen>(form));
    screens.push_back(std::make_unique<ShowScreen>(form));
    screens.push_back(std::make_unique<MusicScreen>(form));
    screens.push_back(std::make_unique<FinaleScreen>(form));
    screens.push_back(std::make_unique<StarterScreen>(form));
    return screens;
}

}  // namespace miramu
