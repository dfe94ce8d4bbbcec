/*
 * Keeps the launcher's shared state in function-local statics: the three folders that InitPaths
 * fills, and the time source and question answerer that tests can replace. The clock readers and
 * AskYesNo use the installed function when one is set, and otherwise the local clock or a message
 * box. LoadPicture and LoadBitmapFile pick the image file reader by kind.
 */
#include "app/global.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTime>

#include "controls/picture_holder.h"
#include "platform/image_files.h"
#include "platform/pointer_shape.h"

namespace miramu {

namespace {

struct Folders {
    QString program;
    QString data;
    QString windows;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// Appends '/' only when it is missing, so "a/b" and "a/b/" both give "a/b/".
QString WithSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

QuestionAnswerer& InstalledAnswerer() {
    static QuestionAnswerer answerer;
    return answerer;
}

TimeOfDaySource& InstalledTimeSource() {
    static TimeOfDaySource source;
    return source;
}

// An empty std::function tests false, so an unset or cleared source reads the local clock.
QTime TimeOfDay() {
    return InstalledTimeSource() ? InstalledTimeSource()() : QTime::currentTime();
}

}  // namespace

QString ApplicationTitle() {
    return QStringLiteral("MIRAMU EX");
}

void InitPaths(const QString& programFolder, const QString& dataFolder) {
    Folders& folders = TheFolders();
    folders.program = WithSeparator(programFolder);
    // With no data folder given, "/opt/m" as the program folder gives "/opt/m/DATA/".
    folders.data = dataFolder.isEmpty() ? folders.program + QStringLiteral("DATA/")
                                        : WithSeparator(dataFolder);
    // Mended: there is no system folder of the old kind here; the user's home stands for it.
    folders.windows = WithSeparator(QDir::homePath());
}

const QString& ProgramFolder() {
    return TheFolders().program;
}
const QString& DataFolder() {
    return TheFolders().data;
}
const QString& WindowsFolder() {
    return TheFolders().windows;
}

void CheckColourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, nothing is shown.
    if (screen == nullptr || screen->depth() >= 16) return;
    QMessageBox::information(
        QApplication::activeWindow(), ApplicationTitle(),
        QStringLiteral("このコンテンツは65536色以上の環境で\n実行してください。"));
}

// CurrentHour and CurrentMinute each read the clock separately, so calling both around a full hour
// can mix two readings.
int CurrentHour() {
    return TimeOfDay().hour();
}
int CurrentMinute() {
    return TimeOfDay().minute();
}

TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source) {
    // The old source is moved out before the new one is stored, so the caller gets it back and can
    // restore it later.
    TimeOfDaySource previous = std::move(InstalledTimeSource());
    InstalledTimeSource() = std::move(source);
    return previous;
}

void LoadPicture(const QString& fileName, PictureHolder& target, PictureKind kind) {
    // An empty name clears the holder without reading any file.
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

QImage LoadBitmapFile(const QString& fileName, BitmapKind kind) {
    if (fileName.isEmpty()) return {};
    return kind == BitmapKind::Bmp ? ReadBmp(fileName) : ReadGifFirstFrame(fileName);
}

void SetBusyCursor(bool on) {
    // Qt shows the restored shape at once; no pointer nudge is needed to refresh it.
    SetBusyPointer(on);
    QCoreApplication::processEvents();
}

bool AskYesNo(const QString& question) {
    // An installed answerer takes the place of the box entirely, so no window opens.
    if (InstalledAnswerer()) return InstalledAnswerer()(question);
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    // This object lives until the box closes, so it covers the whole of exec().
    const ArrowPointer arrow;
    return box.exec() == QMessageBox::Yes;
}

QuestionAnswerer SetQuestionAnswerer(QuestionAnswerer answerer) {
    QuestionAnswerer previous = std::move(InstalledAnswerer());
    InstalledAnswerer() = std::move(answerer);
    return previous;
}

}  // namespace miramu
