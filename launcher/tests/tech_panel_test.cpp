/*
 * Checks TTechPanel by sending real mouse events to a shown window and reading the pixels it
 * paints. A left press fires the down and click-sound handlers and, while DoVisibleChange is on,
 * makes the button show the page beneath it; a release within the button fires the up handler and
 * brings the button's picture back. The fixture builds a red page, a blue button on it and a green
 * child inside the button, and every handler the tests install writes to the shared trace_ list,
 * so each table case clears trace_ first. Later tests cover throwing handlers, nested event
 * processing, presses on widgets lying on a page, the Drawing switch, which pictures get painted,
 * AutoSize and loading a GIF by name.
 */
#include "controls/tech_panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

#include "platform/data_error.h"
#include "test_support.h"

namespace miramu {

namespace {

// Solid single-colour images let one grabbed pixel tell which panel was painted there: red for the
// page, blue for the button, green for the child.
QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A page (red picture) holding a button (blue picture) that holds a small green panel, in
// a window of its own; every event of the button is written to `trace`.
class TechPanelTest : public ::testing::Test {
  protected:
    // The page sits at (0, 0), so page and window coordinates coincide. kInside is button-local
    // (20, 15), which is inside the 60x30 button but clear of the child at 5..15. kOutside lies
    // beyond the button's far corner at (110, 70).
    static constexpr QPoint kButtonAt{50, 40};
    static constexpr QPoint kInside{70, 55};
    static constexpr QPoint kOutside{150, 120};

