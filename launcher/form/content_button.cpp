/*
 * Builds one auto-sized, tagged button at a given point on a content page; its mouse-up runs the
 * given handler, or else passes the press to the form's BtMouseUp.
 */
#include "form/content_button.h"

#include "controls/tech_panel.h"
#include "form/main_form.h"

#include <utility>

namespace miramu {

TTechPanel* CreateContentButton(TForm1& form, TTechPanel* page, const QString& name, int tag,
                                QPoint at, MouseHandler release) {
    auto* button = new TTechPanel(page);
    button->setObjectName(name);
    button->SetTag(tag);
    button->SetAutoSize(true);
    button->move(at);
    if (release) {
        button->OnMouseUp = std::move(release);
    } else {
        // The lambda holds the form by reference, so the form must outlive every release of this
        // button.
        button->OnMouseUp = [&form](PlainPanel* sender, const MouseArgs& args) {
            form.BtMouseUp(sender, args);
        };
    }
    return button;
}

}  // namespace miramu
