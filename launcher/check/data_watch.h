#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace miramu {

// Live reload for authors: when a file of the folders the launcher reads changes (the data
// folder, MENU, TITLE and the item folders, not what lies below them), `takeIn` runs: the
// launcher detects the item types again, reads the shared button faces again and counts
// every item, the menu included, as unread (TForm1::ReloadData).
class DataWatch final : public QObject {
    Q_OBJECT

  public:
    // Changes that come within this time of each other are taken in once.
    static constexpr int kSettleMs = 200;

    // The watch starts at the first pass of the event loop, so that the window shows first.
    DataWatch(const QString& dataFolder, std::function<void()> takeIn);

    // The folders of the data set the launcher reads that exist now.
    static QStringList ReadFolders(const QString& dataFolder);

  signals:
    // After a change has been taken in.
    void Reloaded();

  private:
    // The folders and the files in them, again: an editor that saves by replacing a file
    // ends the watch on the old one, and an item folder may have been made.
    void Watch();
    void Reload();

    QString folder_;
    std::function<void()> takeIn_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace miramu
