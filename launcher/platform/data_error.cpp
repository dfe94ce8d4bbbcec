#include "platform/data_error.h"

namespace miramu {

namespace {

// Mended: a NUL in a data field cut the error text before the file and the line.
QString Printable(const QString& message) {
    QString printable;
    printable.reserve(message.size());
    for (const QChar c : message) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != '\n') || code == 0x7F) {
            printable += QStringLiteral("\\x") +
                         QString::number(code, 16).rightJustified(2, QChar('0')).toUpper();
        } else {
            printable += c;
        }
    }
    return printable;
}

}  // namespace

DataError::DataError(const QString& message)
    : std::runtime_error(Printable(message).toStdString()), message_(QString::fromUtf8(what())) {}

}  // namespace miramu
