// Stage 3 (world 1): thirteen posts, one in the centre and twelve round the border. Every
// spawn tick the picture changes: the centre alone shows a target (mostly a round one,
// now and then a crossed one), or the twelve border posts all do, six of them crossed.
// A round target shot is a hit (+50); a crossed one shot is a miss and flies up broken.
// Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::CrossTargetsStage {

struct Post {
  std::int32_t state = 0;
  std::int32_t drawn = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t pictureX = 0;
  std::int32_t pictureY = 0;
};

inline constexpr int kPostCount = 13;  // 0 the centre, 1 to 12 the border clockwise from the top left
inline constexpr int kPoints = 50;

enum State : std::int32_t {
  kEmpty = 0,
  kRound = 1,
  kCrossed = 2,
  kExplodingFirst = 3,
  kExplodingLast = 6,
  kExploded = 7,
  kFlying = 10,  // a shot crossed target rising
  kFlown = 11,
};

extern std::array<Post, kPostCount> posts;
extern std::int32_t spawnPhase;  // 0: the next spawn shows the centre, 1: the border
// Kept from one play of the stage to the next.
extern std::array<std::int32_t, 4> explosionCounters;
extern std::int32_t flightCounter;
extern std::int32_t riseOffset;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawTargets();
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::CrossTargetsStage
