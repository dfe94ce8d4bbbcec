/*
 * Watches the data folder and everything below it. On any file or folder change it watches the
 * tree again, detects the item types again, marks every item unread and reloads the button
 * pictures, then emits Reloaded.
 */
#include "app/data_watch.h"

#include <QDirIterator>
#include <QSet>

#include "app/item_types.h"
#include "app/main_form.h"

namespace miramu {

DataWatch::DataWatch(TForm1& form, const QString& dataFolder) : form_(form), folder_(dataFolder) {
    WatchTree();
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DataWatch::Reload);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DataWatch::Reload);
}

void DataWatch::WatchTree() {
    QStringList paths{folder_};
    QDirIterator entries(folder_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    const QStringList current = watcher_.files() + watcher_.directories();
    const QSet<QString> watched(current.begin(), current.end());
    // Only paths not yet watched are added, so running this again after each change does not add
    // duplicates.
    paths.removeIf([&watched](const QString& path) { return watched.contains(path); });
    if (!paths.isEmpty()) watcher_.addPaths(paths);
}

void DataWatch::Reload() {
    WatchTree();
    form_.ItemType = DetectItemTypes(folder_);
    form_.ItemLoaded.fill(false);
    form_.LoadButtonPictures();
    emit Reloaded();
}

}  // namespace miramu