    // The window is shown and exposed before any test runs, so QTest events reach a mapped window
    // and grab() has something to render. The ASSERT stops the test if exposure never happens.
    void SetUp() override {
        window_.resize(300, 200);
        page_ = new TTechPanel(&window_);
        page_->setGeometry(0, 0, 300, 200);
        page_->Picture().SetBitmap(Filled(300, 200, Qt::red));
        button_ = new TTechPanel(page_);
        button_->setGeometry(QRect(kButtonAt, QSize(60, 30)));
        button_->Picture().SetBitmap(Filled(60, 30, Qt::blue));
        child_ = new PlainPanel(button_);
        child_->setGeometry(5, 5, 10, 10);
        child_->SetColor(Qt::green);
        child_->SetBevelOuter(PlainPanel::Bevel::None);

        // The handler records "down-other" for any button other than the left one. This lets the
        // right-button case show that the press reached the handler while nothing else fired.
        button_->OnMouseDown = [this](PlainPanel*, const MouseArgs& args) {
            trace_ << (args.button == Qt::LeftButton ? "down" : "down-other");
        };
        button_->OnClickWavePlay = [this](PlainPanel*) { trace_ << "wave"; };
        button_->OnMouseUp = [this](PlainPanel*, const MouseArgs&) { trace_ << "up"; };
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // QTest mouse calls here take the native window and window coordinates, which are the
    // coordinates Step.at holds.
    QWindow* Window() { return window_.windowHandle(); }

    // grab() renders the widget tree afresh. It therefore shows what painting would produce now,
    // not what is already on screen.
    QRgb ShownPixel(QPoint at) { return window_.grab().toImage().pixel(at); }

    QWidget window_;
    TTechPanel* page_ = nullptr;
    TTechPanel* button_ = nullptr;
    PlainPanel* child_ = nullptr;
    QStringList trace_;
};

enum class Act { Press, Move, Release };

// One mouse action, together with the IsHiddenWhilePressed value expected right after it.
struct Step {
    Act act;
    QPoint at;  // window coordinates
    Qt::MouseButton button;
    bool hiddenAfter;
};

// No keyboard modifiers are sent. A move carries no button, so Step.button matters only for
// presses and releases.
void Perform(QWindow* window, const Step& step) {
    switch (step.act) {
        case Act::Press:
            QTest::mousePress(window, step.button, {}, step.at);
            break;
        case Act::Move:
            QTest::mouseMove(window, step.at);
            break;
        case Act::Release:
            QTest::mouseRelease(window, step.button, {}, step.at);
            break;
    }
}

// All cases run one after another on the same fixture, so a case that left the button pressed or
// hidden would spoil the next one. The per-step and final visibility checks catch that.
TEST_F(TechPanelTest, PressMoveAndReleaseCases) {
    constexpr QPoint kIn = kInside;
    constexpr QPoint kOut = kOutside;
    // (50, 40) + (60, 30) = (110, 70), one past the last pixel (109, 69) of the 60x30 button, yet
    // the table counts it as inside. (111, 70) counts as outside.
    constexpr QPoint kBottomRightEdge = kButtonAt + QPoint(60, 30);
    constexpr QPoint kJustBeyondEdge = kButtonAt + QPoint(61, 30);
    constexpr auto L = Qt::LeftButton;
    constexpr auto R = Qt::RightButton;
    struct Case {
        const char* name;
        bool doVisibleChange;
        std::vector<Step> steps;
        QStringList trace;
    };
    // "wave" appears even when the release lands outside, so the click sound fires on the press.
    // "up" needs a release within the button, edges included. A right press fires only the down
    // handler and never hides the button.
    const Case cases[] = {
        {"press and release inside",
         true,
         {{Act::Press, kIn, L, true}, {Act::Release, kIn, L, false}},
         {"down", "wave", "up"}},
        {"drag out and release outside",
         true,
         {{Act::Press, kIn, L, true}, {Act::Move, kOut, L, false}, {Act::Release, kOut, L, false}},
         {"down", "wave"}},
        {"drag out and back in",
         true,
         {{Act::Press, kIn, L, true},
          {Act::Move, kOut, L, false},
          {Act::Move, kIn, L, true},
          {Act::Release, kIn, L, false}},
         {"down", "wave", "up"}},
        {"release on the bottom-right edge is inside",
         true,
         {{Act::Press, kIn, L, true},
          {Act::Move, kBottomRightEdge, L, true},
          {Act::Release, kBottomRightEdge, L, false}},
         {"down", "wave", "up"}},
        {"one pixel beyond the edge is outside",
         true,
         {{Act::Press, kIn, L, true},
          {Act::Move, kJustBeyondEdge, L, false},
          {Act::Release, kJustBeyondEdge, L, false}},
         {"down", "wave"}},
        {"release outside without a move first",
         true,
         {{Act::Press, kIn, L, true}, {Act::Release, kOut, L, false}},
         {"down", "wave"}},
        {"right button",
         true,
         {{Act::Press, kIn, R, false}, {Act::Release, kIn, R, false}},
         {"down-other"}},
        {"DoVisibleChange off never hides",
         false,
         {{Act::Press, kIn, L, false},
          {Act::Move, kOut, L, false},
          {Act::Move, kIn, L, false},
          {Act::Release, kIn, L, false}},
         {"down", "wave", "up"}},
    };
    for (const Case& c : cases) {
        trace_.clear();
        // DoVisibleChange is set for every case because the button carries over from the previous
        // case.
        button_->SetDoVisibleChange(c.doVisibleChange);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Perform(Window(), c.steps[i]);
            // The step index in the message pinpoints which action produced the wrong pressed
            // state.
            EXPECT_EQ(button_->IsHiddenWhilePressed(), c.steps[i].hiddenAfter)
                << c.name << ", step " << i;
        }
        EXPECT_EQ(trace_, c.trace) << c.name;
        // Being hidden while pressed is not widget hiding: the button still reports itself visible
        // after every case.
        EXPECT_TRUE(button_->isVisible()) << c.name;
    }
}

// childAt is (58, 48), which is button-local (8, 8) and child-local (3, 3). While the button is
// pressed, both sample points show the red page, yet the child keeps its own visibility.
TEST_F(TechPanelTest, HiddenWhilePressedShowsThePageThroughTheWholeSubtree) {
    const QPoint childAt = kButtonAt + QPoint(8, 8);
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::blue).rgb());
    EXPECT_EQ(ShownPixel(childAt), QColor(Qt::green).rgb());

