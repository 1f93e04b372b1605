// Stage 72 (world 8): octopi and jellyfish rise from the sea bed, slowing as they climb,
// and sink back; puffers cross from a side. Octopi are the targets (+50); jellyfish and
// puffers must be spared (a shot one is a miss). Passed with hits - misses >= the
// requirement.
#pragma once

#include <array>
#include <cstdint>

#include "gallery/shell/stage_module.h"

namespace tumbalo::OctopusStage {

struct Creature {
  std::int32_t state = 0;  // State
  std::int32_t kind = 0;   // 1 octopus, 2 jellyfish, 3 puffer
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t counter = 0;    // the rising phase (0 to 3), or flashes and frames
  std::int32_t direction = 0;  // a puffer's: 1 swimming right (drawn mirrored)
};

inline constexpr int kSlots = 30;
inline constexpr int kPoints = 50;

enum Kind : std::int32_t { kOctopusKind = 1, kJellyfishKind = 2, kPufferKind = 3 };
enum State : std::int32_t {
  kFree = 0,
  kRising = 1,
  kSinking = 2,
  kBursting = 3,
  kJellyfishStruck = 4,
  kPufferStruck = 5,
  kCrossing = 10,
  kErase = 99
};

extern std::array<Creature, kSlots> creatures;

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Reset();
void Spawn();
void Step();
void DrawCreature(const Creature& c);
void HitTest(int x, int y);
void DrawRulesCard();
void ShowResult();

extern const StageModule kModule;

}  // namespace tumbalo::OctopusStage
