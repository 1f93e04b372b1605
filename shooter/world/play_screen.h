// The screen of play: on its first frame it loads the stage of the game's progress and
// starts its music; every tick it runs the world's passes in one fixed order, draws the
// frame and follows the end of the stage.
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

void PlayScreen();

// Frees the screen's pictures, then loads the stage's background (and its view), the
// common pictures, the scenery pictures and the enemy sheets its script spawns, and sets
// up the scenery.
void LoadStage(std::int32_t stageIndex);

// The tick, step by step, in its order.
using PlayStep = void (*)();
inline constexpr int kPlayStepCount = 11;
extern std::array<PlayStep, kPlayStepCount> gPlaySteps;

void MoveWorld();
void ThinkWorld();
// At most one life a tick, while the craft has a life left.
bool ExtraLifeDue();
void GrantExtraLife();
void RenderPlayFrame();
void AdvanceFrameCounter();

}  // namespace korvane
