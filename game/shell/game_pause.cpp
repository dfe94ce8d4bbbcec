#include "shell/game_pause.h"

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "engine/el_sound.h"
#include "rules/pause_mark.h"
#include "shell/main_loop.h"

namespace zorban {

void GamePause::Toggle() {
    if (!paused_ && scene != scenes::kGame) return;
    paused_ = !paused_;
    elSound::SetPaused(paused_);
    if (paused_) {
        DrawPauseMark();
        elDraw::Present();
    } else {
        // As after the window's return: the pause does not become one long step.
        elSystem::ResetClock();
    }
}

void GamePause::Reshow() const {
    if (paused_) elDraw::Present();
}

}  // namespace zorban
