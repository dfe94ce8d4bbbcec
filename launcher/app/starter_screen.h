#pragma once

#include <QString>

#include "app/screen.h"

namespace miramu {

// What "TYPEE.DAT" says: the last data line's mode and target (relative to the item
// folder, as written). Without a data line the mode is `previousMode`, the target empty and
// the line 0. A mode that is not a number raises DataError.
struct StarterTarget {
    int mode = 0;
    QString path;
    int lineNumber = 0;
};
StarterTarget ReadStarterTarget(const QString& fileName, int previousMode);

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
