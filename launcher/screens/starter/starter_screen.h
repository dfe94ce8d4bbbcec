#pragma once

#include <QString>

#include "data/starter_reader.h"
#include "form/screen.h"

namespace miramu {

// The program starter (code 14) of a type E item: its "TYPEE.DAT" names a program,
// document or folder inside the item folder, and a mode says what the desktop does with
// it. The launcher does not change its screen or wait: the menu and its music go on.
class StarterScreen final : public Screen {
  public:
    // The item folder shown in the file manager, the target started or opened, or both
    // (folder first); any other mode does nothing.
    enum Mode { kShowTarget = 0, kOpenTarget = 1, kShowFolderThenOpen = 2 };

    explicit StarterScreen(TForm1& form);

  private:
    // Reads "TYPEE.DAT" anew on every choice: the item never counts as read.
    void ReadItem(int item);
    void StartTarget();
    void OpenTarget(const QString& folderPart, const QString& filePart);

    int mode_ = kShowTarget;
    // As the data set wrote it, relative to DataFolder(); empty until a data line is read.
    QString targetPath_;
};

}  // namespace miramu
