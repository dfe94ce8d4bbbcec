#pragma once

namespace zorban {

void UpdatePlayer();
void UpdateHitTimer();

}  // namespace zorban
