#pragma once

#include "screens/gallery/gallery_state.h"

namespace miramu {

class TForm1;
class TGifAnimation;
class TImage;
class TTechPanel;

// The type A item as the gallery, its judging show and the finale share it: its state, the
// pictures read from its folder and the animation box on the gallery's page. The gallery
// screen owns it; the show and the finale hold it by reference.
struct GalleryItem {
    explicit GalleryItem(TForm1& form);

    GalleryState state;
    // A hidden panel on the form carrying off-screen pictures: the confetti mask, a scratch
    // picture and the item's pictures.
    TTechPanel* BufPnl;
    TImage* ImgKami;
    TImage* ImgBuf;
    TImage* Bts;
    TImage* Btv;
    TImage* Kao;
    TImage* Drum;
    TImage* EX;
    TImage* DrumFuta;
    // The animation box on P2.
    TGifAnimation* ILLAnime;
};

}  // namespace miramu
