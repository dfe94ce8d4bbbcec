/*
 * Holds the desktop helpers every screen shares: the title, a colour-depth warning, picture
 * loading by kind, the busy cursor and the yes/no question. The question's answerer lives in one
 * function-local static, so AskYesNo and SetQuestionAnswerer read and replace the same object.
 */
#include "form/global.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "controls/picture_holder.h"
#include "platform/image_files.h"
#include "platform/pointer_shape.h"

namespace miramu {

namespace {

QuestionAnswerer& InstalledAnswerer() {
    // Built on first use and empty at first, which makes AskYesNo show the real box until
    // something is installed.
    static QuestionAnswerer answerer;
    return answerer;
}

}  // namespace

QString ApplicationTitle() {
    return QStringLiteral("MIRAMU EX");
}

void CheckColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, or at 16 bits and more, nothing is shown.
    if (screen == nullptr || screen->depth() >= 16) return;
    QMessageBox::information(
        QApplication::activeWindow(), ApplicationTitle(),
        QStringLiteral("このコンテンツは65536色以上の環境で\n実行してください。"));
}

void LoadPicture(const QString& fileName, PictureHolder& target, PictureKind kind) {
    if (fileName.isEmpty()) {
        target.SetBitmap(QImage());
        return;
    }
    switch (kind) {
        case PictureKind::Bmp:
            target.SetBitmap(ReadBmp(fileName));
            break;
        case PictureKind::Jpeg:
            target.SetJpeg(ReadJpeg(fileName));
            break;
        case PictureKind::Gif:
            target.SetBitmap(ReadGifFirstFrame(fileName));
            break;
    }
}

void SetBusyCursor(bool on) {
    // Qt shows the restored shape at once; no pointer nudge is needed to refresh it.
    SetBusyPointer(on);
    // Lets the changed pointer reach the screen before the caller goes on.
    QCoreApplication::processEvents();
}

bool AskYesNo(const QString& question) {
    // An installed answerer replaces the box entirely: no box is built and the pointer shape is
    // not touched.
    if (InstalledAnswerer()) return InstalledAnswerer()(question);
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    // Kept alive until exec returns, so the arrow covers the whole time the box is open.
    const ArrowPointer arrow;
    return box.exec() == QMessageBox::Yes;
}

QuestionAnswerer SetQuestionAnswerer(QuestionAnswerer answerer) {
    // The old answerer is moved out before the new one goes in, so the caller gets it back whole
    // and can restore it later.
    QuestionAnswerer previous = std::move(InstalledAnswerer());
    InstalledAnswerer() = std::move(answerer);
    return previous;
}

}  // namespace miramu
