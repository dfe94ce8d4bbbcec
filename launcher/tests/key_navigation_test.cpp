// The launcher by keyboard, on the demo data set: the mark, the order it moves in, and
// presses that go the way of a click.
#include <gtest/gtest.h>

#include "controls/focus_frame.h"
#include "controls/image.h"
#include "controls/j_slid_panel.h"
#include "controls/tech_panel.h"
#include "demo_form_support.h"
#include "platform/media_player.h"
#include "screens/gallery/gallery_viewer.h"

namespace miramu {

namespace {

// Returns the first FocusFrame found among the form's children. The tests dereference it without a
// check, so the form must own one.
FocusFrame* Frame(const TForm1& form) {
    return form.findChild<FocusFrame*>();
}

// The mark stays hidden until a key is used. The first key only reveals it where focus already
// stands. It then lies exactly over the button in the same parent, yet leaves the button as the
// child hit at its centre. A pointer move hides it again.
TEST_F(DemoFormTest, TheMarkShowsOnlyOnceAKeyIsUsedAndHidesWhenThePointerMoves) {
    ShowMenu();
    EXPECT_FALSE(form_->Keys->MarkShown());
    EXPECT_FALSE(Frame(*form_)->isVisible());

    Key(Qt::Key_Tab);
    // ASSERT rather than EXPECT, because the checks that follow read Focused(), which is only
    // meaningful once the mark is up.
    ASSERT_TRUE(form_->Keys->MarkShown());
    EXPECT_EQ(FocusedName(), "MBt1") << "the first key shows the mark where it stands";
    const QWidget* button = form_->Keys->Focused();
    // Comparing geometries is only valid because the frame and the button share a parent, which
    // the next check confirms.
    EXPECT_EQ(Frame(*form_)->geometry(), button->geometry());
    EXPECT_EQ(Frame(*form_)->parentWidget(), button->parentWidget());
    EXPECT_EQ(button->parentWidget()->childAt(button->geometry().center()), button)
        << "the frame lets the pointer through to the button";

    // processEvents lets the queued move reach the key handler before the mark is checked.
    QTest::mouseMove(form_.get(), QPoint(300, 20));
    QCoreApplication::processEvents();
    EXPECT_FALSE(form_->Keys->MarkShown());
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// Each row is pressed in turn and must leave focus on the named button. For example, Down from
// MBt2 goes to MBt4, the button below it in the same column. Down from MBt6 leaves the last row
// for MExit. Tab from MExit wraps to MBt1, and Up from MBt1 wraps to MExit.
TEST_F(DemoFormTest, TheMenuReadsInRowsOfTwoAndArrowsGoToTheNearestButtonThatWay) {
    ShowMenu();
    // The first Tab only shows the mark on MBt1, so the table starts from there.
    Key(Qt::Key_Tab);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* focused;
    };
    // The demo's six items lie in three rows of two; the exit button ends the order.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "MBt2"},        {Qt::Key_Tab, Qt::NoModifier, "MBt3"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "MBt2"}, {Qt::Key_Down, Qt::NoModifier, "MBt4"},
        {Qt::Key_Left, Qt::NoModifier, "MBt3"},       {Qt::Key_Down, Qt::NoModifier, "MBt5"},
        {Qt::Key_Right, Qt::NoModifier, "MBt6"},      {Qt::Key_Down, Qt::NoModifier, "MExit"},
        {Qt::Key_Tab, Qt::NoModifier, "MBt1"},        {Qt::Key_Up, Qt::NoModifier, "MExit"},
    };
    for (const Step& step : steps) {
        // Focus is captured before the key so that a failure names the button it started from.
        const QString before = FocusedName();
        Key(step.key, step.modifiers);
        EXPECT_EQ(FocusedName(), step.focused)
            << "key " << step.key << " from " << before.toStdString();
    }
}

// Two Tabs are needed: the first shows the mark on MBt1 and the second moves it to MBt2. While
// Return is held, the button looks pressed and its click sound is opened, but the screen is
// unchanged. Only the release switches to the screen mapped from item 2's type.
TEST_F(DemoFormTest, EnterPressesTheButtonAsAClickDoes) {
    ShowMenu();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    auto* button = qobject_cast<TTechPanel*>(form_->Keys->Focused());
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->objectName(), "MBt2");

