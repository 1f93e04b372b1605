// What the module writer accepts: modules that the shooter's player loads as written
// and plays the way common trackers and players do. Where that player has rules of its
// own (it forgets vibrato settings at each note, restarts a note when a cell carries an
// instrument, lets the last of several jumps in a row win, ignores panning, ...), the
// writer refuses the cells that would sound different, with a message that says where.
#pragma once

#include <stdexcept>
#include <vector>

#include "module.h"

namespace toolkit::audio {

class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ModuleError for a layout the player cannot load (channel count, sample sizes
// and loops, order list) or a cell it would play differently.
void CheckModule(const Module& module);

// One pass through the song as the player sequences it, from the first row until it
// comes back to a row already played.
struct PlaybackSummary {
  int rows = 0;
  int ticks = 0;
  double seconds = 0.0;  // at 2.5 / tempo seconds a tick
  int loopPosition = 0;  // where the song continues after its last row
  int loopRow = 0;
  std::vector<int> positions;  // order positions played, in the order first reached
};

// Follows jumps, breaks, speed and tempo changes and the state of every channel, and
// throws ModuleError where the players would part ways on this path, or where the song
// does not come round to its loop point at the speed and tempo it first had there.
PlaybackSummary FollowSong(const Module& module);

}  // namespace toolkit::audio
