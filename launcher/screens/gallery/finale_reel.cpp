#include "screens/gallery/finale_reel.h"

#include <QPainter>

#include "screens/gallery/gallery_state.h"

namespace miramu {

namespace {

constexpr QPoint kPictureAt(9, 7);
constexpr QSize kPictureExtent(216, 162);
constexpr QPoint kSecondPictureAt(9, 178);
constexpr QSize kSecondPictureExtent(216, 64);

// An entry's kept picture, or a null image where there is none.
QImage KeptPicture(const std::vector<QImage>& kept, int e) {
    if (e < 1 || e >= static_cast<int>(kept.size())) return {};
    return kept[static_cast<std::size_t>(e)];
}

// The picture's top-left part of the extent (all of it when smaller) over black.
// Mended: the extent is filled black first, so a picture smaller than its extent leaves no
// remains of the entry the shuffle showed before it.
void DrawExtent(QPainter& painter, QPoint at, QSize extent, const QImage& picture) {
    painter.fillRect(QRect(at, extent), Qt::black);
    if (!picture.isNull()) painter.drawImage(at, picture, QRect(QPoint(0, 0), extent));
}

}  // namespace

void DrawEntryWindow(QImage& target, QPoint windowAt, const GalleryState& gallery, int e) {
    // Mended: the chosen entry of "CP.DAT" is not checked against the entries; one outside
    // them, or a gallery without entries, shows black instead of reading past the pictures.
    const bool exists = e >= 1 && e <= gallery.E;
    const QImage p = exists ? KeptPicture(gallery.keptP, e) : QImage();
    const QImage t = exists ? KeptPicture(gallery.keptT, e) : QImage();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawExtent(painter, windowAt + kPictureAt, kPictureExtent, p);
    DrawExtent(painter, windowAt + kSecondPictureAt, kSecondPictureExtent, t);
}

int ReelStartEntry(const GalleryState& gallery, int chosen) {
    if (chosen < 1 || chosen > gallery.E) return 0;  // no entry: black, as the chosen one
    return chosen == 1 ? gallery.E : chosen - 1;
}

QImage ReelStrip(const GalleryState& gallery, int chosen) {
    QImage strip(kReelWindowSize.width(), 2 * kReelWindowSize.height(), QImage::Format_RGB32);
    strip.fill(Qt::black);
    DrawEntryWindow(strip, QPoint(0, 0), gallery, chosen);
    DrawEntryWindow(strip, QPoint(0, kReelWindowSize.height()), gallery,
                    ReelStartEntry(gallery, chosen));
    return strip;
}

QImage ReelFrame(const QImage& strip, int n) {
    return strip.copy(QRect(QPoint(0, n), kReelWindowSize));
}

}  // namespace miramu
