/*
 * Drives TJ_SlidPanel, a thumb that slides across from an origin over MoveSpace pixels and maps
 * its left edge to a value between Min and Max. LeftForValue gives origin + round((value - Min) *
 * (MoveSpace - width) / (Max - Min)), and ValueForLeft gives the inverse; both round halves to
 * even. A left-button drag moves the thumb across only, clamped to its travel. It fires OnChange
 * on each move off its anchor and once more on release, before OnMouseUp.
 */
#include "controls/j_slid_panel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

#include "platform/data_error.h"
#include "test_support.h"

namespace miramu {

namespace {

// The music player's position bar: a 19 x 19 thumb at top 391, travel from 118 over 325
// pixels, 0 ... 300000 ms; every event is written to `trace`.
class SliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(600, 420);
        slider_ = new TJ_SlidPanel(&window_);
        slider_->setGeometry(118, 391, 19, 19);
        slider_->SetMoveSpace(325);
        // The origin is the left set just above, 118, so setGeometry comes first.
        slider_->SetOrigin();
        slider_->SetMin(0);
        // The travel is 325 - 19 = 306 pixels for 300000 ms, about 980 ms per pixel.
        slider_->SetMax(300000);
        slider_->OnMouseDown = [this](PlainPanel*, const MouseArgs&) { trace_ << "down"; };
        slider_->OnChange = [this](PlainPanel*) {
            trace_ << QStringLiteral("change %1").arg(slider_->Position());
        };
        slider_->OnMouseUp = [this](PlainPanel*, const MouseArgs&) {
            trace_ << QStringLiteral("up %1").arg(slider_->Position());
        };
        window_.show();
        // The QTest mouse calls target the window's QWindow, so the window must be shown and
        // exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // The thumb is a direct child of window_, so its pos() is already in the window coordinates
    // these events use.
    QWindow* Window() { return window_.windowHandle(); }
    // A point on the thumb, 5 pixels into it, in window coordinates.
    QPoint Grip() const { return slider_->pos() + QPoint(5, 5); }

    QWidget window_;
    TJ_SlidPanel* slider_ = nullptr;
    QStringList trace_;
};

TEST_F(SliderTest, WorkedExample) {
    slider_->SetPosition(150000);
    EXPECT_EQ(slider_->x(), 271);  // 118 + nearest(150000 * 306 / 300000)

    const QPoint grip = Grip();
    QTest::mousePress(Window(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(Window(), grip + QPoint(100, 0));  // left 371: nearest(253 * 300000 / 306)
    QTest::mouseMove(Window(), grip + QPoint(153, 0));  // left 424
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, grip + QPoint(153, 0));
    EXPECT_EQ(slider_->x(), 424);
    EXPECT_EQ(slider_->Position(), 300000);
    // The release sets the position once more, while the drag still counts.
    EXPECT_EQ(trace_, (QStringList{"down", "change 248039", "change 300000", "change 300000",
                                   "up 300000"}));
}

// A release far past either end, with no move in between, puts the thumb at 118 or 424 (118 + 306)
// and the value at Min or Max. The 7-pixel vertical travel is ignored.
TEST_F(SliderTest, DraggingPastEitherEndStopsAtTheEnd) {
    struct Case {
        int startValue;
        int pointerTravel;
        int left;
        int value;
    };
    const Case cases[] = {
        {150000, -400, 118, 0},
        {150000, 5000, 424, 300000},
        {0, -1, 118, 0},
        {300000, 1, 424, 300000},
    };
    for (const Case& c : cases) {
        slider_->SetPosition(c.startValue);
        const QPoint grip = Grip();
        QTest::mousePress(Window(), Qt::LeftButton, {}, grip);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, grip + QPoint(c.pointerTravel, 7));
        EXPECT_EQ(slider_->x(), c.left) << c.pointerTravel;
        EXPECT_EQ(slider_->y(), 391) << "the thumb only moves across";
        EXPECT_EQ(slider_->Position(), c.value) << c.pointerTravel;
    }
}

// A move to the anchor point fires nothing. A move that is only vertical fires OnChange with the
// value unchanged and becomes the new anchor, so repeating it fires nothing.
TEST_F(SliderTest, AMoveBackToTheAnchorChangesNothing) {
    // Sent straight to the thumb: the window system would drop a move that goes nowhere.
    const auto moveTo = [this](QPoint local) {
        QMouseEvent move(QEvent::MouseMove, local, slider_->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(slider_, &move);
    };
    QTest::mousePress(Window(), Qt::LeftButton, {}, Grip());
    moveTo({5, 5});  // the anchor itself
    EXPECT_TRUE(trace_.endsWith("down"));
    moveTo({5, 8});  // across only: the value is set again, unchanged
    moveTo({5, 8});  // the new anchor
    EXPECT_EQ(trace_, (QStringList{"down", "change 0"}));
    EXPECT_EQ(slider_->x(), 118);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, slider_->pos() + QPoint(5, 8));
}

// A right-button press still reaches OnMouseDown. The move and release leave thumb and value alone
// and fire neither OnChange nor OnMouseUp.
TEST_F(SliderTest, RightButtonDragMovesNothing) {
    const QPoint grip = Grip();
    QTest::mousePress(Window(), Qt::RightButton, {}, grip);
    QTest::mouseMove(Window(), grip + QPoint(80, 0));
    QTest::mouseRelease(Window(), Qt::RightButton, {}, grip + QPoint(80, 0));
    EXPECT_EQ(slider_->x(), 118);
    EXPECT_EQ(trace_, (QStringList{"down"}));
}

// While the thumb is held, SetPosition sets the value and fires OnChange but leaves the thumb at
// 118. The next move takes the value from the thumb instead: 20 * 300000 / 306 = 19607.8, rounded
// to 19608. After release, SetPosition moves the thumb and fires nothing.
TEST_F(SliderTest, PositionFromCodeDoesNotMoveAHeldThumb) {
    const QPoint grip = Grip();
    QTest::mousePress(Window(), Qt::LeftButton, {}, grip);
    slider_->SetPosition(150000);  // a timer feeding the playing position
    EXPECT_EQ(slider_->x(), 118);
    EXPECT_EQ(slider_->Position(), 150000);
    QTest::mouseMove(Window(), grip + QPoint(20, 0));  // nearest(20 * 300000 / 306)
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, grip + QPoint(20, 0));
    EXPECT_EQ(slider_->x(), 138);
    EXPECT_EQ(trace_,
              (QStringList{"down", "change 150000", "change 19608", "change 19608", "up 19608"}));

