#pragma once

#include <QString>

#include <stdexcept>

namespace miramu {

// A fault in the data set that ends the action which met it: a text file that cannot be
// read, a number field that is not an integer, a picture file that cannot be opened. The
// message is what the error box shows; it names the file or the bad text. Control
// characters other than line breaks are written as \xNN, so that a NUL or an escape taken
// from a data file can neither cut the message short nor reach the screen raw.
class DataError : public std::runtime_error {
  public:
    explicit DataError(const QString& message);
    const QString& Message() const { return message_; }

  private:
    QString message_;
};

}  // namespace miramu