    QTest::mousePress(Window(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::red).rgb());
    EXPECT_EQ(ShownPixel(childAt), QColor(Qt::red).rgb());
    EXPECT_TRUE(child_->isVisible());  // the subtree keeps its visibility

    QTest::mouseRelease(Window(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::blue).rgb());
    EXPECT_EQ(ShownPixel(childAt), QColor(Qt::green).rgb());
}

// On its first call, the up handler posts a press and a release straight to the button. The posted
// press reaches the down handler but starts no press: there is no "wave" and the button is not
// hidden. The posted release adds nothing. `first` stops the handler from posting again, and the
// second real click behaves normally.
TEST_F(TechPanelTest, PressAndReleaseDuringTheMouseUpHandlerAreIgnored) {
    bool first = true;
    button_->OnMouseUp = [&](PlainPanel*, const MouseArgs&) {
        trace_ << "up";
        if (!first) return;
        first = false;
        // They arrive through the panel's own event processing after this handler.
        const QPointF local(30, 20);  // beside the green child
        // Local (30, 20) lies beside the child, so the posted events target the button itself.
        const QPointF global = button_->mapToGlobal(local);
        QCoreApplication::postEvent(
            button_, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                     Qt::LeftButton, {}));
        QCoreApplication::postEvent(button_, new QMouseEvent(QEvent::MouseButtonRelease, local,
                                                             global, Qt::LeftButton, {}, {}));
    };
    QTest::mouseClick(Window(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(trace_, (QStringList{"down", "wave", "up", "down"}));
    EXPECT_FALSE(button_->IsHiddenWhilePressed());

    trace_.clear();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(trace_, (QStringList{"down", "wave", "up"}));
}

// RecordedErrors collects the messages instead of opening boxes. A throwing click-sound handler
// still lets the up handler run on release. Both clicks give identical traces and states, which
// shows that a throw leaves no pressed state behind.
TEST_F(TechPanelTest, FailingHandlersNeitherEscapeNorLeaveTheButtonDead) {
    RecordedErrors errors;
    button_->OnClickWavePlay = [this](PlainPanel*) {
        trace_ << "wave";
        throw DataError("CLICK.WAV cannot be played");
    };
    button_->OnMouseUp = [this](PlainPanel*, const MouseArgs&) {
        trace_ << "up";
        throw DataError("TITLE.DAT is missing");
    };
    for (int click = 0; click < 2; ++click) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, kInside);
        EXPECT_TRUE(button_->IsHiddenWhilePressed());
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, kInside);
        EXPECT_FALSE(button_->IsHiddenWhilePressed());
    }
    EXPECT_EQ(trace_, (QStringList{"down", "wave", "up", "down", "wave", "up"}));
    EXPECT_EQ(errors.messages, (QStringList{"CLICK.WAV cannot be played", "TITLE.DAT is missing",
                                            "CLICK.WAV cannot be played", "TITLE.DAT is missing"}));
}

