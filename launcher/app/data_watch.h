#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace miramu {

class TForm1;

// Live reload for authors: when a file of the folders the launcher reads changes (the data
// folder, MENU, TITLE and the item folders, not what lies below them), the item types are
// detected again, the shared button faces read again, and every item, the menu included,
// counts as unread. The menu then reads its files again when it is entered and an item
// when it is hovered, so the changed pictures show from the next screen change on; what is
// on screen stays.
class DataWatch final : public QObject {
    Q_OBJECT

  public:
    // Changes that come within this time of each other are taken in once.
    static constexpr int kSettleMs = 200;

    // The watch starts at the first pass of the event loop, so that the window shows first.
    DataWatch(TForm1& form, const QString& dataFolder);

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

    TForm1& form_;
    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace miramu
