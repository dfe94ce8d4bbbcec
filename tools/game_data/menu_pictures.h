// The menu screens: the title (its left 240 x 240 is shown), the mode select and the
// character select (three rows of 80 px each), and the two frames of the highlight bar
// that blinks over the chosen row.
#pragma once

#include <QImage>

namespace tools::game_data {

QImage DrawTitlePicture();
QImage DrawModeSelectPicture();
QImage DrawCharacterSelectPicture();
// Two 320 x 80 frames one above the other; black inside, so the row shows through.
QImage DrawHighlightBars();

}  // namespace tools::game_data
