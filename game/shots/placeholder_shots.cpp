// Placeholder bodies so that the rules link before the enemy's scripts land; the shots'
// own files replace this file.
#include "rules/stage.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "shots/shot_patterns.h"

void RunAttackScript() {}
void RunMoveScript() { StageEndTest(); }
void SpawnShot2DPattern(int32_t) {}
