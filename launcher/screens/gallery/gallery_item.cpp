/*
 * Builds the item that the gallery, its show and the finale share: a hidden panel on the form
 * holding eight named image holders for off-screen pictures, and the animation box placed on the
 * gallery page.
 */
#include "screens/gallery/gallery_item.h"

#include "controls/gif_animation.h"
#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/page_layout.h"
#include "form/main_form.h"

namespace miramu {

GalleryItem::GalleryItem(TForm1& form) : BufPnl(new TTechPanel(&form)) {
    BufPnl->setObjectName(QStringLiteral("BufPnl"));
    BufPnl->hide();
    // Each holder is a child of the hidden panel, so its pictures stay off screen.
    const auto holder = [this](const char* name) {
        auto* image = new TImage(BufPnl);
        image->setObjectName(QString::fromLatin1(name));
        image->SetAutoSize(true);
        return image;
    };
    ImgKami = holder("ImgKami");
    ImgBuf = holder("ImgBuf");
    Bts = holder("Bts");
    Btv = holder("Btv");
    Kao = holder("Kao");
    Drum = holder("Drum");
    EX = holder("EX");
    DrumFuta = holder("DrumFuta");
    ILLAnime = new TGifAnimation(form.Pages[TForm1::kPageGallery]);
    ILLAnime->setGeometry(kGalleryAnimationArea);
}

}  // namespace miramu
