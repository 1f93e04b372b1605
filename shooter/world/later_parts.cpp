// What is still to come of the world, each step doing nothing yet:
// - the craft: its set-up, control, weapons, collision and the super bomb (without them
//   the craft stays where the set-up left it and nothing collides);
// - scenery, particles and the stage backgrounds (without them the background is black);
// - the head-up display.
// A part that arrives deletes its stand-ins here and defines them in its own files.
#include "shooter/world/later_parts.h"

#include <algorithm>
#include <iterator>

#include "shooter/shell/back_buffer.h"

namespace korvane {

void StartNewGame(std::int32_t /*craft*/) {}
void SetUpCraft(std::int32_t /*craft*/) {}
void ControlPlayer() {}
void RefreshMissileCandidates() {}
void ClearFireForBomb() {}
void CheckCollisions() {}

void LoadSceneryPictures(std::int32_t /*stageIndex*/) {}
void SetUpScenery() {}
void MoveParticles() {}
void MoveScenery() {}
void RespawnParticles() {}
void ThinkScenery() {}

bool DrawBombFlash() { return false; }
void DrawBombRays() {}
// Until the backgrounds arrive, a black sky.
void DrawStageBackground() { std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), std::uint16_t{0}); }
void DrawParticles() {}
void DrawScenery() {}
void DrawHealthBar() {}
void DrawHud() {}
void DrawStageIntro() {}
void DrawStatusText() {}

}  // namespace korvane