    QTest::keyPress(form_.get(), Qt::Key_Return);
    EXPECT_TRUE(button->IsHiddenWhilePressed()) << "the pressed look while the key is held";
    EXPECT_TRUE(media_->OpenFileName().endsWith("MCLICK.WAV")) << "its click sound";
    EXPECT_EQ(form_->CurrentScreen, kScreenMenu);
    QTest::keyRelease(form_.get(), Qt::Key_Return);
    // processEvents runs whatever the release queued before the screen is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->IsHiddenWhilePressed());
    // Item 2's type is looked up through TypeScreen, so this follows whatever the demo data set
    // assigns to item 2.
    EXPECT_EQ(form_->CurrentScreen, TypeScreen[form_->ItemType[2]]) << "the release's screen";
}

// While `no` is alive, every question is answered with false and recorded in `asked`. Escape must
// ask exactly one question, and the refusal leaves the form shown.
TEST_F(DemoFormTest, EscapeOnTheMenuAsksTheQuitQuestion) {
    ShowMenu();
    const AnsweredQuestions no(false);
    Key(Qt::Key_Escape);
    ASSERT_EQ(no.asked.size(), 1);
    EXPECT_TRUE(form_->isVisible());
}

// Item buttons read as "Item N: type" and the exit button as "Quit".
TEST_F(DemoFormTest, ButtonsHaveNamesAScreenReaderCanSay) {
    ShowMenu();
    EXPECT_EQ(form_->findChild<QWidget*>("MBt1")->accessibleName(), "Item 1: gallery");
    EXPECT_EQ(form_->findChild<QWidget*>("MBt4")->accessibleName(), "Item 4: music");
    EXPECT_EQ(form_->findChild<QWidget*>("MExit")->accessibleName(), "Quit");
}

