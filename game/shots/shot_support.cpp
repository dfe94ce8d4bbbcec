/*
 * Helpers over the shared game state: a pose counter cycling 0 to 3, a strict square test around
 * the player, a hit that arms hitTimer at 4 and plays bombSnd only while hitTimer is not positive,
 * and double sin/cos directions.
 */
#include "shots/shot_support.h"

#include <cmath>

#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"

namespace zorban {

void AdvanceEnemyPose() {
    game.enemyAnimFrame += 1;
    if (game.enemyAnimFrame == 4) game.enemyAnimFrame = 0;
}

bool NearPlayer(float x, float y, float reach) {
    return game.playerX - reach < x && x < game.playerX + reach && game.playerY - reach < y &&
           y < game.playerY + reach;
}

void HitPlayerIfAlive() {
    if (game.hitTimer > 0.0f) return;
    game.hitTimer = 4.0f;
    elSound::Play(bombSnd, -1);
}

double DirectionX(float angle) {
    return std::sin(static_cast<double>(angle));
}
double DirectionY(float angle) {
    return std::cos(static_cast<double>(angle));
}

}  // namespace zorban
