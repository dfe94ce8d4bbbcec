/*
 * Builds the message of MediaError from a fixed heading, the file name and the reason, each on its
 * own line, and keeps the name for FileName().
 */
#include "platform/media_backend.h"

namespace miramu {

MediaError::MediaError(const QString& fileName, const QString& reason)
    : DataError(QStringLiteral("メディアファイルを開けません。\n%1\n%2").arg(fileName, reason)),
      fileName_(fileName) {}

}  // namespace miramu
