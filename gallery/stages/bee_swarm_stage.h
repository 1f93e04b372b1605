// Stage 42 (world 5): a hive hangs in the tree. Shooting it (+200) bursts it and lets out
// a swarm of fifty bees that jitter where they appeared; each bee shot scores +30 and falls.
// No shot is a miss. The stage ends early once all bees but one have fallen. Passed with
// hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::BeeSwarmStage {

struct Hive {
  std::int32_t state = 0;  // HiveState
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
};

struct Bee {
  std::int32_t state = 0;  // BeeState
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t alternate = 0;  // which wing frame the next draw shows
};

inline constexpr int kSlots = 50;
inline constexpr int kBeePoints = 30;
inline constexpr int kHivePoints = 200;

enum HiveState : std::int32_t { kNoHive = 0, kHanging = 1, kBursting = 4, kHiveErase = 99 };
enum BeeState : std::int32_t {
  kFree = 0,
  kResting = 1,
  kMovedUp = 2,
  kMovedDown = 3,
  kMovedRight = 4,
  kMovedLeft = 5,
  kStruck = 10,
  kFalling = 11,
  kStruckDone = 88,
  kFallen = 99
};

extern Hive hive;
extern std::array<Bee, kSlots> bees;
// 50 at set-up, one less for every bee whose fall has ended.
extern std::int32_t beesLeft;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void PlaceHive();
void ReleaseBees();
void DrawHive();
void DrawBee(Bee& bee);
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::BeeSwarmStage
