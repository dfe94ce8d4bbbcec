#include "platform/data_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <new>

#include "platform/data_error.h"

namespace miramu {

namespace {

QString Joined(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The entry of `folder` that `name` means, or nothing when there is none.
QString MatchingEntry(const QString& folder, const QString& name) {
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        QFileInfo::exists(Joined(folder, name))) {
        return name;
    }
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return {};
}

}  // namespace

QString ResolveDataPath(const QString& path) {
    QString slashed = path;
    slashed.replace('\\', '/');
    const QStringList components = slashed.split('/', Qt::SkipEmptyParts);
    QString resolved = slashed.startsWith('/') ? QStringLiteral("/") : QString();
    bool found = true;
    for (const QString& component : components) {
        QString entry = found ? MatchingEntry(resolved, component) : QString();
        found = !entry.isEmpty();
        resolved = Joined(resolved, found ? entry : component);
    }
    if (slashed.endsWith('/') && !resolved.endsWith('/')) resolved += '/';
    return resolved;
}

// Mended: a pipe named like a data file made the launcher wait for a writer for good.
QString ResolveDataFile(const QString& path) {
    const QString resolved = ResolveDataPath(path);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

bool OpenDataFile(QFile& file, const QString& path) {
    const QString resolved = ResolveDataFile(path);
    if (resolved.isEmpty()) return false;
    file.setFileName(resolved);
    return file.open(QIODevice::ReadOnly);
}

FileTooLarge::FileTooLarge(qint64 size, qint64 limit, const QString& path)
    : DataError(QStringLiteral("ファイルが大きすぎます (%1 バイト、上限 %2 バイト)。\n%3")
                    .arg(size)
                    .arg(limit)
                    .arg(path)),
      size_(size),
      limit_(limit) {}

// Mended: a data file was read whole whatever its size, so a huge (or sparse) file ended
// the launcher on a failed allocation instead of an error box naming it.
QByteArray ReadOpenDataFile(QFile& file, const QString& path, qint64 limit) {
    if (file.size() > limit) throw FileTooLarge(file.size(), limit, path);
    try {
        return file.readAll();
    } catch (const std::bad_alloc&) {
        throw DataError(QStringLiteral("メモリが足りません。\n%1").arg(path));
    }
}

QByteArray ReadWholeDataFile(const QString& path, qint64 limit) {
    QFile file;
    if (!OpenDataFile(file, path)) {
        throw DataError(QStringLiteral("ファイルを開けません。\n%1").arg(path));
    }
    return ReadOpenDataFile(file, path, limit);
}

}  // namespace miramu
