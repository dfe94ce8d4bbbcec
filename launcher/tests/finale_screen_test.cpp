// The gallery's finale: the chain of its four sounds, the shuffle, the reel from the entry
// before the chosen one to the chosen one, the confetti, and the way back; and a data set
// whose choice or sounds are wrong.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <set>

#include "controls/image.h"
#include "screen_test_support.h"
#include "screens/gallery/finale_confetti.h"
#include "screens/gallery/finale_reel.h"
#include "screens/gallery/gallery_item.h"

namespace miramu {

namespace {

constexpr std::int64_t kHushMs = 1000;
constexpr std::int64_t kShuffleMs = 3000;
constexpr std::int64_t kFanfareMs = 2000;
constexpr std::int64_t kCelebrationMs = 5000;
constexpr std::int64_t kGalleryMusicMs = 20000;

const QColor kBackground(0x30, 0x40, 0x50);
constexpr QPoint kWindowAt(184, 96);
// Inside the window: the P picture's and the T picture's areas, and a black margin.
constexpr QPoint kInP(9, 7);
constexpr QPoint kInPFar(224, 168);
constexpr QPoint kInT(9, 178);
constexpr QPoint kInTFar(224, 241);
constexpr QPoint kMargin(8, 7);

QRgb PColour(int e) {
    return QColor::fromHsv(e * 45, 255, 220).rgb();
}
QRgb TColour(int e) {
    return QColor::fromHsv(e * 45, 110, 255).rgb();
}
const QRgb kBlack = qRgb(0, 0, 0);

// Entries 1 ... entries, each shown (its pictures kept) except `unshown`, larger than the
// window's extents so that the extents cut them.
GalleryState Gallery(const QString& folder, int entries, int chosen, int unshown = 0) {
    GalleryState gallery;
    gallery.folder = folder;
    gallery.E = entries;
    gallery.current = entries;
    gallery.chosenEntry = chosen;
    gallery.keptP.resize(static_cast<std::size_t>(entries) + 1);
    gallery.keptT.resize(static_cast<std::size_t>(entries) + 1);
    for (int e = 1; e <= entries; ++e) {
        if (e == unshown) continue;
        gallery.keptP[e] = Solid({231, 227}, PColour(e)).convertToFormat(QImage::Format_RGB32);
        gallery.keptT[e] = Solid({231, 317}, TColour(e)).convertToFormat(QImage::Format_RGB32);
    }
    return gallery;
}

// What a window shows at its four probe points and its margin: entry e's colours, or
// black for 0.
void ExpectWindowShows(const QImage& image, QPoint windowAt, int e) {
    const QRgb p = e ? PColour(e) : kBlack;
    const QRgb t = e ? TColour(e) : kBlack;
    EXPECT_EQ(image.pixel(windowAt + kInP), p);
    EXPECT_EQ(image.pixel(windowAt + kInPFar), p);
    EXPECT_EQ(image.pixel(windowAt + kInT), t);
    EXPECT_EQ(image.pixel(windowAt + kInTFar), t);
    EXPECT_EQ(image.pixel(windowAt + kMargin), kBlack);
}

TEST(ReelTest, RollsFromTheEntryBeforeTheChosenOneToIt) {
    struct Case {
        const char* what;
        int entries;
        int chosen;
        int unshown;
        int first;  // entry in the first frame; 0: black
        int last;
    };
    const Case cases[] = {
        {"the first of five, across the wrap", 5, 1, 0, 5, 1},
        {"the third", 5, 3, 0, 2, 3},
        {"the only entry", 1, 1, 0, 1, 1},
        {"from an entry never shown", 5, 3, 2, 0, 3},
        {"a choice beyond the entries", 4, 9, 0, 0, 0},
        {"a choice of 0", 4, 0, 0, 0, 0},
        {"no entries", 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage strip = ReelStrip(Gallery("", c.entries, c.chosen, c.unshown), c.chosen);
        const QImage first = ReelFrame(strip, kReelFrames - 1);
        const QImage last = ReelFrame(strip, 0);
        ASSERT_EQ(first.size(), kReelWindowSize);
        ExpectWindowShows(first, {0, 0}, c.first);
        ExpectWindowShows(last, {0, 0}, c.last);
    }
}

// The shuffle draws entry after entry into the same window: a smaller picture shows black
// around it, not what the entry before left there.
TEST(ReelTest, ASmallerPictureLeavesNoRemainsOfTheEntryBefore) {
    GalleryState gallery = Gallery("", 2, 1);
    gallery.keptP[2] = Solid({20, 20}, PColour(2)).convertToFormat(QImage::Format_RGB32);
    gallery.keptT[2] = Solid({20, 20}, TColour(2)).convertToFormat(QImage::Format_RGB32);
    QImage window(kReelWindowSize, QImage::Format_RGB32);
    window.fill(Qt::black);
    DrawEntryWindow(window, {0, 0}, gallery, 1);
    DrawEntryWindow(window, {0, 0}, gallery, 2);
    EXPECT_EQ(window.pixel(kInP), PColour(2));
    EXPECT_EQ(window.pixel(kInT), TColour(2));
    EXPECT_EQ(window.pixel(kInPFar), kBlack);
    EXPECT_EQ(window.pixel(kInTFar), kBlack);
}

class FinaleTest : public ScreenTest {
  protected:
    static constexpr const char* kSounds[] = {"CP1.WAV", "CP2.WAV", "CP3.WAV", "CP4.WAV"};

    // The gallery as the gallery screen leaves it, at its last entry, and the finale opened.
    LauncherForm& OpenFinale(int entries, int chosen, const QString& missingSound = {}) {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WritePicture("1/CPBase.Dat", Solid({600, 420}, kBackground));
        for (const int face : {1, 2, 3, 6})
            WritePicture(QStringLiteral("%1.DAT").arg(face), Solid({60, 30}, Qt::darkGreen));
        LauncherForm& form = ShowForm();
        const std::int64_t lengths[] = {kHushMs, kShuffleMs, kFanfareMs, kCelebrationMs};
        for (int k = 0; k < 4; ++k) {
            if (missingSound != kSounds[k]) clock_->AddFile(Data("1/") + kSounds[k], lengths[k]);
        }
        clock_->AddFile(Data("1/ABGM.WAV"), kGalleryMusicMs);
        form.Gallery().state = Gallery(Data("1/"), entries, chosen);
        form.Gallery().state.showEntry = [this](int e) { shownEntries_ << e; };
        // As a button would: a failing step shows its box instead of escaping.
        RunGuarded([&] { form.ShowScreen(kScreenFinale); });
        return form;
    }

    const QImage& RectPicture() { return Panel("ILLCPRect")->Picture().Image(); }
    bool ButtonsEnabled() {
        const bool on = Panel("ILLCPBt1")->isEnabled();
        EXPECT_EQ(Panel("ILLCPBtMenu")->isEnabled(), on);
        EXPECT_EQ(Panel("ILLCPExit")->isEnabled(), on);
        EXPECT_FALSE(Panel("ILLCPBt2")->isEnabled());
        return on;
    }
    void ExpectPlaying(const char* sound) {
        EXPECT_EQ(form_->MP->FileName(), Data("1/") + sound);
        EXPECT_EQ(form_->MP->Mode(), MediaMode::Playing);
    }

    QList<int> shownEntries_;
};

TEST_F(FinaleTest, ThePageAndItsControls) {
    LauncherForm& form = OpenFinale(5, 1);
    EXPECT_TRUE(Page(TForm1::kPageFinale)->isVisible());
    EXPECT_FALSE(Page(TForm1::kPageGallery)->isVisible());
    struct Case {
        const char* name;
        QRect geometry;
        int tag;
    };
    const Case cases[] = {
        {"ILLCPRect", {0, 0, 600, 377}, 0},     {"ILLCPView", {184, 96, 233, 250}, 0},
        {"ILLCPBt1", {259, 384, 60, 30}, 200},  {"ILLCPBt2", {386, 384, 60, 30}, 0},
        {"ILLCPBtMenu", {455, 384, 60, 30}, 5}, {"ILLCPExit", {525, 384, 60, 30}, 999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Panel(c.name)->geometry(), c.geometry) << c.name;
        EXPECT_EQ(Panel(c.name)->Tag(), c.tag) << c.name;
    }
    EXPECT_TRUE(Panel("ILLCPRect")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(Panel("ILLCPRect")->isVisible());
    EXPECT_FALSE(Panel("ILLCPView")->isVisible());
    const auto* count = form.findChild<QLabel*>(QStringLiteral("ILLCPCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral(" 6/ 6"));
    EXPECT_EQ(count->geometry(), QRect(318, 391, 65, 19));
    EXPECT_EQ(PixelOf(Page(TForm1::kPageFinale), {5, 5}), kBackground.rgb());
    EXPECT_EQ(form.Gallery().ImgKami->Picture().Image(), ConfettiMask());
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(FinaleTest, TheChainRollsTheReelThenCelebratesAndOnlyThenLetsTheUserLeave) {
    LauncherForm& form = OpenFinale(5, 3);
    ExpectPlaying("CP1.WAV");
    EXPECT_FALSE(ButtonsEnabled());

    Advance(kHushMs);
    ExpectPlaying("CP2.WAV");
    EXPECT_TRUE(Panel("ILLCPView")->isVisible());
    EXPECT_TRUE(form.T[8]->isActive());
    EXPECT_EQ(form.T[8]->interval(), 50);
    const QImage& view = Panel("ILLCPView")->Picture().Image();
    ExpectWindowShows(view, {0, 0}, 0);
    // Each tick shows a random entry, its P picture above its T picture.
    std::set<int> shuffled;
    for (int tick = 0; tick < 40; ++tick) {
        form.RunTimer(8);
        int e = 1;
        while (e <= 5 && PColour(e) != view.pixel(kInP))
            ++e;
        ASSERT_LE(e, 5) << "tick " << tick;
        ExpectWindowShows(view, {0, 0}, e);
        shuffled.insert(e);
    }
    EXPECT_GT(shuffled.size(), 2u);
    EXPECT_FALSE(ButtonsEnabled());

    Advance(kShuffleMs);  // the reel rolls inside this step
    EXPECT_FALSE(form.T[8]->isActive());
    EXPECT_FALSE(Panel("ILLCPView")->isVisible());
    EXPECT_TRUE(Panel("ILLCPRect")->isVisible());
    ExpectWindowShows(RectPicture(), kWindowAt, 3);
    EXPECT_EQ(RectPicture().pixel(5, 5), kBackground.rgb());
    EXPECT_TRUE(form.T[7]->isActive());
    EXPECT_EQ(form.T[7]->interval(), 100);
    form.T[7]->stop();  // the test ticks it
    ExpectPlaying("CP3.WAV");
    EXPECT_FALSE(ButtonsEnabled());

    // Confetti: every pixel is the background, the window, or a piece's colour.
    form.RunTimer(7);
    std::set<QRgb> allowed{kBackground.rgb(), PColour(3), TColour(3), kBlack};
    for (int k = 1; k <= kConfettiColours; ++k)
        allowed.insert(ConfettiColour(k));
    int pieces = 0;
    const QImage confetti = RectPicture();
    ASSERT_EQ(confetti.size(), QSize(600, 420));
    for (int y = 0; y < confetti.height(); ++y) {
        for (int x = 0; x < confetti.width(); ++x) {
            const QRgb pixel = confetti.pixel(x, y);
            ASSERT_TRUE(allowed.count(pixel)) << x << ", " << y;
            if (pixel != kBackground.rgb() && !QRect(kWindowAt, kReelWindowSize).contains(x, y))
                ++pieces;
        }
    }
    EXPECT_GT(pieces, 100);

    Advance(kFanfareMs);
    ExpectPlaying("CP4.WAV");
    EXPECT_TRUE(ButtonsEnabled());
    Advance(kCelebrationMs);
    ExpectPlaying("CP4.WAV");
    EXPECT_EQ(form.MP->Position(), 0);

    Click(Panel("ILLCPBt1"));
    EXPECT_EQ(form.CurrentScreen, kScreenFinaleBack);
    EXPECT_TRUE(Page(TForm1::kPageGallery)->isVisible());
    EXPECT_FALSE(Page(TForm1::kPageFinale)->isVisible());
    EXPECT_FALSE(form.T[7]->isActive());
    EXPECT_EQ(shownEntries_, QList<int>{5});
    EXPECT_EQ(form.MP->FileName(), Data("1/ABGM.WAV"));
    EXPECT_TRUE(errors_.messages.isEmpty());

    // A second visit: the final picture's panel stays, showing the background afresh.
    form.ShowScreen(kScreenFinale);
    EXPECT_TRUE(Panel("ILLCPRect")->isVisible());
    EXPECT_EQ(RectPicture().pixel(kWindowAt + kInP), kBackground.rgb());
    EXPECT_FALSE(Panel("ILLCPView")->isVisible());
    EXPECT_FALSE(ButtonsEnabled());
    ExpectPlaying("CP1.WAV");
}

TEST_F(FinaleTest, AWrongChoiceOrAMissingSoundNeverStrandsTheUser) {
    struct Case {
        const char* what;
        int entries;
        int chosen;
        const char* missing;
        std::int64_t untilStuck;  // from the start of the chain
        int window;               // what the reel ended on; -1: no reel
    };
    const Case cases[] = {
        {"a choice beyond the entries", 4, 9, "", kHushMs + kShuffleMs + kFanfareMs, 0},
        {"no entries", 0, 1, "", kHushMs + kShuffleMs + kFanfareMs, 0},
        {"no hush", 4, 2, "CP1.WAV", 0, -1},
        {"no shuffle, and a choice beyond", 4, 9, "CP2.WAV", kHushMs, -1},
        {"no fanfare", 4, 2, "CP3.WAV", kHushMs + kShuffleMs, 2},
        {"no celebration", 4, 2, "CP4.WAV", kHushMs + kShuffleMs + kFanfareMs, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors_.messages.clear();
        LauncherForm& form = OpenFinale(c.entries, c.chosen, c.missing);
        for (std::int64_t ms = 0; ms < c.untilStuck; ms += 500)
            Advance(500);
        Advance(3000);  // the watchdog's ticks, should anything be left to route
        EXPECT_TRUE(ButtonsEnabled());
        EXPECT_EQ(errors_.messages.size(), QString(c.missing).isEmpty() ? 0 : 1)
            << errors_.messages.join('\n').toStdString();
        if (c.window >= 0)
            ExpectWindowShows(form.Gallery().ImgBuf->Picture().Image(), {0, 0}, c.window);
        Click(Panel("ILLCPBt1"));
        EXPECT_EQ(form.CurrentScreen, kScreenFinaleBack);
        form_.reset();
    }
}

}  // namespace

}  // namespace miramu
