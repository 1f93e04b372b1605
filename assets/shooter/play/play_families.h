// The families of play pictures, each written by its own file.
#pragma once

#include "play_art.h"

namespace korvane_play {

void MakeCommonPictures(const Output& out);   // explosions, enemy fire, items, sparks, caption
void MakeCraftPictures(const Output& out);    // the three craft and their shots
void MakeEnemySheets(const Output& out);      // fighters, drones, carriers and rammers
void MakeMidBossSheets(const Output& out);    // the mid-bosses
void MakeBossSheets(const Output& out);       // the stage bosses and the capital ship
void MakeStageBackgrounds(const Output& out);
void MakeScenery(const Output& out);

}  // namespace korvane_play
