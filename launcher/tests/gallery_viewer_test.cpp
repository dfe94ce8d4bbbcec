// The picture viewer: where the scroll box goes, stepping through an entry's pictures, and
// the ways out of it.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "controls/image.h"
#include "gallery_test_support.h"
#include "screens/gallery/gallery_viewer.h"

namespace miramu {

namespace {

// s is the scroll bar extent. A 1024x300 picture is wider than the 800x600 screen, so the box
// takes the full width and gains a horizontal bar: height 300 + 17 = 317, centred at y (600 - 300)
// / 2 = 150. A 640x480 picture fits, so the box is placed at ((800 - 640) / 2, (600 - 480) / 2) =
// (80, 60) and grows by s each way. A 790x1000 picture needs a vertical bar, and 790 + 17 > 800,
// so the box fills the screen.
TEST(ViewerLayout, CentresThePictureOrFillsTheScreenWithScrollBars) {
    const QSize screen(800, 600);
    constexpr int s = 17;
    struct Case {
        QSize picture;
        QRect box;
    };
    const Case cases[] = {
        {{1024, 300}, {0, 150, 800, 300 + s}},
        {{640, 480}, {80, 60, 640 + s, 480 + s}},
        {{1000, 700}, {0, 0, 800, 600}},
        {{700, 1000}, {50, 0, 700 + s, 600}},
        {{800, 600}, {0, 0, 800 + s, 600 + s}},
        // Scroll bars that would push the box past the screen's edge bring it back.
        {{790, 1000}, {0, 0, 800, 600}},
        {{1000, 590}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TForm2::LayOut(screen, c.picture, s), c.box)
            << c.picture.width() << "x" << c.picture.height();
    }
}

class ViewerTest : public GalleryTest {
  protected:
    // Writes a one-entry gallery whose Picture.dat is the given comma list. A1 and A3 are 8x6
    // JPEGs, and A2.GIF is 1024x300. Then the gallery and the viewer are opened, and the viewer
    // window is returned.
    TForm2& OpenViewer(const QByteArray& list) {
        WriteGallery({{9, 3, 8}});
        WriteText("1/Picture.dat", list + "\r\n");
        for (const char* name : {"1/A1.JPG", "1/A3.JPG"})
            EXPECT_TRUE(Solid({8, 6}, Qt::red).save(Data(name), "JPEG"));
        WritePicture("1/A2.GIF", Solid({1024, 300}, Qt::green));
        TForm1& form = OpenGallery();
        // As the view button's release handler runs it: inside the error boundary.
        RunGuarded([&] { form.ShowScreen(kScreenViewer); });
        return static_cast<TForm2&>(*form.Viewer.window);
    }
    static void ClickOn(QWidget* widget, QPoint at = {2, 2}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    // The same extent that LayOut takes as s.
    static int ScrollBar(const TForm2& viewer) {
        return viewer.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
};

// The viewer covers the whole screen. A JPEG is held as a JPEG and the GIF as a bitmap. Each
// picture sits at the top-left of a box placed by LayOut for its size. A click moves on, and the
// click after the third picture hides the viewer and leaves the gallery page showing.
TEST_F(ViewerTest, ShowsEachPictureInTurnAndHidesAfterTheLast) {
    TForm2& viewer = OpenViewer("A1.JPG,A2.GIF,A3.JPG");
    const QRect screen = form_->screen()->geometry();
    ASSERT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.geometry(), screen);
    struct Step {
        PictureHolder::Kind kind;
        QSize size;
    };
    const Step steps[] = {
        {PictureHolder::Kind::Jpeg, {8, 6}},
        {PictureHolder::Kind::Bitmap, {1024, 300}},
        {PictureHolder::Kind::Jpeg, {8, 6}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.size.width());
        ASSERT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.ImgView->Picture().GetKind(), step.kind);
        EXPECT_EQ(viewer.ImgView->size(), step.size);
        EXPECT_TRUE(viewer.ImgView->isVisible());
        EXPECT_TRUE(viewer.ImgView->isEnabled());
        EXPECT_EQ(viewer.ViewBox->geometry(),
                  TForm2::LayOut(screen.size(), step.size, ScrollBar(viewer)));
        EXPECT_EQ(viewer.ImgView->pos(), QPoint(0, 0));
        ClickOn(viewer.ImgView);
    }
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(Page(TForm1::kPageGallery)->isVisible());
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// A click beside the picture, on the black window, counts as a click on it.
TEST_F(ViewerTest, AClickOnTheBlackWindowGoesOnToo) {
    // The first click, at (2,2), moves to A3. The click at the bottom-right corner, after the last
    // picture, closes the viewer.
    TForm2& viewer = OpenViewer("A1.JPG,A3.JPG");
    ClickOn(&viewer);
    ASSERT_TRUE(viewer.isVisible());
    ClickOn(&viewer, {viewer.width() - 2, viewer.height() - 2});
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(ViewerTest, NoPictureStrandsTheUser) {
    struct Case {
        const char* list;
        const char* way;  // "escape" or "click"
    };
    // Only MISSING.JPG raises an error. A missing GIF yields an empty picture and no report.
    const Case cases[] = {
        {"A1.JPG,NOTE.TXT,A3.JPG", "escape"},  // neither letter: nothing to click on
        {"A1.JPG,NOTE.TXT", "click"},
        {"A1.JPG,MISSING.JPG", "click"},  // failed to load: reported, then clicked past
        {"A1.JPG,MISSING.GIF", "click"},  // an empty picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        form_.reset();
        errors_.messages.clear();
        TForm2& viewer = OpenViewer(c.list);
        ASSERT_TRUE(viewer.isVisible());
        // The first click leaves A1, and the viewer must still be open on the entry that follows.
        ClickOn(viewer.ImgView);
        ASSERT_TRUE(viewer.isVisible());
        if (QString(c.way) == "escape") {
            EXPECT_FALSE(viewer.ImgView->isVisible());
            QTest::keyClick(&viewer, Qt::Key_Escape);
        } else {
            ClickOn(&viewer);
        }
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_EQ(errors_.messages.size(), QString(c.list).contains("MISSING.JPG") ? 1 : 0);
    }
}

// A list with no loadable picture leaves the viewer closed. In every case the gallery redraws the
// entry: the comment cover at (368, 202) is the row 1 cover.
TEST_F(ViewerTest, OpensOnlyOnAPictureAndShowsTheEntryAgain) {
    struct Case {
        const char* list;
        bool opens;
        int errors;
    };
    const Case cases[] = {
        {"PIG.JPEG", false, 1}, {"NOTE.TXT", false, 0}, {"", false, 0}, {"A1.JPG", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        form_.reset();
        errors_.messages.clear();
        TForm2& viewer = OpenViewer(c.list);
        EXPECT_EQ(viewer.isVisible(), c.opens);
        // "PIG.JPEG" is read as a JPEG, which this data set lacks.
        EXPECT_EQ(errors_.messages.size(), c.errors);
        EXPECT_EQ(PagePixel({368, 202}), Rgb(kCommentCoverColour)) << "the entry shown again";
    }
}

}  // namespace

}  // namespace miramu
