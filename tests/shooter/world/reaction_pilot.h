// A pilot with a person's limits, for measuring how hard the stages are to play: it has
// no shield, sees only what is on the screen, sees it late (240 ms, four ticks, unless it
// is made slower), and expects everything to fly straight on as it last saw it move. It
// holds fire, makes for items, lines up with the boss or the nearest enemy ahead, and
// steers clear of what it sees coming; with no way out and a bomb left, it drops the bomb.
// It knows nothing of the game's rules beyond that: a missile that bursts is a missile to
// it until the cloud is there to be seen.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace korvane::testing {

class ReactionPilot {
 public:
  // Four ticks of 60 ms.
  static constexpr int kUsualDelayTicks = 4;

  // A pilot that acts on what it saw `delayTicks` ticks (of 60 ms) before.
  explicit ReactionPilot(int delayTicks = kUsualDelayTicks) : delayTicks_(delayTicks < 0 ? 0 : delayTicks) {}

  // Forgets what it has seen (a new stage).
  void Reset() { sights_.clear(); }
  // Once a tick before the tick runs: looks at the screen, then sets the input flags.
  void Fly();

  // One object as the pilot saw it on one tick.
  struct Seen {
    const void* identity;  // only compared, never followed
    std::int32_t kind, group, age;
    std::int32_t x, y, z, width, height, depth;
    std::int32_t vx, vy, vz;  // its last step as seen, or its own velocity when new
    bool item, boss;
  };

 private:
  int delayTicks_;
  std::deque<std::vector<Seen>> sights_;  // the newest last
  std::vector<Seen> spare_;               // the last sight let go, its room kept
};

}  // namespace korvane::testing
