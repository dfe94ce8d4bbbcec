#pragma once

void UpdateLaser();
