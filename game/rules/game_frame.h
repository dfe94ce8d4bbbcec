#pragma once

namespace zorban {

// One frame of play (scene 1).
void GameFrame();

}  // namespace zorban
