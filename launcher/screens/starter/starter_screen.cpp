#include "screens/starter/starter_screen.h"

#include <QFileInfo>

#include <cstdio>

#include "data/data_files.h"
#include "form/global.h"
#include "form/main_form.h"
#include "platform/data_path.h"
#include "platform/desktop_open.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

// The existing entry the path means, by its physical path (so that ".." climbs out of the
// folder the way the system would), or nothing.
QString ExistingPath(const QString& dataPath) {
    return QFileInfo(ResolveDataPath(dataPath)).canonicalFilePath();
}

void ReportMissing(const QString& dataPath) {
    std::fprintf(stderr, "miramu: cannot open %s: no such file or folder\n",
                 ResolveDataPath(dataPath).toLocal8Bit().constData());
}

}  // namespace

StarterScreen::StarterScreen(TForm1& form) : Screen(form) {
    form_.SetItemReader(kTypeStarter, [this](int item) { ReadItem(item); });
    form_.SetScreenAction(kScreenStarter, [this] { StartTarget(); });
}

void StarterScreen::ReadItem(int item) {
    // Never set, even when the reading fails: the menu reads only items not yet read, so a
    // set flag would start a stale target for good.
    form_.ItemLoaded[item] = false;
    targetPath_.clear();
    const QString itemFolder = QStringLiteral("%1/").arg(item);
    const StarterTarget target =
        ReadStarterTarget(TextFile::Read(DataFolder() + itemFolder + kStarterTypeFile), mode_);
    // A file without a data line keeps the mode and leaves the target empty: the choice
    // then does nothing.
    mode_ = target.mode;
    if (!target.path.isEmpty()) targetPath_ = itemFolder + target.path;
}

void StarterScreen::StartTarget() {
    if (targetPath_.isEmpty()) return;
    QString target = DataFolder() + targetPath_;
    target.replace('\\', '/');
    const qsizetype split = target.lastIndexOf('/') + 1;
    const QString folderPart = target.left(split);
    const QString filePart = target.mid(split);
    switch (mode_) {
        case kShowTarget: {
            const QString existing = ExistingPath(target);
            if (existing.isEmpty()) {
                ReportMissing(target);
            } else {
                const QFileInfo info(existing);
                ShowFolder(info.isDir() ? existing : info.absolutePath());
            }
            break;
        }
        case kShowFolderThenOpen: {
            const QString folder = ExistingPath(folderPart);
            if (folder.isEmpty()) {
                ReportMissing(folderPart);
                break;
            }
            ShowFolder(folder);
            OpenTarget(folderPart, filePart);
            break;
        }
        case kOpenTarget:
            OpenTarget(folderPart, filePart);
            break;
        default:
            break;
    }
}

// A program is started by its own absolute path, never looked up on the PATH, so that a
// program named like a system command is still the one in the item folder.
void StarterScreen::OpenTarget(const QString& folderPart, const QString& filePart) {
    const QString existing = ExistingPath(folderPart + filePart);
    if (existing.isEmpty()) {
        ReportMissing(folderPart + filePart);
        return;
    }
    const QFileInfo info(existing);
    if (info.isFile() && info.isExecutable()) {
        StartProgram(existing, {}, ExistingPath(folderPart));
    } else {
        OpenDocument(existing);
    }
}

}  // namespace miramu
