// Per-tick traces of the sequencer on small modules: what a channel and the song position
// look like after each tick, without mixing.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "shooter/shell/sound_engine.h"
#include "tracker/period_table.h"

namespace korvane::testing {

struct TickState {
  int order = 0;
  int row = 0;
  int period = 0;
  int pitch = 0;  // the period the frequency stands for (0: silent)
  int volume = 0;
  int mixVolume = 0;
  int position = 0;  // whole bytes
};

inline TickState Observe(const SoundEngine& engine, int channel) {
  const ModuleChannel& c = engine.channel(channel);
  TickState state;
  state.order = engine.sequencer().playedOrder;
  state.row = engine.sequencer().playedRow;
  state.period = c.period;
  state.pitch = c.frequency > 0.0f ? int(std::lround(double(tracker::kPeriodClock) / double(c.frequency))) : 0;
  state.volume = c.volume;
  state.mixVolume = c.mixVolume;
  state.position = c.position >> 10;
  return state;
}

inline std::vector<TickState> RunTicks(SoundEngine& engine, int ticks, int channel = 0) {
  std::vector<TickState> trace;
  for (int i = 0; i < ticks; ++i) {
    engine.StepSequencer();
    trace.push_back(Observe(engine, channel));
  }
  return trace;
}

}  // namespace korvane::testing
