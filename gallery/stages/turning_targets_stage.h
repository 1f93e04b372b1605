// Stage 1 (world 1): forty-five targets stand edge-on on five shelves; at each spawn tick
// a group turns face-up, at the next every face-up one turns back. A face-up target shot
// explodes and is gone for good (+50). Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::TurningTargetsStage {

struct Target {
  std::int32_t state = 0;  // 0 gone, 1 edge-on, 2 face-up, 3 to 6 exploding, 7 explosion over
  std::int32_t x = 0;      // left edge of the edge-on picture (the others start 10 px left)
  std::int32_t y = 0;      // top of the target
  std::int32_t pictureX = 0;
  std::int32_t pictureY = 0;
  std::int32_t width = 0;  // 3 edge-on, 23 face-up
  std::int32_t drawn = 0;  // the current state's picture is on the screen
};

inline constexpr int kTargetCount = 45;
inline constexpr int kPerShelf = 9;
inline constexpr int kPoints = 50;

enum State : std::int32_t { kGone = 0, kEdgeOn = 1, kFaceUp = 2, kExplodingFirst = 3, kExplodingLast = 6, kExploded = 7 };

// The stage's state. turnPhase and the explosion counters are kept from one play of the
// stage to the next.
extern std::array<Target, kTargetCount> targets;
extern std::int32_t remaining;
extern std::int32_t turnPhase;
extern std::array<std::int32_t, 4> explosionCounters;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void TurnUp(int remainingTargets);
void TurnDown();
void Step(int remainingTargets);
int HitTest(int x, int y, int remainingTargets);
void DrawTargets();
void DrawRulesCard();
void ShowResult();
int RemainingCount();
// The spawn tick: TurnUp with the launch sound and TurnDown, alternately.
void SpawnTick();
// The size of the group that TurnUp turns face-up.
int GroupSize(int remainingTargets);

extern const StageModule kModule;

}  // namespace tumbalo::TurningTargetsStage
