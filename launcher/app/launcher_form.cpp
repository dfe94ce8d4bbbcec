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

// Every screen, built on the form's pages; adding a screen is one line here. The finale
// shares the gallery's item.
LauncherForm::LauncherForm(QWidget* parent, std::unique_ptr<MediaBackend> media)
    : TForm1(parent, std::move(media)) {
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::make_unique<TitleScreen>(*this));
    screens.push_back(std::make_unique<MenuScreen>(*this));
    auto gallery = std::make_unique<GalleryScreen>(*this);
    gallery_ = &gallery->Item();
    screens.push_back(std::move(gallery));
    screens.push_back(std::make_unique<BookScreen>(*this));
    // Named in full: inside the form, ShowScreen is the form's own navigation.
    screens.push_back(std::make_unique<miramu::ShowScreen>(*this));
    screens.push_back(std::make_unique<MusicScreen>(*this));
    screens.push_back(std::make_unique<FinaleScreen>(*this, *gallery_));
    screens.push_back(std::make_unique<StarterScreen>(*this));
    AdoptScreens(std::move(screens));
}

}  // namespace miramu
