// The fliers of world 2's sky: gulls and flying fish that cross from either side, some
// climbing or sinking slowly, and when struck burst, fall and splash into the sea.
// Stage 12 shoots them; stage 14 shoots them and catches the falling ones in its boat.
#pragma once

#include <cstdint>
#include <span>

namespace tumbalo {

struct Flier {
  // 0 free; 1-4 gull flying right; 5-8 struck gull; 11-14 gull flying left; 21-24 flying
  // fish flying right; 25-28 struck flying fish; 31-34 flying fish flying left; 99 free
  // after the next erase.
  std::int32_t state = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frameX = 0;
  std::int32_t frameY = 0;
  std::int32_t driftY = 0;  // pixels a step, or 0 for a level flight; kept from one play to the next
  std::int32_t speedX = 0;
  std::int32_t rising = 0;
  std::int32_t sinking = 0;
};

// Where a stage's fliers come in and how they drift.
struct FlierSpawnRule {
  int firstY;       // y = firstY + Random() % yChoices
  int yChoices;
  int climbFromY;   // a drifting flier at this y or lower down climbs, one higher up sinks
  int driftChoices; // driftY = 1 + Random() % driftChoices
  bool (*drawsFish)();  // draws the kind: true for a flying fish
};

// A struck flier falling: true when something caught it (it then leaves without a splash).
using FlierCatch = bool (*)(Flier& flier);

// Frees every slot (the drift is kept).
void ResetFliers(std::span<Flier> fliers);
// Fills the first free slot, if any.
void SpawnFlier(std::span<Flier> fliers, const FlierSpawnRule& rule);
// Restores the background under every live flier, frees the finished ones, and redraws the
// time, bullets and score where a flier crossed them.
void EraseFliers(std::span<Flier> fliers);
// Moves and draws every flier in slot order; `caught` (may be null) is asked about each
// falling body after its fall step.
void MoveFliers(std::span<Flier> fliers, FlierCatch caught);
void DrawFlier(const Flier& flier);
void DrawLiveFliers(std::span<const Flier> fliers);
// A shot at (x, y): a hole above the sea, a gull a hit (+50), a flying fish a miss.
void ShootFliers(std::span<Flier> fliers, int x, int y);

}  // namespace tumbalo
