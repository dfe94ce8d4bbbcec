#pragma once

void UpdatePlayer();
void UpdateHitTimer();
