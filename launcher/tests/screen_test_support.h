#pragma once

// A small data set in a temporary folder and a main form playing through the virtual
// clock: what the tests of the title, the menu and the completion router stand on.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/launcher_form.h"
#include "controls/tech_panel.h"
#include "form/global.h"
#include "platform/media_player.h"
#include "platform/media_virtual_backend.h"
#include "test_support.h"

namespace miramu {

// Writes `image` as a one-frame GIF; pixels with alpha 0 become the transparent colour.
// The image may hold at most 255 other colours. The frame lies at `frameAt` on a canvas of
// `canvas` (the image's own size when empty).
inline void WriteGif(const QString& path, const QImage& image, QSize canvas = {},
                     QPoint frameAt = {}) {
    QDir().mkpath(QFileInfo(path).path());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> colours;  // index 0: transparent
    colours.push_back(0);
    std::vector<GifByteType> indices;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                indices.push_back(0);
                continue;
            }
            auto found = std::find(colours.begin() + 1, colours.end(), pixel);
            if (found == colours.end()) found = colours.insert(colours.end(), pixel);
            indices.push_back(static_cast<GifByteType>(found - colours.begin()));
        }
    }
    ASSERT_LE(colours.size(), 256u);
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (std::size_t k = 0; k < colours.size(); ++k)
        map->Colors[k] = {static_cast<GifByteType>(qRed(colours[k])),
                          static_cast<GifByteType>(qGreen(colours[k])),
                          static_cast<GifByteType>(qBlue(colours[k]))};
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    ASSERT_NE(gif, nullptr) << path.toStdString();
    EGifSetGifVersion(gif, true);
    if (canvas.isEmpty()) canvas = argb.size();
    EGifPutScreenDesc(gif, canvas.width(), canvas.height(), 8, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 0;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension);
    EGifPutImageDesc(gif, frameAt.x(), frameAt.y(), argb.width(), argb.height(), false, nullptr);
    for (int y = 0; y < argb.height(); ++y)
        EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * argb.width(), argb.width());
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

inline QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Lengths of the sounds of the data set, in milliseconds.
inline constexpr std::int64_t kTitleMs = 10000;
inline constexpr std::int64_t kLogoMs = 3000;
inline constexpr std::int64_t kMenuMusicMs = 16000;
inline constexpr std::int64_t kMenuClickMs = 150;
inline constexpr std::int64_t kExitClickMs = 300;

// A data set in a temporary folder, with the title's and the menu's sounds known to a
// virtual clock, and the main form built on it.
class ScreenTest : public ::testing::Test {
  protected:
    ScreenTest() { InitPaths(program_.path()); }

    QString Data(const QString& relative) const { return DataFolder() + relative; }
    void WriteText(const QString& relative, const QByteArray& text) {
        WriteFile(program_.path(), QStringLiteral("DATA/") + relative, text);
    }
    void WritePicture(const QString& relative, const QImage& image) {
        WriteGif(Data(relative), image);
    }
    // Item folders 1 ... types.size() with the marker file of each type (0: no folder).
    void WriteItems(const std::vector<int>& types) {
        for (std::size_t n = 1; n <= types.size(); ++n) {
            if (types[n - 1] == 0) continue;
            WriteText(QStringLiteral("%1/TYPE%2.DAT").arg(n).arg(QChar('A' + types[n - 1] - 1)),
                      {});
        }
    }

    // Builds and shows the form, which starts the title.
    LauncherForm& ShowForm() {
        auto backend = std::make_unique<VirtualMediaBackend>();
        clock_ = backend.get();
        for (const auto& [file, length] : soundLengths_)
            clock_->AddFile(Data(file), length);
        form_ = std::make_unique<LauncherForm>(nullptr, std::move(backend));
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        return *form_;
    }

    // Moves the virtual clock on and delivers the completion notice it may have raised.
    void Advance(std::int64_t ms) {
        clock_->Advance(ms);
        QCoreApplication::processEvents();
    }

    TTechPanel* Panel(const char* name) {
        auto* panel = form_->findChild<TTechPanel*>(QString::fromLatin1(name));
        EXPECT_NE(panel, nullptr) << name;
        return panel;
    }
    TTechPanel* Page(TForm1::Page page) { return form_->Pages[page]; }
    // The pixel of the panel's picture; 0 where it has none.
    static QRgb PixelOf(const TTechPanel* panel, QPoint at) {
        const QImage& image = panel->Picture().Image();
        return image.valid(at) ? image.pixel(at) : 0;
    }

    // A pointer move over the panel, as the window system delivers it.
    static void Hover(TTechPanel* panel) {
        const QPointF local(2, 2);
        QMouseEvent move(QEvent::MouseMove, local, panel->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &move);
    }
    static void Click(TTechPanel* panel, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(panel, button, {}, QPoint(2, 2));
        QTest::mouseRelease(panel, button, {}, QPoint(2, 2));
    }

    QTemporaryDir program_;
    // The sounds the virtual clock knows when the form is built, under DATA.
    std::map<QString, std::int64_t> soundLengths_ = {
        {"TITLE/TITLE.WAV", kTitleMs},   {"TITLE/TITLE2.WAV", kLogoMs},
        {"MENU/MBGM.WAV", kMenuMusicMs}, {"MENU/MCLICK.WAV", kMenuClickMs},
        {"CLICK.WAV", kExitClickMs},
    };
    RecordedErrors errors_;
    VirtualMediaBackend* clock_ = nullptr;
    std::unique_ptr<LauncherForm> form_;
};

}  // namespace miramu
