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

// The shared buttons along the foot of a content page.
inline constexpr QPoint kPreviousButtonAt(259, 384);
inline constexpr QPoint kNextButtonAt(386, 383);
inline constexpr QPoint kMenuButtonAt(455, 384);
inline constexpr QPoint kExitButtonAt(525, 384);

// The faces those buttons share, "1.DAT" ... "6.DAT" of the data folder, by number.
enum ButtonFace {
    kExitFace = 1,
    kMenuFace,
    kPreviousFace,
    kPreviousInactiveFace,
    kNextFace,
    kNextInactiveFace
};

// The menu: item n's button (1 ... 8) in two columns of four rows.
constexpr QPoint MenuItemButtonAt(int item) {
    constexpr int kColumnLeft[] = {23, 149};
    constexpr int kRowTop[] = {147, 205, 264, 323};
    return {kColumnLeft[(item - 1) % 2], kRowTop[(item - 1) / 2]};
}
// Where the hovered item's preview picture starts.
inline constexpr QPoint kMenuPreviewAt(280, 80);
// The window the scrolling caption shows through.
inline constexpr QRect kMenuCaptionArea(24, 388, 493, 22);

// The gallery's judge rows: a face and a comment box are kGalleryCell high, a drum cell
// and its cover kGalleryDrumCell square.
inline constexpr int kGalleryCell = 56;
inline constexpr int kGalleryDrumCell = 41;
inline constexpr int kGalleryRows = 3;
// Top of judge row r (1 ... 3), and where its face, drum window and comment box lie.
constexpr int GalleryRowTop(int row) {
    constexpr int kRowTops[] = {202, 261, 320};
    return kRowTops[row - 1];
}
constexpr QPoint GalleryFaceAt(int row) {
    return {256, GalleryRowTop(row)};
}
constexpr QPoint GalleryDrumAt(int row) {
    return {320, GalleryRowTop(row) + 7};
}
constexpr QPoint GalleryCommentAt(int row) {
    return {368, GalleryRowTop(row)};
}
inline constexpr QSize kGalleryCommentBox(215, kGalleryCell);
// The entry's picture, and the second picture (its plate) below it.
inline constexpr QPoint kGalleryPictureAt(15, 64);
inline constexpr QPoint kGalleryPlateAt(15, 253);
// The entry's description.
inline constexpr QRect kGalleryMemoArea(60, 325, 172, 92);
// The animation box above the judges.
inline constexpr QRect kGalleryAnimationArea(338, 35, 164, 123);
// The buttons that start the judging and open the picture viewer.
inline constexpr QPoint kGalleryStartAt(322, 173);
inline constexpr QPoint kGalleryViewAt(80, 228);

// The finale: its picture above the button row, the shuffle window and the entry counter.
inline constexpr QRect kFinalePictureArea(0, 0, kPageSize.width(), 377);
inline constexpr QRect kFinaleWindow(184, 96, 233, 250);
inline constexpr QRect kFinaleCounterArea(318, 391, 65, 19);

// Where the music player's buttons lie. The stop button sizes itself to its face
// ("Bt5.DAT") from kMusicStopAt; the others keep their size.
inline constexpr QRect kMusicMenuArea{456, 384, 67, 32};
inline constexpr QRect kMusicExitArea{526, 384, 67, 32};
inline constexpr QRect kMusicPlayPauseArea{67, 384, 42, 32};
inline constexpr QPoint kMusicStopAt{20, 384};
// The music player's preview thumbnail, its caption, the clock's digits (each
// kMusicDigitSize, the colon between the second and the third) and the animation box.
inline constexpr QRect kMusicThumbnailArea(141, 76, 134, 165);
inline constexpr QRect kMusicCaptionArea(164, 243, 88, 24);
inline constexpr QSize kMusicDigitSize(19, 33);
inline constexpr QRect kMusicColonArea(339, 100, 7, 33);
inline constexpr QRect kMusicAnimationArea(414, 8, 183, 369);
// The position slider: a kMusicSliderThumb square thumb that travels kMusicSliderTravel
// pixels to the right from (kMusicSliderLeft, kMusicSliderTop).
inline constexpr int kMusicSliderLeft = 118;
inline constexpr int kMusicSliderTop = 391;
inline constexpr int kMusicSliderThumb = 19;
inline constexpr int kMusicSliderTravel = 325;

// The smallest button face a person can click; a shared face below it in either direction
// is replaced by a drawn one.
inline constexpr QSize kSmallestButtonFace(16, 16);
inline bool IsUsableButtonFace(const QImage& face) {
    return face.width() >= kSmallestButtonFace.width() &&
           face.height() >= kSmallestButtonFace.height();
}

}  // namespace miramu
