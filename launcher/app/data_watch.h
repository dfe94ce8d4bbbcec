#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace miramu {

class TForm1;

// Live reload for authors: when a file or folder under the data folder changes, the item
// types are detected again, the shared button faces read again, and every item, the menu
// included, counts as unread. The menu
// then reads its files again when it is entered and an item when it is hovered, so the
// changed pictures show from the next screen change on; what is on screen stays.
class DataWatch final : public QObject {
    Q_OBJECT

  public:
    DataWatch(TForm1& form, const QString& dataFolder);

  signals:
    // After a change has been taken in.
    void Reloaded();

  private:
    // Every folder and file of the tree, again: an editor that saves by replacing a file
    // ends the watch on the old one, and new folders need watching too.
    void WatchTree();
    void Reload();

    TForm1& form_;
    QString folder_;
    QFileSystemWatcher watcher_;
};

}  // namespace miramu
