// Stage 12 (world 2): seagulls and flying fish cross the sky from either side, some
// climbing or sinking slowly. A gull shot is a hit (+50), a flying fish shot a miss;
// struck fliers burst, fall into the sea and splash. Passed with hits - misses >= the
// requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"
#include "gallery/stages/world_two_fliers.h"

namespace tumbalo::SeagullsStage {

using Flier = tumbalo::Flier;

inline constexpr int kFlierCount = 20;

extern std::array<Flier, kFlierCount> fliers;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::SeagullsStage
