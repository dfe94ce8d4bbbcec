/*
 * Maps scene numbers 1 to 5 onto a fixed table of handlers at index number - 1; other numbers do
 * nothing.
 */
#include "shell/scene_table.h"

#include "rules/game_frame.h"
#include "rules/scenes.h"

namespace zorban {

void RunScene(int32_t number) {
    static void (*const handlers[])() = {GameFrame, TitleScene, CharacterSelectScene, ResultScene,
                                         ModeSelectScene};
    if (number >= 1 && number <= 5) handlers[number - 1]();
}

}  // namespace zorban
