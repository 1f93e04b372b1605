#include "module_periods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace toolkit::audio {

namespace {

constexpr int kPeriodCount = 296;
constexpr double kClock = 3579545.25;

// Entries where the player's table keeps the classic trackers' period instead of the
// rounded formula.
struct Override {
  int index;
  int period;
};
constexpr Override kOverrides[] = {
    {24, 762},  {40, 678},  {48, 640},  {49, 636},  {56, 604},  {64, 570},
    {72, 538},  {80, 508},  {136, 339}, {144, 320}, {152, 302}, {160, 285},
    {168, 269}, {192, 226}, {209, 200}, {216, 190}, {276, 123},
};

const std::array<int, kPeriodCount>& Table() {
  static const std::array<int, kPeriodCount> table = [] {
    std::array<int, kPeriodCount> t{};
    for (int i = 0; i < kPeriodCount; ++i) t[i] = int(std::lround(856.0 * std::exp2(-(i - 8) / 96.0)));
    for (const Override& o : kOverrides) t[o.index] = o.period;
    return t;
  }();
  return table;
}

}  // namespace

int PlayerPeriod(int index) { return Table()[std::size_t(std::clamp(index, 0, kPeriodCount - 1))]; }

int LoadedPeriodIndex(int period) {
  if (period <= 0) return -1;
  return std::max(0, int((std::log(856.0) - std::log(double(period))) / std::log(1.007246412224) + 8.5));
}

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

double PlaybackRate(int note, int finetune) { return kClock / PlayerPeriod(8 + 8 * note + finetune); }

}  // namespace toolkit::audio
