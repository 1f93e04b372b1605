// A test pilot for headless play: it holds fire, steers toward items, then the stage boss,
// then the nearest enemy, and dodges what it sees coming by trying each of the nine moves
// a few ticks ahead. With no way through, it drops a super bomb if it has one. It stands
// in for a player who has learnt a stage: it sees every shot, but only as it flies now.
#pragma once

#include <cstdint>

namespace korvane::testing {

struct PilotChoice {
  std::int32_t dx = 0, dy = 0;  // -1, 0 or 1 on each axis
  bool bomb = false;
};

// The pilot's choice for this tick, from the world as it stands.
PilotChoice ChoosePilotMove();

// Sets the input flags for one tick of play from the pilot's choice, fire held.
void FlyPilot();

}  // namespace korvane::testing
