#include "shots/attack_script.h"

#include <cstdio>

#include "engine/el_draw.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/script_file.h"
#include "shots/shot_patterns.h"
#include "shots/shot_support.h"

namespace zorban {

namespace {

// Codes below 50 (and -1 past the end of the file) are 3D patterns, the rest 2D commands.
void DispatchAttackCommand(int32_t code) {
    if (code < 50)
        SpawnShot3DPattern(code);
    else
        SpawnShot2DPattern(code);
}

// At most one 3-byte record per frame; its delay is added to what is left of the wait, so
// the timeline keeps its pace whatever the frame rate.
void AttackScriptStep() {
    if (game.attackScriptFile == nullptr) return;
    game.attackScriptWait -= game.frameDelta;
    if (!(game.attackScriptWait < 0.0f)) return;
    DispatchAttackCommand(std::fgetc(game.attackScriptFile));
    DispatchAttackCommand(std::fgetc(game.attackScriptFile));
    game.attackScriptWait += DelaySeconds(std::fgetc(game.attackScriptFile));
    RestartScriptAtEnd(game.attackScriptFile, ".da1", "RunAttackScript");
}

// A shot at `depth` is drawn (100 - depth) / 5 px large, depth / 200 of the way from its
// point toward the playfield centre.
void DrawShot3D(const Shot3D& shot) {
    const float size = (100.0f - shot.depth) / 5.0f;
    const float toCentre = shot.depth * 0.6f;
    const float projX = toCentre + shot.x * (200.0f - shot.depth) / 200.0f;
    const float projY = toCentre + shot.y * (200.0f - shot.depth) / 200.0f;
    const int32_t side = Trunc(size);
    const int32_t cellTop = 20 * shot.kind;
    DrawStretched(Trunc(projX - size / 2.0f) + 40, Trunc(projY - size / 2.0f), spriteSheetObj, 60,
                  cellTop, 80, cellTop + 20, side, side);
}

// A shot below depth 0 is removed, but it is still tested and drawn in that frame.
void StepShot3D(Shot3D& shot) {
    shot.x += static_cast<float>(shot.velX) * game.frameDelta;
    shot.y += static_cast<float>(shot.velY) * game.frameDelta;
    shot.depth -= static_cast<float>(shot.approachSpeed) * game.frameDelta;
    if (shot.depth < 10.0f) {
        if (shot.depth < 0.0f) shot.active = 0;
        if (NearPlayer(shot.x, shot.y, 10.0f)) HitPlayerIfAlive();
    }
    DrawShot3D(shot);
}

}  // namespace

void RunAttackScript() {
    AttackScriptStep();
    for (Shot3D& shot : game.shots3D)
        if (shot.active == 1) StepShot3D(shot);
}

// The display layer has no keyed scaled blit to the back buffer (hwStretch is 0), so the
// sprite is scaled into the scratch surface `Buffer` and copied from there with the colour
// key and the clip rectangle: nothing lands outside the back buffer.
void DrawStretched(int32_t destX, int32_t destY, int32_t slot, int32_t srcLeft, int32_t srcTop,
                   int32_t srcRight, int32_t srcBottom, int32_t width, int32_t height) {
    elDraw::StretchIntoBuffer(slot, srcLeft, srcTop, srcRight, srcBottom, width, height);
    elDraw::DrawObject(destX, destY, elDraw::kBufferSlot, 0, 0, width, height);
}

}  // namespace zorban