// The release of a press never comes when a box opens during the press (it goes to the
// box) or when the page is hidden meanwhile (a show's end returning to the menu): the button
// must come back unpressed, shown, and take the next press.
TEST_F(TechPanelTest, APressWhoseReleaseCannotComeLeavesTheButtonWorking) {
    // duringThePress runs inside the click-sound handler of the first press. In the first case the
    // throw opens a real modal box, which ClosedErrorBoxes closes. In the second case the page is
    // hidden and shown again.
    struct Case {
        const char* name;
        std::function<void()> duringThePress;  // run from the press's click-sound handler
        QStringList boxes;
    };
    const Case cases[] = {
        {"a box opens from the press",
         [] { throw DataError("MCLICK.WAV is missing"); },
         {"MCLICK.WAV is missing"}},
        {"the page is hidden and shown again",
         [this] {
             page_->hide();
             page_->show();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ClosedErrorBoxes for each case restores the previous error presenter when the
        // iteration ends.
        ClosedErrorBoxes boxes;
        trace_.clear();
        // The action is copied into a local before OnClickWavePlay is reassigned, because the
        // reassignment destroys this very lambda and its captured references. After that point
        // only the local is used. The replacement handler makes later presses just record "wave".
        button_->OnClickWavePlay = [&](PlainPanel*) {
            trace_ << "wave";
            const std::function<void()> once = c.duringThePress;
            button_->OnClickWavePlay = [this](PlainPanel*) { trace_ << "wave"; };
            once();
        };
        // The press alone must end with the button unpressed and painted blue again.
        QTest::mousePress(Window(), Qt::LeftButton, {}, kInside);
        EXPECT_EQ(boxes.messages, c.boxes);
        EXPECT_FALSE(button_->IsHiddenWhilePressed());
        EXPECT_EQ(ShownPixel(kInside), QColor(Qt::blue).rgb());
        // Should the release still arrive, it belongs to a press that is over.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, kInside);
        // The late release adds no "up", because its press is already over.
        EXPECT_EQ(trace_, (QStringList{"down", "wave"}));

        // The next press must work fully: it hides the button, and its release fires "up".
        QTest::mousePress(Window(), Qt::LeftButton, {}, kInside);
        EXPECT_TRUE(button_->IsHiddenWhilePressed());
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, kInside);
        EXPECT_EQ(trace_, (QStringList{"down", "wave", "down", "wave", "up"}));
        EXPECT_EQ(ShownPixel(kInside), QColor(Qt::blue).rgb());
    }
}

// A throw from the down handler opens a box, which is closed at once. The press never starts: no
// "wave" fires, the release gives no "up", and the button stays painted.
TEST_F(TechPanelTest, ABoxFromTheMouseDownHandlerEndsThePressBeforeItBegins) {
    ClosedErrorBoxes boxes;
    button_->OnMouseDown = [this](PlainPanel*, const MouseArgs&) {
        trace_ << "down";
        throw DataError("broken");
    };
    QTest::mousePress(Window(), Qt::LeftButton, {}, kInside);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(boxes.messages, QStringList{"broken"});
    EXPECT_EQ(trace_, QStringList{"down"});
    EXPECT_FALSE(button_->IsHiddenWhilePressed());
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::blue).rgb());
}

