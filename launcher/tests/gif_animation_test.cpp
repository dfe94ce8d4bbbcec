// Animations keep their decoded frames only while they are small.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/gif_animation.h"
#include "platform/image_files.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

// Both cases use the same 1x1 frame rectangle and differ only in canvas and frame count. 100x100
// with 8 frames is 80,000 canvas pixels, while 4000x4000 with 60 frames is 960,000,000.
TEST(GifAnimation, KeepsDecodedFramesOnlyWhileTheyFitTheCache) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QSize canvas;
        int frames;
        bool cached;
    };
    const Case cases[] = {
        {"a small animation", {100, 100}, 8, true},
        {"one-pixel frames on a large canvas", {4000, 4000}, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.path(), "ANI.DAT", CraftedGif(c.canvas, {0, 0, 1, 1}, c.frames));
        TGifAnimation animation;
        animation.SetFileName(folder.filePath("ANI.DAT"));
        animation.SetAnimate(true);
        EXPECT_EQ(animation.CachesFrames(), c.cached);
    }
}

// The canvas is 1x1, but a frame claims 30000x30000, and SetFileName throws PictureTooLarge. The
// control is left able to animate and grab a non-null image.
TEST(GifAnimation, ACanvasBeyondThePictureLimitsIsRefusedByName) {
    QTemporaryDir folder;
    WriteFile(folder.path(), "ANI.DAT", CraftedGif({1, 1}, {0, 0, 30000, 30000}, 2));
    TGifAnimation animation;
    EXPECT_THROW(animation.SetFileName(folder.filePath("ANI.DAT")), PictureTooLarge);
    animation.SetAnimate(true);
    EXPECT_FALSE(animation.grab().isNull()) << "it paints nothing, without a fault";
}

}  // namespace

}  // namespace miramu
