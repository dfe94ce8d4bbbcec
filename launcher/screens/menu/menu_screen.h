#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

#include "controls/plain_panel.h"
#include "data/item_types.h"
#include "form/screen.h"

namespace miramu {

class TTechPanel;

// The menu (code 5) on page P1: a button per item in two columns, a preview that follows
// the pointer, a caption strip scrolling under them, the menu music looping, and the exit
// button. Its files are read on the first entry; choosing an item reads the item's folder
// on its first choice and opens the screen of its content type.
class MenuScreen final : public Screen {
  public:
    explicit MenuScreen(TForm1& form);

    // The caption strip's scroll offset one tick on: 6 pixels further, back by the strip's
    // width less the window's once the 493-pixel window would run past the strip's end.
    static int NextCaptionOffset(int offset, int stripWidth);

  private:
    void ShowMenu();
    void ReadMenuFiles();
    // Copies a preview onto the page's picture, replacing what was there.
    void DrawPreview(int tag);
    // The strip's 493 x 22 window at the scroll offset, as the caption panel's picture.
    void DrawCaptionWindow();
    void T2Timer();

    void MenuMouseMove(PlainPanel* sender);
    void MBtMouseUp(PlainPanel* sender, const MouseArgs& args);
    void MBtClickWavePlay();
    void ClickWavePlay();

    std::array<TTechPanel*, kItemCount + 1> MenuButtons{};  // index 0 unused
    TTechPanel* MExit;
    TTechPanel* MenuMoji;

    QString menuFolder_;
    QString musicPath_;
    QString clickPath_;
    QImage defaultPreview_;
    std::array<QImage, kItemCount + 1> previews_;  // null for items without a type
    QImage captionStrip_;
    int scrollOffset_ = 0;
    // The tag whose preview was drawn last; showing the menu again keeps it.
    int hoveredTag_ = 0;
    // What played when the exit button's click sound started; it plays again after it.
    QString resumeFile_;
};

}  // namespace miramu