// A press on something lying on a page is no press on the page: the page neither hides nor
// fires its events. Plain panels fire their own.
TEST_F(TechPanelTest, PressesOnThingsLyingOnAPageStayThere) {
    // These children use page coordinates, which equal window coordinates here. They are created
    // after the window was shown, so each one needs an explicit show().
    auto* plain = new PlainPanel(page_);
    plain->setGeometry(150, 20, 40, 20);
    auto* label = new QLabel(QStringLiteral("caption"), page_);
    label->setGeometry(150, 60, 80, 20);
    auto* memo = new QLabel(QStringLiteral("several\nlines"), page_);
    memo->setGeometry(150, 100, 80, 40);
    memo->setWordWrap(true);
    for (QWidget* lying : std::initializer_list<QWidget*>{plain, label, memo})
        lying->show();
    page_->OnMouseDown = [this](PlainPanel*, const MouseArgs&) { trace_ << "page down"; };
    page_->OnMouseMove = [this](PlainPanel*, const MouseArgs&) { trace_ << "page move"; };
    page_->OnMouseUp = [this](PlainPanel*, const MouseArgs&) { trace_ << "page up"; };
    // The plain panel reports positions in its own coordinates: a press at window (155, 25)
    // arrives as (5, 5) relative to its corner at (150, 20).
    plain->OnMouseDown = [this](PlainPanel*, const MouseArgs& args) {
        trace_ << QStringLiteral("plain down %1,%2").arg(args.pos.x()).arg(args.pos.y());
    };
    plain->OnMouseMove = [this](PlainPanel*, const MouseArgs&) { trace_ << "plain move"; };
    plain->OnMouseUp = [this](PlainPanel*, const MouseArgs&) { trace_ << "plain up"; };
    struct Case {
        const char* name;
        QPoint at;
        QStringList trace;
    };
    // Labels take the press without any handler firing on them or on the page. Over the plain
    // panel, only the plain panel's handlers fire.
    const Case cases[] = {
        {"plain panel", {155, 25}, {"plain move", "plain down 5,5", "plain up"}},
        {"label", {160, 65}, {}},
        {"text box", {160, 110}, {}},
        {"the page itself", {250, 180}, {"page move", "page down", "page up"}},
    };
    for (const Case& c : cases) {
        trace_.clear();
        // Moving first makes the move handlers fire before the press, which is why every non-empty
        // trace starts with a move.
        QTest::mouseMove(Window(), c.at);
        QTest::mousePress(Window(), Qt::LeftButton, {}, c.at);
        // The page hides only when the press was its own, which is exactly when "page down" fired.
        EXPECT_EQ(page_->IsHiddenWhilePressed(), c.trace.contains("page down")) << c.name;
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(trace_, c.trace) << c.name;
        EXPECT_FALSE(page_->IsHiddenWhilePressed()) << c.name;
    }
}

TEST_F(TechPanelTest, DrawingFalseKeepsTheOldPixels) {
    // grabWindow reads the pixels already on screen instead of rendering again, so it can show
    // that nothing was repainted.
    const auto onScreen = [this](QPoint at) {
        // What the window's backing store holds, not a fresh rendering.
        return window_.screen()->grabWindow(window_.winId()).toImage().pixel(at);
    };
    button_->repaint();
    ASSERT_EQ(onScreen(kInside), QColor(Qt::blue).rgb());

    // With Drawing off, a new bitmap plus processed events leaves the old blue pixels on screen.
    button_->SetDrawing(false);
    button_->Picture().SetBitmap(Filled(60, 30, Qt::yellow));
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(kInside), QColor(Qt::blue).rgb());

    // Turning Drawing back on does not repaint by itself; only the explicit repaint shows yellow.
    button_->SetDrawing(true);
    EXPECT_EQ(onScreen(kInside), QColor(Qt::blue).rgb());  // setting it does not repaint
    button_->repaint();
    EXPECT_EQ(onScreen(kInside), QColor(Qt::yellow).rgb());
}

// A JPEG picture, or no picture at all, leaves the panel showing its darkCyan colour. Only a
// bitmap is drawn over it.
TEST_F(TechPanelTest, OnlyABitmapIsPaintedAsAPicture) {
    button_->SetColor(Qt::darkCyan);
    button_->SetBevelOuter(PlainPanel::Bevel::None);
    button_->Picture().SetJpeg(Filled(60, 30, Qt::magenta));
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::darkCyan).rgb());
    button_->Picture().Clear();
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::darkCyan).rgb());
    button_->Picture().SetBitmap(Filled(60, 30, Qt::magenta));
    EXPECT_EQ(ShownPixel(kInside), QColor(Qt::magenta).rgb());
}

// Checks the defaults a freshly built panel starts with.
TEST(TechPanel, ValuesAfterConstruction) {
    const TTechPanel panel;
    EXPECT_FALSE(panel.AutoSize());
    EXPECT_TRUE(panel.GifFileName().isEmpty());
    EXPECT_TRUE(panel.DoVisibleChange());
    EXPECT_TRUE(panel.Drawing());
    EXPECT_FALSE(panel.Picture().HasGraphic());
    EXPECT_FALSE(panel.OnClickWavePlay);
}

