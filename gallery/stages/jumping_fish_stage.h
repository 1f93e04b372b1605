// Stage 11 (world 2): fish leap out of the sea in arcs and fall back with a splash. The
// small blue fish is the target (+50, a hit); the blue puffer and the green fish are
// misses when shot. Passed with hits - misses >= the requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::JumpingFishStage {

struct Fish {
  std::int32_t kind = 0;  // 0 green fish, 1 small blue fish (scores), 2 blue puffer
  // 0 free; 1-7 blue fish in flight; 8-10 struck blue fish; 11-17 other kinds in flight;
  // 18-20 struck other kinds; 30 landing splash; 99 free after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 0;
  std::int32_t speedX = 0;
  std::int32_t speedY = 0;
  std::int32_t lowTurnY = 0;   // first turn rising, last turn falling
  std::int32_t highTurnY = 0;  // second turn
  std::int32_t peakY = 0;      // where it stops rising
  std::int32_t splashFrame = 0;  // 0 to 4; 4: the splash is over
  std::int32_t splashX = 0;
  std::int32_t movesRight = 0;  // 1: moves right, drawn mirrored
};

inline constexpr int kFishCount = 20;
inline constexpr int kPoints = 50;

enum Kind : std::int32_t { kGreen = 0, kBlue = 1, kPuffer = 2 };
enum State : std::int32_t {
  kFree = 0,
  kBlueLeaping = 1,
  kBlueStruck = 8,
  kOtherLeaping = 11,
  kOtherStruck = 18,
  kLanding = 30,
  kToFree = 99,
};

// The fish table; a slot's kind is kept from one play to the next.
extern std::array<Fish, kFishCount> fish;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::JumpingFishStage
