#include "platform/error_boundary.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace {

ErrorPresenter& InstalledPresenter() {
    static ErrorPresenter presenter;
    return presenter;
}

void ShowErrorBox(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                          message);
}

}  // namespace

void ReportError(const QString& message) {
    if (InstalledPresenter()) {
        InstalledPresenter()(message);
    } else {
        ShowErrorBox(message);
    }
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
    ErrorPresenter previous = std::move(InstalledPresenter());
    InstalledPresenter() = std::move(presenter);
    return previous;
}

void RunGuarded(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(QString::fromStdString(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("予期しないエラーが発生しました。"));
    }
}
