#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "platform/data_error.h"

namespace miramu {

// Paths built from the data set are written the way the old platform took them: `\`
// between folders and names in any letter case. Only file access resolves them; names the
// launcher keeps in its state stay exactly as it built them.
//
// Returns the path of the existing entry that `path` means: `\` becomes `/`, and each
// component is matched to an entry of its folder without regard to case (the entry spelt
// exactly as written wins; otherwise the first in name order). From the first component
// that matches nothing on, the components are kept as written, so that opening the result
// fails with a name the data set recognises. A trailing separator is kept.
QString ResolveDataPath(const QString& path);

// ResolveDataPath for a file to be read: empty unless the path names a regular file (or a
// link to one), so that opening a folder or a pipe named like a data file fails as a
// missing file does.
QString ResolveDataFile(const QString& path);
// Opens the data file for reading; false when ResolveDataFile finds none or it cannot be
// opened.
bool OpenDataFile(QFile& file, const QString& path);

// A picture file read whole is at most this long: far above any picture of a data set, far
// below what would exhaust memory.
inline constexpr qint64 kMaxDataFileBytes = 64ll * 1024 * 1024;

// The DataError of a file longer than a reader takes.
class FileTooLarge : public DataError {
  public:
    FileTooLarge(qint64 size, qint64 limit, const QString& path);
    qint64 Size() const { return size_; }
    qint64 Limit() const { return limit_; }

  private:
    qint64 size_;
    qint64 limit_;
};

// The whole of a file opened by OpenDataFile; raises DataError naming `path` when the file
// is longer than `limit` or memory runs out while reading it.
QByteArray ReadOpenDataFile(QFile& file, const QString& path, qint64 limit = kMaxDataFileBytes);
// Opens and reads the file as above; raises DataError naming it when it is missing too.
QByteArray ReadWholeDataFile(const QString& path, qint64 limit = kMaxDataFileBytes);

}  // namespace miramu