// From the title to the menu, into every item that shows a page and back, by keys alone.
TEST_F(DemoFormTest, TheWholeDemoByKeys) {
    ASSERT_EQ(form_->CurrentScreen, kScreenTitle);
    // On the title, the first Return only shows the mark. The second one acts, leading to the
    // logo.
    Key(Qt::Key_Return);  // shows the mark on the title
    Key(Qt::Key_Return);
    EXPECT_EQ(form_->CurrentScreen, kScreenLogo);
    Key(Qt::Key_Escape);
    ASSERT_EQ(form_->CurrentScreen, kScreenMenu);

    // Items run from 1 to kItemCount. Items without a type, and those whose screen is the starter,
    // are skipped, leaving the ones that show a page.
    for (int item = 1; item <= kItemCount; ++item) {
        const int type = form_->ItemType[item];
        if (type == kTypeNone || TypeScreen[type] == kScreenStarter) continue;
        SCOPED_TRACE(item);
        // TabTo moves focus by keys to the named button, so each item is reached the way a user
        // would reach it.
        TabTo(QStringLiteral("MBt%1").arg(item));
        Key(Qt::Key_Return);
        ASSERT_EQ(form_->CurrentScreen, TypeScreen[type]);
        EXPECT_TRUE(form_->Keys->MarkShown()) << "the mark goes on to the new page";
        // The new page must offer buttons to the keys, not just show the mark.
        EXPECT_FALSE(form_->Keys->Buttons().empty());
        Key(Qt::Key_Escape);
        ASSERT_EQ(form_->CurrentScreen, kScreenMenu);
        // Escape must bring focus back to the button that opened the page, not to the start of the
        // order.
        EXPECT_EQ(FocusedName(), QStringLiteral("MBt%1").arg(item)) << "back where it was";
    }
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// In the gallery, Right and PageDown lead to the next screen, and Left and PageUp to the previous
// one. Each key's resulting screen code is compared. Escape then returns to the menu, and the book
// on MBt2 turns forward with Right.
TEST_F(DemoFormTest, TheGalleryAndTheBookTurnWithArrowsAndPageKeys) {
    ShowMenu();
    TabTo("MBt1");
    Key(Qt::Key_Return);
    ASSERT_EQ(form_->CurrentScreen, kScreenGallery);
    struct Turn {
        int key;
        int screen;
    };
    for (const Turn turn :
         {Turn{Qt::Key_Right, kScreenGalleryNext}, Turn{Qt::Key_Left, kScreenGalleryPrevious},
          Turn{Qt::Key_PageDown, kScreenGalleryNext},
          Turn{Qt::Key_PageUp, kScreenGalleryPrevious}}) {
        Key(turn.key);
        EXPECT_EQ(form_->CurrentScreen, turn.screen) << "key " << turn.key;
    }
    Key(Qt::Key_Escape);
    TabTo("MBt2");
    Key(Qt::Key_Return);
    ASSERT_EQ(form_->CurrentScreen, kScreenBook);
    Key(Qt::Key_Right);
    EXPECT_EQ(form_->CurrentScreen, kScreenBookNext);
}

// Return on ILLView opens the viewer, a separate window, so its keys are sent to the viewer itself
// rather than to the main form. Right shows the entry's other picture, and PageUp returns to the
// first. Left at the first keeps it, and Escape hides the window.
TEST_F(DemoFormTest, TheViewerTurnsBothWaysAndClosesWithEscape) {
    ShowMenu();
    TabTo("MBt1");
    Key(Qt::Key_Return);
    ASSERT_EQ(form_->CurrentScreen, kScreenGallery);
    TabTo("ILLView");
    Key(Qt::Key_Return);
    // The cast relies on the viewer window being a TForm2. Nothing here checks that.
    TForm2& viewer = static_cast<TForm2&>(*form_->Viewer.window);
    ASSERT_TRUE(viewer.isVisible());
    const QImage first = viewer.ImgView->Picture().Image();
    // Each key is followed by processEvents so that the picture change is applied before the next
    // comparison.
    const auto key = [&viewer](Qt::Key k) {
        QTest::keyClick(&viewer, k);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_Right);
    ASSERT_TRUE(viewer.isVisible()) << "the demo's first entry has two pictures";
    EXPECT_NE(viewer.ImgView->Picture().Image(), first);
    key(Qt::Key_PageUp);
    EXPECT_EQ(viewer.ImgView->Picture().Image(), first);
    key(Qt::Key_Left);
    EXPECT_EQ(viewer.ImgView->Picture().Image(), first) << "nothing before the first";
    key(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

// Space toggles the player's mode away from its start value and back. Each arrow moves the
// position by 5000 in the player and the slider alike.
TEST_F(DemoFormTest, TheMusicPlayerPausesWithSpaceAndSeeksWithArrows) {
    ShowMenu();
    TabTo("MBt4");
    Key(Qt::Key_Return);
    ASSERT_EQ(form_->CurrentScreen, kScreenMusic);
    const auto* slider = form_->findChild<TJ_SlidPanel*>("DBtBar");
    ASSERT_NE(slider, nullptr);
    const MediaMode before = form_->MP->Mode();
    Key(Qt::Key_Space);
    EXPECT_NE(form_->MP->Mode(), before);
    Key(Qt::Key_Space);
    EXPECT_EQ(form_->MP->Mode(), before);

    const std::int64_t at = form_->MP->Position();
    Key(Qt::Key_Right);
    // The slider must follow the player's new position, not only the player itself.
    EXPECT_EQ(form_->MP->Position(), at + 5000);
    EXPECT_EQ(slider->Position(), at + 5000);
    // Two steps back from at + 5000 reach at - 5000, which is below zero for any `at` under 5000.
    // The expectation is that the position stops at 0.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(form_->MP->Position(), 0) << "not before the start";
}

}  // namespace

}  // namespace miramu
