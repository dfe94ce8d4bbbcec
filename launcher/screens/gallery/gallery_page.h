#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

#include "data/page_layout.h"

class QLabel;
class QPainter;
class QPlainTextEdit;

namespace miramu {

struct GalleryItem;
class PlainPanel;
class TForm1;
class TTechPanel;

// The gallery page P2: its controls at their places, and the drawing of the judges' rows
// (face, drum window, comment box) into the page's picture.
class GalleryPage {
  public:
    static constexpr int kRows = kGalleryRows;

    GalleryPage(TForm1& form, GalleryItem& item);

    // "%2d/%2d" of the entry and the entry count + 1 (the finale is the last page).
    void SetCounter(int entry, int entryCount);
    // Face k (1 ... 6) of the shared button faces.
    void SetFace(TTechPanel* button, int face);
    // The gallery's animation n ("Ani" n ".DAT") in the animation box, animating.
    void ShowAnimation(int n);

    // Draws onto the page's picture, replacing pixels, and paints the page. Nothing is drawn
    // while the page has no picture (its background is missing).
    void Draw(const std::function<void(QPainter&)>& drawing);
    // `source`'s top-left part of at most `extent` at `at`, clipped by the page.
    void CopyPicture(const QImage& source, QPoint at, QSize extent);
    // The face sheet's cell (column, judge row) at the row's face.
    void DrawFace(int row, int column);
    // The drum strip's 41 x 41 window starting at `stripY` in the row's drum window.
    void DrawDrum(int row, int stripY);
    // The drum cover and the comment-box cover over the row.
    void DrawCovers(int row);

    TTechPanel* ILLStart;
    TTechPanel* ILLView;
    QPlainTextEdit* ILLMemo;
    TTechPanel* ILLBt1;
    TTechPanel* ILLBt2;
    TTechPanel* ILLBtMenu;
    TTechPanel* ILLBtExit;
    PlainPanel* TechPanel1;
    QLabel* ILLCount;
    std::array<PlainPanel*, kRows + 1> TPText{};  // index 0 unused
    std::array<QLabel*, kRows + 1> ILLText{};

  private:
    void CreateCommentPanels();
    void CreateCounter();
    void CreateMemo();

    TForm1& form_;
    GalleryItem& item_;
};

}  // namespace miramu
