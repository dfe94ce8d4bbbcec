#pragma once

// One frame of play (scene 1).
void GameFrame();
