/*
 * Builds the launcher's main form in isolation and checks how it is laid out, how ShowScreen stops
 * timers and runs the action installed for a screen code, how data faults in screen actions and
 * timer ticks end in a single error box, and how showing the form loads button faces and item
 * types from a data folder. Each test makes its own LauncherForm and installs its own screen
 * actions through SetScreenAction, so a test sees the dispatch without running the real screens.
 * Questions and error boxes are answered or recorded by guard objects such as AnsweredQuestions
 * and ClosedErrorBoxes, which act while they are alive. Further tests cover the order in which
 * pages show, clicks on bare page area, a screen added from outside, and font fallback.
 */
#include "form/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/launcher_form.h"
#include "controls/gif_animation.h"
#include "controls/image.h"
#include "controls/tech_panel.h"
#include "form/global.h"
#include "platform/data_error.h"
#include "platform/fonts.h"
#include "platform/media_player.h"
#include "screen_test_support.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/gallery_viewer.h"

namespace miramu {

namespace {

// The window is a fixed 600×420 with minimize but no maximize. Every page Pk is a hidden child
// named "Pk". The viewer is its own hidden window, and only timer 0 runs, at 1000 ms. The player
// draws video on the book page.
TEST(MainForm, AsDesigned) {
    const LauncherForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("MIRAMU EX"));
    EXPECT_EQ(form.minimumSize(), QSize(600, 420));
    EXPECT_EQ(form.maximumSize(), QSize(600, 420));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    for (int k = 0; k < TForm1::kPageCount; ++k) {
        EXPECT_EQ(form.Pages[k]->objectName(), QStringLiteral("P%1").arg(k));
        EXPECT_EQ(form.Pages[k]->parentWidget(), &form);
        EXPECT_TRUE(form.Pages[k]->isHidden());
    }
    EXPECT_TRUE(form.Gallery().BufPnl->isHidden());
    EXPECT_EQ(form.Gallery().ImgBuf->parentWidget(), form.Gallery().BufPnl);
    EXPECT_TRUE(form.Gallery().ImgBuf->AutoSize());
    EXPECT_EQ(form.Gallery().ILLAnime->parentWidget(), form.Pages[TForm1::kPageGallery]);
    EXPECT_TRUE(form.Viewer.window->isWindow());
    EXPECT_TRUE(form.Viewer.window->isHidden());
    EXPECT_TRUE(form.T[0]->isActive());
    EXPECT_EQ(form.T[0]->interval(), 1000);
    for (int k = 1; k < TForm1::kTimerCount; ++k)
        EXPECT_FALSE(form.T[k]->isActive()) << k;
    ASSERT_NE(form.MP, nullptr);
    EXPECT_EQ(form.MP->VideoWindow(), form.Pages[TForm1::kPageBook]);
}

// Every timer is started for a minute, then ShowScreen runs with the case's code. The set lists
// the timers left running. The book keeps only 0, while the finale and the unknown code 42 keep 0
// and 2. The quit question leaves all fourteen running.
TEST(MainForm, ShowScreenStopsTheScreenTimersExceptWhenQuitting) {
    struct Case {
        int code;
        std::set<int> stillRunning;
    };
    const Case cases[] = {
        {kScreenBook, {0}},  // opening the book stops the menu's caption strip
        {kScreenFinale, {0, 2}},
        {42, {0, 2}},  // no action, but the timers stop all the same
        {kScreenQuit, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    // The quit case asks its question, and `stay` answers no, so the form stays up for the timer
    // check.
    const AnsweredQuestions stay(false);
    // The finale without a gallery read has no sounds to play: its box is no concern here.
    const RecordedErrors errors;
    for (const Case& c : cases) {
        LauncherForm form;
        // Each timer's interval is a minute, so none fires during the check and isActive reflects
        // only what ShowScreen stopped.
        for (QTimer* timer : form.T)
            timer->start(60000);
        RunGuarded([&] { form.ShowScreen(c.code); });
        std::set<int> running;
        for (int k = 0; k < TForm1::kTimerCount; ++k) {
            if (form.T[k]->isActive()) running.insert(k);
        }
        EXPECT_EQ(running, c.stillRunning) << c.code;
        EXPECT_EQ(form.CurrentScreen, c.code);
    }
}

// While an installed action runs, the wait cursor is overridden and CurrentScreen already holds
// the action's code, as "menu 5" shows. A code with no action does nothing, and the override is
// gone afterwards.
TEST(MainForm, ShowScreenDispatchesToTheInstalledAction) {
    LauncherForm form;
    QStringList calls;
    form.SetScreenAction(kScreenMenu, [&] {
        calls << QStringLiteral("menu %1").arg(form.CurrentScreen);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    });
    form.SetScreenAction(kScreenMusic, [&] { calls << "music"; });
    form.ShowScreen(kScreenMenu);
    form.ShowScreen(kScreenBook);  // nothing installed
    form.ShowScreen(kScreenMusic);
    EXPECT_EQ(calls, (QStringList{"menu 5", "music"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A DataError thrown from an action abandons the rest of it. The message appears in exactly one
// box, and the hourglass is not over that box. No override cursor remains.
TEST(MainForm, AFailingScreenIsAbandonedAndTakesTheHourglassAway) {
    LauncherForm form;
    ClosedErrorBoxes boxes;
    bool reachedTheEnd = false;
    form.SetScreenAction(kScreenGallery, [&] {
        throw DataError("TYPEA.DAT is missing");
        reachedTheEnd = true;
    });
    RunGuarded([&] { form.ShowScreen(kScreenGallery); });
    EXPECT_FALSE(reachedTheEnd);
    EXPECT_EQ(boxes.messages, QStringList{"TYPEA.DAT is missing"});
    EXPECT_EQ(boxes.hourglassOverBox, std::vector<bool>{false});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A tick that meets a data fault stops its timer before its box shows, so the box is the
// only one, whatever the interval, on every screen's timer.
TEST(MainForm, ATimerWhoseTickFailsStopsWithOneBox) {
    // Each timer from 1 up gets a slot that throws. The timer runs with interval 0, so it is due
    // again on every event-loop pass. After one RunTimer and five passes, there must be exactly
    // one tick, one box and a stopped timer.
    LauncherForm form;
    ClosedErrorBoxes boxes;
    for (int k = 1; k < TForm1::kTimerCount; ++k) {
        SCOPED_TRACE(k);
        boxes.messages.clear();
        int ticks = 0;
        form.SetTimerSlot(k, [&ticks] {
            ++ticks;
            throw DataError("AniInf.dat: 'x' is no number");
        });
        form.T[k]->start(0);  // due again at every pass of the event loop, also the box's
        form.RunTimer(k);
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        EXPECT_FALSE(form.T[k]->isActive());
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(boxes.messages.size(), 1);
        // The slot captures this iteration's local tick counter by reference, so it is cleared
        // before the counter goes out of scope.
        form.SetTimerSlot(k, nullptr);
    }
}

// ShowScreen stops the gallery animation for the viewer, but the quit question, answered no by
// `stay`, leaves it running.
TEST(MainForm, ShowScreenStopsTheGalleryAnimationExceptForTheQuitQuestion) {
    const AnsweredQuestions stay(false);
    for (const auto& [code, animating] : {std::pair{kScreenViewer, false}, {kScreenQuit, true}}) {
        SCOPED_TRACE(code);
        LauncherForm form;
        form.Gallery().ILLAnime->SetFileName(FixturePath("two_frames.gif"));
        form.Gallery().ILLAnime->SetAnimate(true);
        form.ShowScreen(code);
        EXPECT_EQ(form.Gallery().ILLAnime->Animate(), animating);
    }
}

// The data folder holds 67×32 faces for items 1, 2, 3 (in lower case) and 5, plus a face for item
// 6 only 15 wide. Type markers are placed for items 1, 3 and 8. InitPaths points the form there
// before it is shown.
TEST(MainForm, FormShowLoadsTheFacesDetectsTheItemsAndStartsTheTitle) {
    QTemporaryDir program;
    const QImage face = Solid({67, 32}, Qt::red);
    for (const char* name : {"1.DAT", "2.DAT", "3.dat", "5.DAT"})
        WriteGif(program.filePath(QStringLiteral("DATA/") + name), face);
    WriteGif(program.filePath("DATA/6.DAT"), Solid({15, 32}, Qt::red));
    for (const char* marker : {"1/TYPEA.DAT", "3/TYPEC.DAT", "8/TYPEE.DAT"}) {
        WriteFile(program.path(), QStringLiteral("DATA/") + marker);
    }
    InitPaths(program.path());

    LauncherForm form;
    int titles = 0;
    form.SetScreenAction(kScreenTitle, [&] { ++titles; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Only items 1 and 3 are checked among the loaded faces; item 3 shows that a lower-case file
    // name is still found.
    EXPECT_EQ(form.ButtonPictures[1].size(), QSize(67, 32));
    EXPECT_EQ(form.ButtonPictures[3].size(), QSize(67, 32));  // "3.dat" in another case
    // Missing, or too small to click: nothing reported, and a drawn face stands in.
    EXPECT_EQ(form.ButtonPictures[4].size(), QSize(64, 28));
    EXPECT_EQ(form.ButtonPictures[6].size(), QSize(64, 28));
    // The index is the item number. TYPEA in folder 1 gives a gallery, TYPEC in 3 a show, and
    // TYPEE in 8 the starter. Item 2 has a face but no marker, so its type is 0.
    EXPECT_EQ(form.ItemType, (ItemTypes{0, kTypeGallery, 0, kTypeShow, 0, 0, 0, 0, kTypeStarter}));
    EXPECT_EQ(form.ClickSoundPath, program.path() + "/DATA/CLICK.WAV");
    EXPECT_EQ(form.CurrentScreen, kScreenTitle);
    EXPECT_EQ(titles, 1);
    for (const TTechPanel* page : form.Pages) {
        EXPECT_EQ(page->geometry(), QRect(0, 0, 600, 420));
    }

    form.hide();
    // Showing the form again must not run the title action a second time.
    form.show();  // shown again: no second start
    EXPECT_EQ(titles, 1);
}

// Both code 999 (kScreenQuit) and the window's close box ask the same single question. The form
// stays visible exactly when the answer is no.
TEST(MainForm, ClosingAsksTheQuitQuestionAndClosesOnlyOnYes) {
    struct Case {
        const char* way;
        bool answer;
    };
    const Case cases[] = {
        {"code 999", false}, {"code 999", true}, {"close box", false}, {"close box", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.way << ", answer " << c.answer);
        LauncherForm form;
        form.SetScreenAction(kScreenTitle, [] {});
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const AnsweredQuestions answers(c.answer);
        if (QString(c.way) == "code 999") {
            form.ShowScreen(kScreenQuit);
        } else {
            form.close();
        }
        EXPECT_EQ(answers.asked, QStringList{"終了しますか？"});
        EXPECT_EQ(form.isVisible(), !c.answer);
    }
}

// A button on the book page is tagged with kScreenBookNext and forwards its release to BtMouseUp.
// Timer 5 is started before each click. A right release neither stops it nor turns the page, while
// a left release stops it and runs the tag's action once.
TEST(MainForm, BtMouseUpStopsTheBlinkingAndPassesItsTagOnLeftReleaseOnly) {
    LauncherForm form;
    form.SetScreenAction(kScreenTitle, [] {});
    auto* button = new TTechPanel(form.Pages[TForm1::kPageBook]);
    button->setGeometry(10, 10, 40, 20);
    button->SetTag(kScreenBookNext);
    button->OnMouseUp = [&form](PlainPanel* sender, const MouseArgs& args) {
        form.BtMouseUp(sender, args);
    };
    int nextPages = 0;
    form.SetScreenAction(kScreenBookNext, [&] { ++nextPages; });
    // The book page must be shown for the button on it to receive the simulated clicks.
    form.ShowPage(TForm1::kPageBook);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    struct Case {
        Qt::MouseButton button;
        int pages;
        bool blinking;
    };
    const Case cases[] = {{Qt::RightButton, 0, true}, {Qt::LeftButton, 1, false}};
    for (const Case& c : cases) {
        nextPages = 0;
        form.T[5]->start(50);
        QTest::mouseClick(button, c.button, {}, QPoint(5, 5));
        EXPECT_EQ(nextPages, c.pages) << c.button;
        EXPECT_EQ(form.T[5]->isActive(), c.blinking) << c.button;
    }
}

// Watches the pages' show events: when the new page appears, the old one must still be up,
// so that the form's own background never shows in between.
class PageWatch : public QObject {
  public:
    // Keeps a reference to the form, which must outlive the watch.
    explicit PageWatch(const TForm1& form) : form_(form) {}
    // One entry per page shown, as "name: other visible pages", in the order the pages appeared.
    QStringList visibleWhenShown;

  protected:
    // Lists the other pages still visible when a watched page receives its Show event. It returns
    // false so that the event still reaches the page.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QStringList visible;
            for (const TTechPanel* page : form_.Pages) {
                if (page->isVisible() && page != watched) visible << page->objectName();
            }
            visibleWhenShown << watched->objectName() + ": " + visible.join(',');
        }
        return false;
    }

  private:
    const TForm1& form_;
};

// From the title page P0, the menu P1 must appear while P0 is still up, and the music page P6
// while P1 is. Afterwards only the music page remains visible.
TEST(MainForm, ShowPageShowsTheNewPageBeforeHidingTheOthers) {
    LauncherForm form;
    form.SetScreenAction(kScreenTitle, [] {});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ShowPage(TForm1::kPageTitle);
    PageWatch watch(form);
    for (TTechPanel* page : form.Pages)
        page->installEventFilter(&watch);

    form.ShowPage(TForm1::kPageMenu);
    form.ShowPage(TForm1::kPageMusic);
    EXPECT_EQ(watch.visibleWhenShown, (QStringList{"P1: P0", "P6: P1"}));
    for (int k = 0; k < TForm1::kPageCount; ++k)
        EXPECT_EQ(form.Pages[k]->isVisible(), k == TForm1::kPageMusic) << k;
}

// A point of the page that no visible child covers.
QPoint BarePoint(const TTechPanel& page) {
    // Scans an 8-pixel grid from (2, 2) and returns the first point with no child under it. If
    // every point is covered, it returns QPoint(0, 0).
    for (int y = 2; y < page.height(); y += 8) {
        for (int x = 2; x < page.width(); x += 8) {
            if (page.childAt(x, y) == nullptr) return {x, y};
        }
    }
    return {};
}

// Each page is filled with one colour and pressed at a bare point. It must not hide while pressed.
// The grabbed form must show the page's colour at that point, and the release must still fire the
// page's OnMouseUp once.
TEST(MainForm, APressHeldOnBarePageAreaKeepsThePageInSightAndItsClick) {
    LauncherForm form;
    form.SetScreenAction(kScreenTitle, [] {});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QColor pageColour(0x20, 0x60, 0xA0);
    for (int k = 0; k < TForm1::kPageCount; ++k) {
        SCOPED_TRACE(k);
        TTechPanel* page = form.Pages[k];
        QImage picture(kPageSize.width(), kPageSize.height(), QImage::Format_RGB32);
        picture.fill(pageColour);
        page->Picture().SetBitmap(picture);
        int releases = 0;
        page->OnMouseUp = [&](PlainPanel*, const MouseArgs&) { ++releases; };
        form.ShowPage(static_cast<TForm1::Page>(k));
        const QPoint at = BarePoint(*page);

        QTest::mousePress(page, Qt::LeftButton, {}, at);
        EXPECT_FALSE(page->IsHiddenWhilePressed());
        EXPECT_EQ(form.grab().toImage().pixelColor(page->mapTo(&form, at)), pageColour);
        QTest::mouseRelease(page, Qt::LeftButton, {}, at);
        EXPECT_EQ(releases, 1);
        // The handler captures this iteration's `releases` by reference, so it is removed before
        // that variable ends.
        page->OnMouseUp = nullptr;
    }
}

// A screen the form knows nothing of: a page and a code of its own, its menu and exit
// buttons, and a picture created after them that covers them both.
class ExtraScreen final : public Screen {
  public:
    // A code that no built-in screen uses, with its action installed by the constructor.
    static constexpr int kCode = 700;

    // Members are initialized in declaration order, so `page` exists before Button places the menu
    // and exit buttons on it. The cover is created last, so by creation order alone it would lie
    // over both buttons.
    explicit ExtraScreen(TForm1& form)
        : Screen(form),
          page(form.AddPage(QStringLiteral("Extra"))),
          menu(Button(kScreenMenu, {455, 384})),
          exit(Button(kScreenQuit, {525, 384})) {
        auto* cover = new TTechPanel(page);
        cover->setGeometry(0, 0, 600, 420);
        form_.SetScreenAction(kCode, [this] { form_.ShowPage(page); });
    }

    TTechPanel* page;
    TTechPanel* menu;
    TTechPanel* exit;

  private:
    // Makes a 60×30 button at `at` on the page, tagged with the screen code it leads to. The
    // button forwards its release to the form's BtMouseUp.
    TTechPanel* Button(int tag, QPoint at) {
        auto* button = new TTechPanel(page);
        button->SetTag(tag);
        button->setGeometry(QRect(at, QSize(60, 30)));
        button->OnMouseUp = [this](PlainPanel* sender, const MouseArgs& args) {
            form_.BtMouseUp(sender, args);
        };
        return button;
    }
};

// The reference is taken before ownership moves to the form through AdoptScreens. The added page
// must be set up like the built-in pages: named, hidden, without bevel, and covering 600×420. The
// click points (470, 400) and (540, 400) fall inside the buttons at (455, 384) and (525, 384),
// each 60×30. So childAt must find the buttons above the cover.
TEST(MainForm, AnAddedScreenShowsItsOwnPageWithTheWaysOutOfEveryPage) {
    LauncherForm form;
    auto screen = std::make_unique<ExtraScreen>(form);
    ExtraScreen& extra = *screen;
    std::vector<std::unique_ptr<Screen>> screens;
    screens.push_back(std::move(screen));
    form.AdoptScreens(std::move(screens));
    int menus = 0;
    form.SetScreenAction(kScreenTitle, [] {});
    form.SetScreenAction(kScreenMenu, [&] { ++menus; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(extra.page->objectName(), QStringLiteral("Extra"));
    EXPECT_EQ(extra.page->parentWidget(), &form);
    EXPECT_EQ(extra.page->BevelOuter(), TTechPanel::Bevel::None);
    EXPECT_FALSE(extra.page->DoVisibleChange());
    EXPECT_EQ(extra.page->geometry(), QRect(0, 0, 600, 420));
    EXPECT_TRUE(extra.page->isHidden());

    form.ShowScreen(ExtraScreen::kCode);
    EXPECT_EQ(form.CurrentScreen, ExtraScreen::kCode);
    for (const TTechPanel* page : form.Pages)
        EXPECT_EQ(page->isVisible(), page == extra.page) << page->objectName().toStdString();
    // The ways out lie above the cover, so a click there reaches them.
    EXPECT_EQ(extra.page->childAt(470, 400), extra.menu);
    EXPECT_EQ(extra.page->childAt(540, 400), extra.exit);
    QTest::mouseClick(extra.menu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(menus, 1);
    const AnsweredQuestions stay(false);
    QTest::mouseClick(extra.exit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(stay.asked, QStringList{"終了しますか？"});
    EXPECT_TRUE(form.isVisible());
}

TEST(Fonts, NamedGothicFontsFallBackToTheIpaFonts) {
    InstallFontSubstitutes();
    struct Case {
        QString family;
        QStringList acceptable;  // the named font where a desktop has it, else its stand-in
    };
    const Case cases[] = {
        {ProportionalGothic(), {ProportionalGothic(), "IPAPGothic"}},
        {FixedGothic(), {FixedGothic(), "IPAGothic"}},
    };
    for (const Case& c : cases) {
        const QString used = QFontInfo(GothicFont(c.family, 12)).family();
        EXPECT_TRUE(c.acceptable.contains(used))
            << c.family.toStdString() << " -> " << used.toStdString();
    }
    const LauncherForm form;
    EXPECT_EQ(form.font().family(), ProportionalGothic());
    EXPECT_EQ(form.font().pixelSize(), 12);
}

}  // namespace

}  // namespace miramu
