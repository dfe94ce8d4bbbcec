#include "platform/error_boundary.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <new>

#include "platform/data_error.h"
#include "platform/pointer_shape.h"

namespace miramu {

namespace {

ErrorPresenter& InstalledPresenter() {
    static ErrorPresenter presenter;
    return presenter;
}

void ShowErrorBox(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    {
        const ArrowPointer arrow;
        QMessageBox::critical(QApplication::activeWindow(),
                              QGuiApplication::applicationDisplayName(), message);
    }
    // Mended: the hourglass of an abandoned screen change stayed up after the box until the
    // next screen change completed.
    SetBusyPointer(false);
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
    if (const std::optional<QString> error = RunCatching(handler)) ReportError(*error);
}

std::optional<QString> RunCatching(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const DataError& error) {
        return error.Message();
    } catch (const std::bad_alloc&) {
        // Mended: a failed allocation showed only its C++ name. The readers turn one met
        // while reading a file into a DataError naming it; this is what is left.
        return QStringLiteral("メモリが足りません。");
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    } catch (...) {
        return QStringLiteral("予期しないエラーが発生しました。");
    }
    return std::nullopt;
}

}  // namespace miramu
