#include "app/launcher_form.h"

#include "screens/book/book_screen.h"
#include "screens/gallery/finale_screen.h"
#include "screens/gallery/gallery_screen.h"
#include "screens/menu/menu_screen.h"
#include "screens/music/music_screen.h"
#include "screens/show/show_screen.h"
#include "screens/starter/starter_screen.h"
#include "screens/title/title_screen.h"

namespace miramu {

namespace {

// Every screen, built on the form's pages; adding a screen is one line here.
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

}  // namespace

LauncherForm::LauncherForm(QWidget* parent, std::unique_ptr<MediaBackend> media)
    : TForm1(parent, std::move(media)) {
    AdoptScreens(CreateScreens(*this));
}

}  // namespace miramu
