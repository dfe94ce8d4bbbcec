#include "check/data_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "data/data_files.h"
#include "data/item_types.h"
#include "platform/data_path.h"
#include "platform/error_boundary.h"

namespace miramu {

// Mended: the watch walked and watched every entry under the data folder before the
// window showed, and walked it all again on every change; it watches only the folders the
// launcher reads, from the first pass of the event loop, and takes a burst of changes in
// once.
DataWatch::DataWatch(const QString& dataFolder, std::function<void()> takeIn)
    : folder_(dataFolder), takeIn_(std::move(takeIn)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &DataWatch::Reload);
    const auto changed = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { Watch(); }); });
}

QStringList DataWatch::ReadFolders(const QString& dataFolder) {
    QStringList names{kMenuFolder, kTitleFolder};
    for (int item = 1; item <= kItemCount; ++item)
        names << QString::number(item);
    QStringList folders{QDir::cleanPath(dataFolder)};
    for (const QString& name : names) {
        const QString folder = ResolveDataPath(dataFolder + name);
        if (QFileInfo(folder).isDir()) folders << QDir::cleanPath(folder);
    }
    return folders;
}

void DataWatch::Watch() {
    QStringList paths;
    for (const QString& folder : ReadFolders(folder_)) {
        paths << folder;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            paths << file.filePath();
    }
    const QStringList current = watcher_.files() + watcher_.directories();
    const QSet<QString> watched(current.begin(), current.end());
    paths.removeIf([&watched](const QString& path) { return watched.contains(path); });
    if (!paths.isEmpty()) watcher_.addPaths(paths);
}

// Mended: a fault met while taking a change in (a face too large to read) was thrown out of
// the watch's slot and ended the launcher; it is an error box like any other.
void DataWatch::Reload() {
    RunGuarded([this] {
        Watch();
        takeIn_();
    });
    emit Reloaded();
}

}  // namespace miramu
