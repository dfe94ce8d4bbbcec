#pragma once

#include <QPoint>
#include <QString>

#include "controls/plain_panel.h"

namespace miramu {

class TForm1;
class TTechPanel;

// A button of a content page: it takes the size of its face and, on release, hands its
// Tag (a screen code) to the form's dispatch, or to `release` where the screen has its own.
TTechPanel* CreateContentButton(TForm1& form, TTechPanel* page, const QString& name, int tag,
                                QPoint at, MouseHandler release = {});

}  // namespace miramu
