// Stage 43 (world 5): forty-nine apples hang in the tree's crown and a catcher with a
// basket walks to and fro at its foot, now and then hopping or fidgeting. A shot apple
// (+30) falls; one that drops into the basket scores +40 more and counts as loaded. No
// shot is a miss. The stage ends early once every apple has gone. Passed with
// loadedCount >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::AppleCatchStage {

struct Apple {
  std::int32_t state = 0;  // AppleState
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t sourceWidth = 0;
  std::int32_t sourceHeight = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
};

struct Catcher {
  std::int32_t state = 0;  // CatcherState
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t walkedLeft = 0;  // the direction to walk on after a hop or a fidget
};

inline constexpr int kSlots = 50;
inline constexpr int kApples = 49;
inline constexpr int kShotPoints = 30;
inline constexpr int kCatchPoints = 40;

enum AppleState : std::int32_t { kFree = 0, kHanging = 1, kFalling = 2, kGone = 99 };
// 3 to 5 are the hop (up, up, down), 6 to 9 the fidget.
enum CatcherState : std::int32_t {
  kWalkingRight = 1,
  kWalkingLeft = 2,
  kHopStart = 3,
  kHopEnd = 5,
  kFidgetStart = 6,
  kFidgetEnd = 9
};

extern std::array<Apple, kSlots> apples;
extern Catcher catcher;
// 50 at set-up, one less for every apple that has gone.
extern std::int32_t applesLeft;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void PlaceApples();
bool TestCatch(const Apple& apple);
void MoveApples();
void DrawCatcher();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::AppleCatchStage
