#pragma once

#include <QString>

#include <array>
#include <functional>

namespace miramu {

// What happens when the media player's file ends: one fixed, ordered list of rows, each
// naming the file it answers to. The first row whose file equals the player's file name,
// as an exact string, acts; the others are not looked at. Each screen fills its own rows
// when it is built; a row not filled, or whose file is empty, never matches.
enum class CompletionRow : int {
    TitleMusic,    // the title's sound: on to the logo
    LogoMusic,     // the logo's sound: on to the menu
    MenuMusic,     // the menu music: again from the start
    GalleryMusic,  // the gallery's music: again from the start
    DrumRoll,      // the judging show's drum roll: again from the start
    FinaleSound1,  // the finale's chain of four sounds
    FinaleSound2,
    FinaleSound3,
    FinaleSound4,
    MenuClick,   // a menu button's click: the menu music from its beginning
    ExitClick,   // the exit button's click: what was playing before it, from its beginning
    BookLoop,    // the picture book's looping sound: again from the start
    MusicTrack,  // the music player's track at its end
    ShowSound,   // the timed show's sound: back to the menu
};
inline constexpr int kCompletionRowCount = static_cast<int>(CompletionRow::ShowSound) + 1;

struct CompletionRoute {
    // The file the row answers to, read each time the router runs, so that it follows the
    // screen's state (a row with a condition answers with an empty name while it is unmet).
    std::function<QString()> file;
    std::function<void()> action;
};

class CompletionRouter {
  public:
    void Set(CompletionRow row, CompletionRoute route);
    // Runs the first matching row; false when none matches.
    bool Route(const QString& fileName) const;

  private:
    std::array<CompletionRoute, kCompletionRowCount> rows_;
};

}  // namespace miramu
