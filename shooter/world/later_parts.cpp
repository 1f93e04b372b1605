// What is still to come of the world, each step doing nothing yet:
// - scenery, particles and the stage backgrounds (without them the background is black);
// - the head-up display.
// A part that arrives deletes its stand-ins here and defines them in its own files.
#include "shooter/world/later_parts.h"

#include <algorithm>
#include <iterator>

#include "shooter/shell/back_buffer.h"

namespace korvane {

void LoadSceneryPictures(std::int32_t /*stageIndex*/) {}
void SetUpScenery() {}
void MoveParticles() {}
void MoveScenery() {}
void RespawnParticles() {}
void ThinkScenery() {}

// Until the backgrounds arrive, a black sky.
void DrawStageBackground() { std::fill(std::begin(gBackBuffer), std::end(gBackBuffer), std::uint16_t{0}); }
void DrawParticles() {}
void DrawScenery() {}
void DrawHealthBar() {}
void DrawHud() {}
void DrawStageIntro() {}
void DrawStatusText() {}

}  // namespace korvane
