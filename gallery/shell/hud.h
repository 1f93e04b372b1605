// The stage's head-up display: lives, the gun's bullets, the score and the time units.
#pragma once

namespace tumbalo {

// reloadCorner, clamped to 1..4: the setting comes from outside and indexes tables.
int ReloadCorner();

void DrawLives();
void DrawBullets(int count);
// slot 1: the top right (x 181), slot 2: the top left (x 9).
void DrawScore(int slot);
// Gives an extra life when the score has passed the next threshold (one a call, five in
// a game), then draws the score with its label.
void UpdateScore();
void DrawTimeLeft();
// A stage's erase from the scene sheet over (x, y, w, h) may have cut into the head-up
// display: this redraws what it crossed, the top band (gun, time, score) or the bottom
// band (lives, gun). The time shows the value the countdown last drew.
void RedrawHudCrossedBy(int x, int y, int w, int h);

}  // namespace tumbalo
