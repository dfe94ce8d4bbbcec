#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace miramu {

// Where things lie on the launcher's pages, shared by the screens that draw them, the data
// check that measures a data set against them and the demo data that is drawn to fit them.

// Every page, and every full-page picture, is this size.
inline constexpr QSize kPageSize(600, 420);

// The gallery's judge rows: a face and a comment box are kGalleryCell high, a drum cell
// and its cover kGalleryDrumCell square.
inline constexpr int kGalleryCell = 56;
inline constexpr int kGalleryDrumCell = 41;

// Where the music player's buttons lie. The stop button sizes itself to its face
// ("Bt5.DAT") from kMusicStopAt; the others keep their size.
inline constexpr QRect kMusicMenuArea{456, 384, 67, 32};
inline constexpr QRect kMusicExitArea{526, 384, 67, 32};
inline constexpr QRect kMusicPlayPauseArea{67, 384, 42, 32};
inline constexpr QPoint kMusicStopAt{20, 384};

// The smallest button face a person can click; a shared face below it in either direction
// is replaced by a drawn one.
inline constexpr QSize kSmallestButtonFace(16, 16);
inline bool IsUsableButtonFace(const QImage& face) {
    return face.width() >= kSmallestButtonFace.width() &&
           face.height() >= kSmallestButtonFace.height();
}

}  // namespace miramu
