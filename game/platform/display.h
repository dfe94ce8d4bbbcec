#pragma once

#include <cstdint>
#include <string>

// The game's window: the 320 x 240 picture shown on a desktop-sized full-screen window
// (or a window of a chosen scale), aspect kept, integer scaling, nearest-neighbour.
namespace zorban::platform {

class Surface;

struct DisplayOptions {
    bool windowed = false;
    int scale = 3;  // window size in multiples of the picture, when windowed
};

enum class DisplayResult { Ok, NoVideo, NoWindow, NoRenderer, NoTexture };

DisplayResult OpenDisplay(const std::string& title, int width, int height,
                          const DisplayOptions& options);

// Shows the picture. Waits for the display; where the display does not wait (no vsync),
// waits out the rest of one refresh period so that frames never come faster than the
// monitor shows them.
void PresentSurface(const Surface& picture);
// Shows only every `frames`-th picture handed to PresentSurface (a fast-forwarded replay);
// 1 shows each.
void SetPresentInterval(int frames);

// True once after the window's texture was lost (render targets or device reset).
bool TakeDisplayLostNotice();
void NoteDisplayLost();

void MinimiseDisplay();
void CloseDisplay();

// Around a message box: leave full screen so the box can be seen, and return.
void LeaveFullscreen();
void ReturnFullscreen();

// Full screen or a window of the remembered scale, switched at run time.
void SetFullscreen(bool fullscreen);
bool IsFullscreen();
// The window's size in whole multiples of the picture (while full screen, the size the
// window will have when it returns).
int WindowScale();
// The whole multiple of the picture it is shown at now (1 without a window).
int ShownScale();
void SetDisplayTitle(const std::string& title);
// Shows `notice` after the title for `milliseconds`; a later notice replaces it.
void ShowTitleNotice(const std::string& notice, uint32_t milliseconds);
// The notice shown now; empty when none is.
std::string TitleNoticeShown();

}  // namespace zorban::platform
