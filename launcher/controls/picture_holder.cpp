/*
 * Holds one image with its kind. Set notifies the listener, but Bitmap switches kind silently and
 * leaves the notice to Changed.
 */
#include "controls/picture_holder.h"

namespace miramu {

QImage& PictureHolder::Bitmap() {
    if (kind_ != Kind::Bitmap) {
        kind_ = Kind::Bitmap;
        image_ = QImage();
    }
    return image_;
}

void PictureHolder::Changed() {
    if (onChange_) onChange_();
}

void PictureHolder::Set(Kind kind, QImage image) {
    kind_ = kind;
    image_ = std::move(image);
    Changed();
}

}  // namespace miramu