    trace_.clear();
    slider_->SetPosition(150000);  // released: the thumb follows again, silently
    EXPECT_EQ(slider_->x(), 271);
    EXPECT_TRUE(trace_.isEmpty());
}

// A box opened during a drag takes the release: the drag ends there, the thumb follows the
// position from code again, and the next drag works.
TEST_F(SliderTest, ABoxDuringTheDragEndsIt) {
    struct Case {
        const char* name;
        bool fromThePress;  // else from the change a move makes
        QStringList trace;
    };
    const Case cases[] = {
        {"a box from the press", true, {"down"}},
        // The drag ends as a release where the pointer was would end it.
        {"a box from a change while dragging", false, {"down", "change 19608", "up 19608"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // boxes.messages collects the text of each box shown while it lives, one fresh instance
        // per case.
        ClosedErrorBoxes boxes;
        // slider_ lives on across the cases, so the position and trace start over each time.
        slider_->SetPosition(0);
        trace_.clear();
        std::function<void()> fail = [] { throw DataError("D.WAV is missing"); };
        // std::exchange empties fail before calling the old function, so only the first call
        // throws and the second drag runs undisturbed.
        const auto failOnce = [&fail] { std::exchange(fail, nullptr)(); };
        slider_->OnMouseDown = [&](PlainPanel*, const MouseArgs&) {
            trace_ << "down";
            if (c.fromThePress && fail) failOnce();
        };
        slider_->OnChange = [&](PlainPanel*) {
            trace_ << QStringLiteral("change %1").arg(slider_->Position());
            if (!c.fromThePress && fail) failOnce();
        };
        const QPoint grip = Grip();
        QTest::mousePress(Window(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(Window(), grip + QPoint(20, 0));
        EXPECT_EQ(boxes.messages, QStringList{"D.WAV is missing"});
        // Should the release still arrive, it belongs to a drag that is over.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, grip + QPoint(20, 0));
        EXPECT_EQ(trace_, c.trace);

        // The thumb following SetPosition again shows the drag has ended; 150000 puts it at 271,
        // as in the worked example.
        slider_->SetPosition(150000);
        EXPECT_EQ(slider_->x(), 271);
        trace_.clear();
        const QPoint again = Grip();
        QTest::mousePress(Window(), Qt::LeftButton, {}, again);
        QTest::mouseMove(Window(), again + QPoint(153, 0));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, again + QPoint(153, 0));
        EXPECT_EQ(slider_->Position(), 300000);
        EXPECT_EQ(trace_.last(), "up 300000");
    }
}

// Values outside Min ... Max are kept and placed by the same formula, unclamped: -150000 gives an
// offset of -153 and 600000 an offset of 612.
TEST_F(SliderTest, PositionOutsideTheRangeIsKeptAndPlacedByTheFormula) {
    slider_->SetPosition(-150000);
    EXPECT_EQ(slider_->Position(), -150000);
    EXPECT_EQ(slider_->x(), 118 - 153);
    slider_->SetPosition(600000);
    EXPECT_EQ(slider_->x(), 118 + 612);
}

TEST(Slider, ValuesAfterConstruction) {
    const TJ_SlidPanel slider;
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.Max(), 10);
    EXPECT_EQ(slider.Position(), 0);
    EXPECT_EQ(slider.MoveSpace(), 10);
    EXPECT_FALSE(slider.AutoSize());
    EXPECT_TRUE(slider.Caption().isEmpty());
}

// Each case starts from the default 0 ... 10. A new bound that would cross the other is ignored,
// and one equal to it is taken.
TEST(Slider, MinAndMaxAcceptanceRules) {
    enum class Set { Min, Max };
    struct Case {
        const char* name;
        Set set;
        int value;
        int min;  // afterwards, starting from 0 ... 10
        int max;
    };
    const Case cases[] = {
        {"Max below Min is ignored", Set::Max, -1, 0, 10},
        {"Max equal to Min is taken", Set::Max, 0, 0, 0},
        {"Min above Max is ignored", Set::Min, 11, 0, 10},
        {"Min equal to Max is taken", Set::Min, 10, 10, 10},
        {"Min below", Set::Min, -5, -5, 10},
        {"Max above", Set::Max, 300000, 0, 300000},
    };
    for (const Case& c : cases) {
        TJ_SlidPanel slider;
        if (c.set == Set::Min) {
            slider.SetMin(c.value);
        } else {
            slider.SetMax(c.value);
        }
        EXPECT_EQ(slider.Min(), c.min) << c.name;
        EXPECT_EQ(slider.Max(), c.max) << c.name;
    }
}

struct Range {
    int min, max, moveSpace, width;
};

// A thumb with its origin at 100.
std::unique_ptr<TJ_SlidPanel> SliderWith(QWidget& parent, const Range& range) {
    auto slider = std::make_unique<TJ_SlidPanel>(&parent);
    slider->setGeometry(100, 0, range.width, 10);
    slider->SetOrigin();
    slider->SetMoveSpace(range.moveSpace);
    // Max goes before Min so that a Min above the default Max of 10 is not ignored.
    slider->SetMax(range.max);
    slider->SetMin(range.min);
    return slider;
}

// With travel 22 - 20 = 2 and range 0 ... 4, value v lands at 100 + v / 2, rounded half to even:
// 0.5 goes to 0, and 1.5 and 2.5 go to 2. Values outside the range are not clamped. Max equal to
// Min puts every value at the origin.
TEST(Slider, LeftForValueRoundsHalvesToEven) {
    struct Case {
        const char* name;
        Range range;
        int value;
        int left;
    };
    const Case cases[] = {
        {"1 * 2 / 4 = 0.5", {0, 4, 22, 20}, 1, 100},
        {"3 * 2 / 4 = 1.5", {0, 4, 22, 20}, 3, 102},
        {"5 * 2 / 4 = 2.5", {0, 4, 22, 20}, 5, 102},
        {"-1 * 2 / 4 = -0.5", {0, 4, 22, 20}, -1, 100},
        {"-3 * 2 / 4 = -1.5", {0, 4, 22, 20}, -3, 98},
        {"from the minimum", {10, 20, 30, 20}, 15, 105},
        {"Max equal to Min: the origin", {5, 5, 30, 20}, 9, 100},
    };
    for (const Case& c : cases) {
        QWidget parent;
        EXPECT_EQ(SliderWith(parent, c.range)->LeftForValue(c.value), c.left) << c.name;
    }
}

// With travel 4 and range 0 ... 2, the value is (left - 100) / 2 rounded half to even. With no
// travel the value is Min, whatever the left.
TEST(Slider, ValueForLeftRoundsHalvesToEven) {
    struct Case {
        const char* name;
        Range range;
        int left;
        int value;
    };
    const Case cases[] = {
        {"1 * 2 / 4 = 0.5", {0, 2, 24, 20}, 101, 0},
        {"3 * 2 / 4 = 1.5", {0, 2, 24, 20}, 103, 2},
        {"-1 * 2 / 4 = -0.5", {0, 2, 24, 20}, 99, 0},
        {"-3 * 2 / 4 = -1.5", {0, 2, 24, 20}, 97, -2},
        {"from the minimum", {10, 20, 30, 20}, 107, 17},
        {"no travel: Min", {3, 8, 20, 20}, 137, 3},
    };
    for (const Case& c : cases) {
        QWidget parent;
        EXPECT_EQ(SliderWith(parent, c.range)->ValueForLeft(c.left), c.value) << c.name;
    }
}

// With MoveSpace equal to the 19-pixel width the thumb has no travel, so a drag leaves it at 118
// and the value at Min.
TEST_F(SliderTest, ThumbAsWideAsItsTravelStaysAtTheOrigin) {
    slider_->SetMoveSpace(19);
    const QPoint grip = Grip();
    QTest::mousePress(Window(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(Window(), grip + QPoint(40, 0));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, grip + QPoint(40, 0));
    EXPECT_EQ(slider_->x(), 118);
    EXPECT_EQ(slider_->Position(), 0);
}

}  // namespace

}  // namespace miramu
