/*
 * Converts notes to periods and sample rates through the player's own period table, so the results
 * follow whatever that table holds.
 */
#include "module_periods.h"

#include <stdexcept>

#include "tracker/period_table.h"

namespace toolkit::audio {

int PlayerPeriod(int index) { return tracker::PeriodAt(index); }

int LoadedPeriodIndex(int period) { return tracker::NoteFromPeriod(period); }

int NotePeriod(int note) {
  if (note < 0 || note >= 36) throw std::out_of_range("NotePeriod: note outside 0 .. 35");
  return PlayerPeriod(8 + 8 * note);
}

// Note 12 at finetune -3 reads index 8 + 96 - 3 = 101.
double PlaybackRate(int note, int finetune) {
  return double(tracker::kPeriodClock) / PlayerPeriod(8 + 8 * note + finetune);
}

}  // namespace toolkit::audio
