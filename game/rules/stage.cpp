#include "rules/stage.h"

#include <cstdint>
#include <cstdio>

#include "base/data_file.h"
#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/script_file.h"

namespace zorban {

namespace {

constexpr const char* kHitPointFile = "./data/bshp.dat";
constexpr int32_t kMaxLaserStock = 15;

// Set when a game ends, cleared when a stage starts. Mended: a stage that cannot start (no
// "bshp.dat", no script) ends the game as a game over does, once; nothing later in that frame
// may end it again or carry on play.
bool gameEnded = false;

void ReportUnopenedFile(const std::string& name) {
    elSystem::Error("StartStage", name + " が開けません");
}

// Byte `stageNo` of the hit-point file, read one byte at a time so that a byte past the
// end reads as -1, times 500. False when the file cannot be opened.
bool ReadEnemyHp() {
    std::FILE* file = OpenDataFile(kHitPointFile, "rb");
    if (file == nullptr) return false;
    for (int32_t i = 0; i <= game.stageNo; ++i)
        game.enemyHp = 500 * std::fgetc(file);
    std::fclose(file);
    return true;
}

}  // namespace

void NewGame() {
    game.stageNo = 0;
    game.comboEndPending = 0;
    game.gameMode = 0;
    game.comboGauge = 0;
    game.score = 0;
    game.lives = 3;
    game.laserStock = 1;
    game.combo = 0;
    for (PlayerShot& shot : game.playerShots)
        shot.active = 0;
    for (Spark& spark : game.sparks)
        spark.active = 0;
    game.maxCombo = 0;
}

void StartStage() {
    game.hitTimer = 0;
    game.enemyX = 120;
    game.enemyY = 50;
    game.enemyAnimFrame = 0;
    game.enemyVelX = 0;
    game.enemyVelY = 0;
    if (!ReadEnemyHp()) {
        ReportUnopenedFile(kHitPointFile);
        EndGame();
        return;
    }
    game.bombWait = 0;
    if (game.gameMode == modes::kKids) game.enemyHp /= 2;
    game.lives += 2;
    game.playerX = 120;
    game.playerY = 200;
    game.shotWait = 0;
    game.playerAnimFrame = 0;
    game.bombs = 2;
    for (Shot3D& shot : game.shots3D)
        shot.active = 0;
    for (Shot2D& shot : game.shots2D)
        shot.active = 0;
    game.attackScriptWait = 3.0f;
    game.stageTime = 0;
    game.shot3DCursor = 0;
    game.shot2DCursor = 0;
    game.playerShotCursor = 0;
    elDraw::SwapObject(StageFileName(game.stageNo, ".bmp"), stagePictureObj);
    game.sparkCursor = 0;
    game.sideScroll = 0;
    game.centreScroll = 0;
    game.laserStock = game.laserStock + 2 > kMaxLaserStock ? kMaxLaserStock : game.laserStock + 2;
    game.laserTime = 0;
    if (!OpenStageScripts()) {
        EndGame();
        return;
    }
    game.moveScriptWait = 3.0f;
    elSound::Stop(musicSnd, -1);
    elSound::Loop(musicSnd, -1);
    gameEnded = false;
}

void StageEndTest() {
    if (gameEnded || game.enemyHp >= 0) return;
    CloseStageScripts();
    if (game.stageNo != game.lastStageNo) {
        ++game.stageNo;
        StartStage();
        return;
    }
    // Mended: the all-clear bonus saturates; near the top a wrapping sum would have left the
    // player a few million points for clearing the game, and no frame clamps the score before
    // the result.
    AddToScore(6000000ull * static_cast<uint32_t>(game.laserStock) +
               3000000ull * static_cast<uint32_t>(game.lives));
    game.maxCombo +=
        300u * static_cast<uint32_t>(game.lives) + 600u * static_cast<uint32_t>(game.laserStock);
    EndGame();
}

bool GameEnded() {
    return gameEnded;
}

void EndGame() {
    gameEnded = true;
    CloseStageScripts();
    elSound::Stop(musicSnd, -1);
    elSound::Loop(loopSnd, -1);
    scene = scenes::kResult;
}

}  // namespace zorban
