#pragma once

#include <QString>

#include <stdexcept>

// A fault in the data set that ends the action which met it: a text file that cannot be
// read, a number field that is not an integer, a picture file that cannot be opened. The
// message is what the error box shows; it names the file or the bad text.
class DataError : public std::runtime_error {
  public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
