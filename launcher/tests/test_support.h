#pragma once

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

#include "form/global.h"
#include "platform/error_boundary.h"

namespace miramu {

// Files made for the tests, in the fixtures folder beside this header.
inline QString FixturePath(const char* name) {
    return QString::fromStdString((std::filesystem::path(MIRAMU_TEST_FIXTURES) / name).string());
}

// Writes `bytes` to folder/relativePath, creating the folders on the way.
inline void WriteFile(const QString& folder, const QString& relativePath,
                      const QByteArray& bytes = {}) {
    const QString path = folder + '/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A GIF of headers only: a canvas and `frames` frames of the given rectangle, each holding
// no pixels (100 ms apart). A few dozen bytes that ask a decoder for any size.
inline QByteArray CraftedGif(QSize canvas, QRect frame, int frames = 1) {
    const auto word = [](int value) {
        const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
        return QByteArray(bytes, 2);
    };
    QByteArray bytes = "GIF89a" + word(canvas.width()) + word(canvas.height());
    bytes += QByteArray("\x80\0\0\0\0\0\xFF\xFF\xFF", 9);  // two colours, black and white
    for (int k = 0; k < frames; ++k) {
        bytes += QByteArray("\x21\xF9\x04\0\x0A\0\0\0", 8);  // graphic control: 100 ms
        bytes += '\x2C' + word(frame.x()) + word(frame.y()) + word(frame.width()) +
                 word(frame.height()) + '\0';
        bytes += QByteArray("\x02\x01\x2C\0", 4);  // LZW codes 3 bits wide: clear, end
    }
    return bytes + '\x3B';
}

// Collects the error boxes the code under test raises, instead of showing them.
class RecordedErrors {
  public:
    RecordedErrors()
        : previous_(SetErrorPresenter([this](const QString& message) { messages << message; })) {}
    ~RecordedErrors() { SetErrorPresenter(previous_); }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    QStringList messages;

  private:
    ErrorPresenter previous_;
};

// Answers the quit question as the test says, and keeps what was asked.
class AnsweredQuestions {
  public:
    explicit AnsweredQuestions(bool answer)
        : previous_(SetQuestionAnswerer([this](const QString& question) {
              asked << question;
              return answer_;
          })),
          answer_(answer) {}
    ~AnsweredQuestions() { SetQuestionAnswerer(previous_); }
    AnsweredQuestions(const AnsweredQuestions&) = delete;
    AnsweredQuestions& operator=(const AnsweredQuestions&) = delete;

    QStringList asked;

  private:
    QuestionAnswerer previous_;
    bool answer_;
};

// Lets the code under test open its real, modal error boxes, and closes each one as soon as
// it shows, as a person would, keeping its text and whether the hourglass showed over it.
class ClosedErrorBoxes : public QObject {
  public:
    ClosedErrorBoxes() : previous_(SetErrorPresenter(nullptr)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ClosedErrorBoxes() override {
        QApplication::instance()->removeEventFilter(this);
        SetErrorPresenter(previous_);
    }

    QStringList messages;
    std::vector<bool> hourglassOverBox;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            messages << box->text();
            const QCursor* pointer = QApplication::overrideCursor();
            hourglassOverBox.push_back(pointer != nullptr && pointer->shape() == Qt::WaitCursor);
            QMetaObject::invokeMethod(
                box, [box] { box->done(0); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    ErrorPresenter previous_;
};

}  // namespace miramu
