// The form full screen at any size, on an offscreen screen of 1920 x 1080: the factor, the
// centring, the pointer mapped back into the form, and the choice remembered.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "controls/tech_panel.h"
#include "demo_form_support.h"
#include "form/full_screen_host.h"
#include "form/launcher_settings.h"

namespace miramu {

namespace {

// Before the application exists: the offscreen platform with one large screen.
const bool kLargeScreen = [] {
    // Runs during static initialisation, before any application object exists, so the platform
    // string is still read when the application is built; it only adds the screen fixture when the
    // offscreen platform was already chosen, and otherwise returns false, which stops the F11 test
    // at its first assertion.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return false;
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + FixturePath("screen_1920x1080.json").toLocal8Bit());
    return true;
}();

// FitScale is given the form's 600 x 420. For 1920 x 1080, 1920 / 600 = 3.2 and 1080 / 420 ≈ 2.57,
// so the whole factor is 2; smooth gives the fractional 1080 / 420. A wanted factor of 0 asks for
// the fit, and a wanted factor too large falls back to the fitting one.
TEST(FullScreenScale, TheLargestFactorThatFits) {
    struct Case {
        QSize screen;
        int wanted;
        bool smooth;
        double scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0, false, 2.0},          // 3.2 across, 2.57 down
        {{3840, 2160}, 0, false, 5.0},          //
        {{1200, 840}, 0, false, 2.0},           // exactly twice
        {{1199, 840}, 0, false, 1.0},           //
        {{640, 400}, 0, false, 1.0},            // smaller than the form: never below 1
        {{1920, 1080}, 0, true, 1080.0 / 420},  //
        {{1920, 1080}, 1, false, 1.0},          // a wanted factor that fits
        {{1920, 1080}, 3, false, 2.0},          // one that does not: the largest that does
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FullScreenHost::FitScale(c.screen, {600, 420}, c.wanted, c.smooth),
                         c.scale)
            << c.screen.width() << "x" << c.screen.height() << " wanted " << c.wanted;
    }
}

class FullScreenTest : public DemoFormTest {
  protected:
    QString SettingsPath() const { return config_.path() + "/miramu/settings.ini"; }
    QTemporaryDir config_;
};

// At scale 2 the form covers 1200 x 840, centred at ((1920 - 1200) / 2, (1080 - 840) / 2) = (360,
// 120), with its far corner at 1560, 960.
TEST_F(FullScreenTest, F11FillsTheScreenAtScale2CentredAndAClickLandsOnTheScaledButton) {
    ASSERT_TRUE(kLargeScreen) << "the test runs on the offscreen platform";
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    // The settings file sits in a temporary folder, so that the remembered full-screen choice can
    // be read back after each switch.
    FullScreenHost host(*form_, LauncherSettings{}, SettingsPath());
    ShowMenu();

    Key(Qt::Key_F11);
    ASSERT_TRUE(host.IsActive());
    EXPECT_TRUE(host.isVisible());
    EXPECT_TRUE(host.isFullScreen());
    EXPECT_EQ(host.size(), QSize(1920, 1080));
    EXPECT_DOUBLE_EQ(host.Scale(), 2.0);
    EXPECT_EQ(host.mapFromScene(QPointF(0, 0)), QPoint(360, 120)) << "centred";
    EXPECT_EQ(host.mapFromScene(QPointF(600, 420)), QPoint(1560, 960));
    EXPECT_TRUE(ReadLauncherSettings(SettingsPath()).fullScreen) << "remembered";

    const auto* button = form_->findChild<TTechPanel*>("MBt2");
    ASSERT_NE(button, nullptr);
    // The button's centre is mapped from form coordinates into the viewport, so the press has to
    // travel back through the scaled view to reach the button.
    const QPoint at = host.mapFromScene(QRectF(button->geometry()).center());
    QTest::mousePress(host.viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(button->IsHiddenWhilePressed()) << "pressed through the scaled view";
    QTest::mouseRelease(host.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->CurrentScreen, TypeScreen[form_->ItemType[2]]);

    // Alt+Return leaves full screen: the form is again its own window at 600 x 420, and false is
    // written back to the settings.
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(host.IsActive());
    EXPECT_FALSE(host.isVisible());
    EXPECT_TRUE(form_->isWindow());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->size(), QSize(600, 420));
    EXPECT_FALSE(ReadLauncherSettings(SettingsPath()).fullScreen);
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

TEST_F(FullScreenTest, AWantedScaleAndQuittingFromTheMenuCloseTheScreen) {
    LauncherSettings settings;
    settings.scale = 1;
    // No settings path is given here, so nothing is written.
    FullScreenHost host(*form_, settings);
    host.Enter();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_DOUBLE_EQ(host.Scale(), 1.0);
    // At scale 1 the form is centred at ((1920 - 600) / 2, (1080 - 420) / 2) = (660, 330).
    EXPECT_EQ(host.mapFromScene(QPointF(0, 0)), QPoint(660, 330));

    // Answers yes to the quit question and records each question asked; exactly one is expected.
    const AnsweredQuestions yes(true);
    form_->ShowScreen(kScreenQuit);
    QCoreApplication::processEvents();
    EXPECT_EQ(yes.asked.size(), 1);
    EXPECT_FALSE(host.isVisible()) << "the black screen goes with the form";
}

}  // namespace

}  // namespace miramu
