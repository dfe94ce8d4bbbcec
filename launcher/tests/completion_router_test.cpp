// The completion router: its order and exact matching, when the form runs it (the
// player's notice and the watchdog), and the rows of the title and the menu.

#include "form/completion_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_test_support.h"

namespace miramu {

namespace {

// A row together with the file its getter reports.
struct RowFile {
    CompletionRow row;
    QString file;
};

// The rows that acted when the router was given `name`.
std::vector<CompletionRow> Acted(const std::vector<RowFile>& rows, const QString& name) {
    // A fresh router for every call, so no row set by an earlier case remains.
    CompletionRouter router;
    std::vector<CompletionRow> acted;
    for (const RowFile& entry : rows) {
        // Each getter returns its row's fixed file, and each action records its row. The list of
        // rows that acted outlives the router, since both are local to this function.
        router.Set(entry.row, {[file = entry.file] { return file; },
                               [&acted, row = entry.row] { acted.push_back(row); }});
    }
    const bool routed = router.Route(name);
    // Route reports true exactly when some row acted.
    EXPECT_EQ(routed, !acted.empty());
    return acted;
}

TEST(CompletionRouter, TheFirstRowNamingTheFileExactlyActsAlone) {
    using enum CompletionRow;
    const QString music = "/data/MENU/MBGM.WAV";
    struct Case {
        std::string name;
        std::vector<RowFile> rows;
        QString playing;
        std::vector<CompletionRow> acted;
    };
    // ShowSound is set first, yet MenuMusic acts. The router's order is therefore the order of the
    // rows, not the order in which they were set.
    const Case cases[] = {
        {"the earlier of two rows", {{ShowSound, music}, {MenuMusic, music}}, music, {MenuMusic}},
        {"a later row when the earlier name other files",
         {{TitleMusic, "/data/TITLE/TITLE.WAV"}, {BookLoop, music}},
         music,
         {BookLoop}},
        {"no row names the file", {{TitleMusic, "/data/TITLE/TITLE.WAV"}}, music, {}},
        {"letter case counts", {{MenuMusic, music}}, "/data/menu/mbgm.wav", {}},
        {"separators count", {{MenuMusic, music}}, "/data\\MENU\\MBGM.WAV", {}},
        {"an empty file never matches", {{GalleryMusic, ""}, {MenuMusic, ""}}, "", {}},
        {"an empty row is passed over",
         {{GalleryMusic, ""}, {MusicTrack, music}},
         music,
         {MusicTrack}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Acted(c.rows, c.playing), c.acted) << c.name;

    // All fourteen rows in their order: with rows 0 ... k-1 naming another file, row k acts.
    for (int k = 0; k < kCompletionRowCount; ++k) {
        std::vector<RowFile> rows;
        for (int row = 0; row < kCompletionRowCount; ++row)
            rows.push_back({CompletionRow(row), row < k ? QString("other") : music});
        EXPECT_EQ(Acted(rows, music), std::vector<CompletionRow>{CompletionRow(k)}) << k;
    }
}

class RouterOnTheForm : public ScreenTest {
  protected:
    RouterOnTheForm() { WriteText("TITLE/TITLE.DAT", "0,1\r\n"); }
};

// The logo's row (on to the menu) stands for every row here.
TEST_F(RouterOnTheForm, ActsOnlyWhileThePlayerIsStopped) {
    struct Case {
        std::string state;
        std::function<void(MediaPlayer&)> reach;
        bool acts;
    };
    const Case cases[] = {
        {"stopped at its end", [this](MediaPlayer&) { clock_->Advance(kLogoMs); }, true},
        {"stopped at its start", [](MediaPlayer& player) { player.Rewind(); }, true},
        {"playing", [](MediaPlayer&) {}, false},
        {"paused", [](MediaPlayer& player) { player.Pause(); }, false},
        {"closed", [](MediaPlayer& player) { player.Close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh form for each case, starting on the logo.
        TForm1& form = ShowForm();
        form.ShowScreen(kScreenLogo);
        c.reach(*form.MP);
        form.MPNotify();
        EXPECT_EQ(form.CurrentScreen, c.acts ? kScreenMenu : kScreenLogo);
    }
}

TEST(Watchdog, RepeatsTheRouterWhileThePlayerStandsStoppedAfterAPlay) {
    // A form of its own, with a virtual backend that knows only C.WAV, 1000 ms long.
    LauncherForm form(nullptr, [] {
        auto backend = std::make_unique<VirtualMediaBackend>();
        backend->AddFile("/data/C.WAV", 1000);
        return backend;
    }());
    int acted = 0;
    form.Router.Set(CompletionRow::ShowSound,
                    {[] { return QString("/data/C.WAV"); }, [&] { ++acted; }});
    form.MP->SetFileName("/data/C.WAV");
    form.MP->Open();

    struct Step {
        std::string what;
        std::function<void()> action;
        int acted;  // after a watchdog tick
    };
    // The count accumulates over the steps. A stopped player acts on every tick once it has been
    // played, while one that was only opened, or has been closed, does not.
    const Step steps[] = {
        {"opened, never played", [] {}, 0},
        {"playing", [&] { form.MP->Play(); }, 0},
        {"paused", [&] { form.MP->Pause(); }, 0},
        {"stopped, its notice lost", [&] { form.MP->Rewind(); }, 1},
        {"still stopped a second later", [] {}, 2},
        {"closed", [&] { form.MP->Close(); }, 2},
    };
    for (const Step& step : steps) {
        step.action();
        // RunTimer(0) stands for one watchdog tick.
        form.RunTimer(0);
        EXPECT_EQ(acted, step.acted) << step.what;
    }
}

// PlayFile keeps the name exactly as given. What follows at the file's end then depends on which
// row names that file.
TEST_F(RouterOnTheForm, MenuRows) {
    TForm1& form = ShowForm();
    form.ShowScreen(kScreenMenu);
    struct Case {
        std::string name;
        QString play;  // started with PlayFile, then played to its end
        std::int64_t length;
        QString after;  // what plays then; empty: nothing, the player stands stopped
    };
    const Case cases[] = {
        {"the menu music loops", Data("MENU/MBGM.WAV"), kMenuMusicMs, Data("MENU/MBGM.WAV")},
        {"a menu click leads back to the music", Data("MENU/MCLICK.WAV"), kMenuClickMs,
         Data("MENU/MBGM.WAV")},
        {"the exit click without anything to resume", form.ClickSoundPath, kExitClickMs, {}},
        {"a name spelt otherwise is not the menu music", Data("menu/mbgm.wav"), kMenuMusicMs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.PlayFile(c.play);
        EXPECT_EQ(form.MP->FileName(), c.play) << "kept as given";
        Advance(c.length);
        if (c.after.isEmpty()) {
            EXPECT_EQ(form.MP->Mode(), MediaMode::Stopped);
            EXPECT_EQ(form.MP->FileName(), c.play);
        } else {
            EXPECT_EQ(form.MP->Mode(), MediaMode::Playing);
            EXPECT_EQ(form.MP->FileName(), c.after);
            EXPECT_EQ(form.MP->Position(), 0);
        }
    }
    EXPECT_TRUE(errors_.messages.isEmpty());
}

}  // namespace

}  // namespace miramu
