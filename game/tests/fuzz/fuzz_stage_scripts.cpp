// Any bytes as a stage's attack and move scripts: the shots, the enemy and the scripts'
// reopening stay inside their tables, and the arithmetic of every pattern stays defined
// however the commands are combined, frame after frame.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/random.h"
#include "base/run_options.h"
#include "engine/el_draw.h"
#include "platform/system.h"
#include "play/game_state.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"

namespace zorban {

namespace {

std::filesystem::path workFolder;

void RemoveWorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(workFolder, ignored);
}

// Once per process: a headless engine, and a working folder for the stage's scripts.
void PrepareOnce() {
    if (!workFolder.empty()) return;
    Options().headless = true;
    platform::InitPlatform(true);
    elDraw::Screen(320, 240);
    workFolder = std::filesystem::temp_directory_path() /
                 ("zorban-fuzz-scripts-" + std::to_string(getpid()));
    std::filesystem::create_directories(workFolder / "data");
    std::filesystem::current_path(workFolder);
    std::atexit(RemoveWorkFolder);
}

void WriteFile(const char* name, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void CheckInvariants() {
    const bool cursorsInside = game.shot2DCursor >= 0 && game.shot2DCursor < kShot2DCount &&
                               game.shot3DCursor >= 0 && game.shot3DCursor < kShot3DCount;
    const bool enemyInside = game.enemyX >= 30 && game.enemyX <= 210 && game.enemyY >= 30 &&
                             game.enemyY <= 210 && game.enemyAnimFrame >= 0 &&
                             game.enemyAnimFrame < 4;
    if (!cursorsInside || !enemyInside) std::abort();
    for (const Shot2D& shot : game.shots2D)
        if (shot.kind < 0 || shot.kind > 4) std::abort();
    for (const Shot3D& shot : game.shots3D)
        if (shot.kind < 0 || shot.kind > 4) std::abort();
}

}  // namespace

}  // namespace zorban

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorban;
    PrepareOnce();
    // The first byte splits the rest between the attack script and the move script.
    const size_t rest = size == 0 ? 0 : size - 1;
    const size_t split = size == 0 ? 0 : std::min<size_t>(data[0], rest);
    WriteFile("data/stage0.da1", data + (size == 0 ? 0 : 1), split);
    WriteFile("data/stage0.da2", data + (size == 0 ? 0 : 1) + split, rest - split);

    game = GameState{};
    game.enemyHp = 1;
    game.enemyX = 120;
    game.enemyY = 50;
    game.playerX = 120;
    game.playerY = 200;
    game.attackScriptFile = std::fopen("./data/stage0.da1", "rb");
    game.moveScriptFile = std::fopen("./data/stage0.da2", "rb");
    SeedRandom(static_cast<uint32_t>(size));
    for (int frame = 0; frame < 400; ++frame) {
        game.frameDelta = (frame % 3 == 0) ? 0.1f : 0.005f;  // both ends of the step's clamp
        game.stageTime += game.frameDelta;
        game.hitTimer = 0;  // every frame may hit again
        RunAttackScript();
        RunMoveScript();
        CheckInvariants();
    }
    for (std::FILE* file : {game.attackScriptFile, game.moveScriptFile})
        if (file != nullptr) std::fclose(file);
    game.attackScriptFile = game.moveScriptFile = nullptr;
    return 0;
}
