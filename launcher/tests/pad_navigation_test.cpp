// The launcher by game pad: a virtual controller plugged in while the launcher runs drives
// the same navigation as the keys.
#include <gtest/gtest.h>

#include "demo_form_support.h"
#include "platform/game_controller.h"

namespace miramu {

namespace {

class PadNavigationTest : public DemoFormTest {
  protected:
    void SetUp() override {
        DemoFormTest::SetUp();
        ASSERT_TRUE(pads_.Available());
        form_->Keys->Listen(pads_);
        form_->activateWindow();
        QCoreApplication::processEvents();
    }
    // A press and release of the button, each read as the poll timer would.
    void Press(VirtualPad& pad, PadButton button) {
        pad.SetButton(button, true);
        pads_.Poll();
        pad.SetButton(button, false);
        pads_.Poll();
        QCoreApplication::processEvents();
    }

    GameControllers pads_;
};

TEST_F(PadNavigationTest, APlugInPadWalksIntoAnItemAndBack) {
    ShowMenu();
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.Attached());
        pads_.Poll();
        ASSERT_EQ(pads_.Count(), 1) << "plugged in while running";

        Press(pad, PadButton::Down);  // shows the mark
        EXPECT_EQ(FocusedName(), "MBt1");
        Press(pad, PadButton::Right);
        EXPECT_EQ(FocusedName(), "MBt2");
        Press(pad, PadButton::Down);
        EXPECT_EQ(FocusedName(), "MBt4");
        Press(pad, PadButton::Up);
        Press(pad, PadButton::Left);
        EXPECT_EQ(FocusedName(), "MBt1");

        Press(pad, PadButton::A);
        ASSERT_EQ(form_->CurrentScreen, kScreenGallery);
        Press(pad, PadButton::RightShoulder);
        EXPECT_EQ(form_->CurrentScreen, kScreenGalleryNext);
        Press(pad, PadButton::LeftShoulder);
        EXPECT_EQ(form_->CurrentScreen, kScreenGalleryPrevious);
        Press(pad, PadButton::B);
        EXPECT_EQ(form_->CurrentScreen, kScreenMenu);

        // The stick moves as the d-pad does, once per push past half way.
        pad.SetLeftStick(0, 30000);
        pads_.Poll();
        pad.SetLeftStick(0, 20000);
        pads_.Poll();
        pad.SetLeftStick(0, 0);
        pads_.Poll();
        EXPECT_EQ(FocusedName(), "MBt3");
    }
    pads_.Poll();
    EXPECT_EQ(pads_.Count(), 0) << "unplugged";
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

}  // namespace

}  // namespace miramu