// The panel starts at 67x32, and the picture is 55x32, so only the width tells the two sizes
// apart. With AutoSize on, a bitmap or a JPEG sets the size whether it came before or after the
// switch. An empty bitmap gives 0x0, and Clear() leaves the size as it was.
TEST(TechPanel, AutoSize) {
    enum class Content { Bitmap, Jpeg, EmptyBitmap, Nothing };
    struct Case {
        const char* name;
        bool autoSizeFirst;  // AutoSize set before the picture, else after
        bool autoSize;
        Content content;
        QSize expected;
    };
    const Case cases[] = {
        {"takes the picture's size", true, true, Content::Bitmap, {55, 32}},
        {"also when turned on afterwards", false, true, Content::Bitmap, {55, 32}},
        {"off keeps the panel's size", true, false, Content::Bitmap, {67, 32}},
        {"a JPEG image is a graphic too", true, true, Content::Jpeg, {55, 32}},
        {"an empty bitmap sizes the panel to nothing", true, true, Content::EmptyBitmap, {0, 0}},
        {"no graphic leaves the size", true, true, Content::Nothing, {67, 32}},
    };
    for (const Case& c : cases) {
        TTechPanel panel;
        panel.resize(67, 32);
        if (c.autoSizeFirst) panel.SetAutoSize(c.autoSize);
        switch (c.content) {
            case Content::Bitmap:
                panel.Picture().SetBitmap(Filled(55, 32, Qt::red));
                break;
            case Content::Jpeg:
                panel.Picture().SetJpeg(Filled(55, 32, Qt::red));
                break;
            case Content::EmptyBitmap:
                panel.Picture().SetBitmap(QImage());
                break;
            case Content::Nothing:
                panel.Picture().Clear();
                break;
        }
        if (!c.autoSizeFirst) panel.SetAutoSize(c.autoSize);
        EXPECT_EQ(panel.size(), c.expected) << c.name;
    }
}

// SetGifFileName loads the first frame as a bitmap: 5x4, with a red pixel at (0, 0). A missing
// file or a non-GIF file yields an empty bitmap. In every case the name is stored exactly as
// given.
TEST(TechPanel, GifFileName) {
    const QString gif = FixturePath("two_frames.gif");
    struct Case {
        const char* name;
        QString fileName;
        bool bitmap;
        QSize size;
        QRgb pixel;  // at (0, 0), when there is a size
    };
    const Case cases[] = {
        {"first frame as a bitmap", gif, true, {5, 4}, QColor(Qt::red).rgb()},
        {"name in another case",
         gif.left(gif.lastIndexOf('/')) + "\\TWO_FRAMES.GIF",
         true,
         {5, 4},
         QColor(Qt::red).rgb()},
        {"missing file: empty bitmap", gif + ".missing", true, {0, 0}, 0},
        {"not a GIF: empty bitmap", FixturePath("red_8x6.jpg"), true, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        TTechPanel panel;
        // A 9x9 JPEG is set first, so each case shows that the GIF name replaces any earlier
        // picture.
        panel.Picture().SetJpeg(Filled(9, 9, Qt::black));
        panel.SetGifFileName(c.fileName);
        EXPECT_EQ(panel.GifFileName(), c.fileName) << c.name;
        EXPECT_EQ(panel.Picture().IsBitmap(), c.bitmap) << c.name;
        EXPECT_EQ(panel.Picture().Image().size(), c.size) << c.name;
        if (!c.size.isEmpty()) {
            EXPECT_EQ(panel.Picture().Image().pixel(0, 0), c.pixel) << c.name;
        }
    }

    TTechPanel panel;
    panel.SetGifFileName(gif);
    // An empty name clears the stored name but leaves the loaded 5x4 frame in place.
    panel.SetGifFileName(QString());
    EXPECT_TRUE(panel.GifFileName().isEmpty());
    EXPECT_EQ(panel.Picture().Image().size(), QSize(5, 4));  // an empty name keeps the picture
}

}  // namespace

}  // namespace miramu
