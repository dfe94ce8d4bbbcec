#pragma once

// What the fuzz targets over the launcher's text files share: the input as one of the data
// set's text files, and a broken promise stopping the run with a crash report.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "platform/text_file.h"

namespace miramu {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

inline TextFile FuzzTextFile(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    return TextFile::FromBytes(bytes, QStringLiteral("fuzz.dat"));
}

}  // namespace miramu
