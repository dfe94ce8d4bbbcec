#pragma once

namespace zorban {

void UpdateLaser();

}  // namespace zorban
