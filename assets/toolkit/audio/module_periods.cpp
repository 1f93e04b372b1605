#include "module_periods.h"

#include <array>
#include <stdexcept>

#include "shooter/shell/period_table.h"

namespace toolkit::audio {

int PlayerPeriod(int index) { return korvane::PeriodAt(index); }

int LoadedPeriodIndex(int period) { return korvane::NoteFromPeriod(period); }

int NotePeriod(int note) {
  if (note < 0 || note >= 36) throw std::out_of_range("NotePeriod: note outside 0 .. 35");
  static const std::array<int, 36> periods = [] {
    std::array<int, 36> p{};
    for (int n = 0; n < 36; ++n) {
      const int index = 8 + 8 * n;
      int period = PlayerPeriod(index);
      while (LoadedPeriodIndex(period) < index) --period;
      p[std::size_t(n)] = period;
    }
    return p;
  }();
  return periods[std::size_t(note)];
}

double PlaybackRate(int note, int finetune) {
  return double(korvane::kPeriodClock) / PlayerPeriod(8 + 8 * note + finetune);
}

}  // namespace toolkit::audio
