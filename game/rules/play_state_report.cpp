/*
 * Turns the play state into text, one "name value" line per field, in a fixed order. Each shot and
 * spark table is reported only as its count of active slots. The menu globals from the scenes
 * follow the play fields. Report collects the lines in one string, which Text then moves out.
 */
#include "rules/play_state_report.h"

#include <cstdio>

#include "play/game_state.h"
#include "rules/scenes.h"

namespace zorban {

namespace {

class Report {
  public:
    // Every integer goes through int64_t, so unsigned fields such as the score never print
    // negative: 4200000000 stays 4200000000.
    void Int(const char* name, int64_t value) {
        Line("%s %lld\n", name, static_cast<long long>(value));
    }
    void Float(const char* name, float value) {
        // %.6g keeps six significant digits: the float 0.1 prints as 0.1, not as its longer double
        // expansion.
        Line("%s %.6g\n", name, static_cast<double>(value));
    }
    // A record counts only when active is exactly 1; N comes from the array type, for example 250
    // for shots2D.
    template <typename Record, size_t N>
    void ActiveCount(const char* name, const Record (&table)[N]) {
        int64_t count = 0;
        for (const Record& record : table)
            count += record.active == 1;
        Int(name, count);
    }
    // Callable only on an rvalue, so the text leaves by a move, as the last line of
    // PlayStateReport does.
    std::string Text() && { return std::move(text_); }

  private:
    template <typename... Args>
    void Line(const char* format, const char* name, Args... values) {
        // A line longer than 95 characters is cut there by snprintf and loses its line end.
        char line[96];
        std::snprintf(line, sizeof line, format, name, values...);
        text_ += line;
    }
    std::string text_;
};

}  // namespace

std::string PlayStateReport() {
    Report report;
    report.Int("stageNo", game.stageNo);
    report.Int("lastStageNo", game.lastStageNo);
    report.Int("gameMode", game.gameMode);
    report.Int("character", game.character);
    report.Int("score", game.score);
    report.Int("combo", game.combo);
    report.Int("maxCombo", game.maxCombo);
    report.Float("comboGauge", game.comboGauge);
    report.Int("comboEndPending", game.comboEndPending);
    report.Int("lives", game.lives);
    report.Int("bombs", game.bombs);
    report.Float("bombWait", game.bombWait);
    report.Int("laserStock", game.laserStock);
    report.Float("laserTime", game.laserTime);
    report.Int("enemyHp", game.enemyHp);
    report.Float("enemyX", game.enemyX);
    report.Float("enemyY", game.enemyY);
    report.Int("enemyVelX", game.enemyVelX);
    report.Int("enemyVelY", game.enemyVelY);
    report.Int("enemyAnimFrame", game.enemyAnimFrame);
    report.Float("playerX", game.playerX);
    report.Float("playerY", game.playerY);
    report.Int("playerAnimFrame", game.playerAnimFrame);
    report.Float("shotWait", game.shotWait);
    report.Float("hitTimer", game.hitTimer);
    report.Float("frameDelta", game.frameDelta);
    report.Float("stageTime", game.stageTime);
    report.Float("attackScriptWait", game.attackScriptWait);
    report.Float("moveScriptWait", game.moveScriptWait);
    report.Float("sideScroll", game.sideScroll);
    report.Float("centreScroll", game.centreScroll);
    report.ActiveCount("playerShotsActive", game.playerShots);
    report.ActiveCount("sparksActive", game.sparks);
    report.ActiveCount("shots2DActive", game.shots2D);
    report.ActiveCount("shots3DActive", game.shots3D);
    report.Int("cursorRow", cursorRow);
    report.Int("cursorLatch", cursorLatch);
    report.Int("acceptLatch", acceptLatch);
    report.Int("blinkPhase", blinkPhase);
    return std::move(report).Text();
}

}  // namespace zorban
