// Back-to-back sounds on the real-time output, whatever the device's rate and buffer size:
// the device pulls its buffers at its own pace while the game, on its own ticks, asks for a
// 220 ms sound every 220 ms (as a held fast-forward does). Each sound must follow the one
// before without a gap, even when the game's tick comes 30 ms late, and sounds asked for
// 220 ms apart must start 220 ms apart in the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "realtime_device.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::RealTimeDevice;
using testing::WaveBuilder;

constexpr std::uint32_t kSoundRate = 22050;
constexpr std::uint32_t kSoundFrames = kSoundRate * 220 / 1000;  // 220 ms
constexpr std::uint64_t kRunMs = 3000;

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

// 16-bit mono at 22050 Hz: a 1 kHz tone starting at its peak (so that a sound's start shows
// in its first frame), or a steady level.
std::vector<std::uint8_t> Sound(std::uint32_t frames, std::int16_t level, bool tone) {
  std::vector<std::uint8_t> samples;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double v = tone ? level * std::cos(2 * std::numbers::pi * 1000.0 * i / kSoundRate) : level;
    WaveBuilder::Put16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
  }
  return WaveBuilder().Format(1, kSoundRate, 16).Data(samples).Build();
}

struct Device {
  std::uint32_t rate;
  std::size_t bufferFrames;
};

class BackToBack : public ::testing::TestWithParam<Device> {
 protected:
  // Runs game and device for kRunMs on the hand clock. Each millisecond the game runs its
  // tick (unless a late tick holds it up), then the device pulls every buffer due by then;
  // every `lateEvery`-th pull comes `pullLateMs` late.
  template <class Tick>
  std::vector<std::int16_t> Run(Tick tick, std::size_t lateEvery = 0, std::uint64_t pullLateMs = 0) {
    const Device device = GetParam();
    RealTimeDevice handheld(OutputFormat{device.rate, 1, device.bufferFrames});
    std::vector<std::int16_t> out;
    std::size_t pulls = 0;
    for (std::uint64_t ms = 0; ms < kRunMs; ++ms) {
      handheld.SetNowMs(ms);
      tick(ms);
      for (;;) {
        std::uint64_t due = pulls * device.bufferFrames * 1000 / device.rate;
        if (lateEvery != 0 && pulls % lateEvery == lateEvery - 1) due += pullLateMs;
        if (due > ms) break;
        const auto part = handheld.Pull(device.bufferFrames);
        out.insert(out.end(), part.begin(), part.end());
        ++pulls;
      }
    }
    PlaySoundW(nullptr, nullptr, 0);
    return out;
  }

  std::size_t Frames(double ms) const { return static_cast<std::size_t>(ms * GetParam().rate / 1000); }
};

double Power(const std::vector<double>& sums, std::size_t from, std::size_t to) {
  return (sums[to] - sums[from]) / static_cast<double>(to - from);
}

TEST_P(BackToBack, ARepeatedSoundPlaysWithoutAGapEvenWhenATickComesLate) {
  const auto sound = Sound(kSoundFrames, 12000, true);
  // Ticks every 20 ms; the sound asks again at the first tick after the last one ended. The
  // tick due at every fifth end (about once a second) comes 30 ms late.
  std::set<std::uint64_t> lateTicks;
  for (std::uint64_t end = 100 + 5 * 220; end < kRunMs; end += 5 * 220) lateTicks.insert(end);
  std::uint64_t heldUntil = 0;
  const auto out = Run([&](std::uint64_t ms) {
    if (lateTicks.count(ms) != 0) heldUntil = ms + 30;
    if (ms < 100 || ms < heldUntil || (ms % 20 != 0 && ms != heldUntil)) return;
    PlaySoundW(Memory(sound), nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP);
  });

  const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_NE(first, out.end());
  const auto start = static_cast<std::size_t>(first - out.begin()) - 1;  // the voice starts from silence
  const std::size_t end = out.size() - Frames(250);
  // No stretch of silence of 1 ms or more once the sound has begun.
  std::size_t quiet = 0;
  for (std::size_t i = start + 1; i < end; ++i) {
    quiet = std::abs(out[i]) < 64 ? quiet + 1 : 0;
    ASSERT_LT(quiet, Frames(1)) << "silence at " << i * 1000.0 / GetParam().rate << " ms";
  }
  // At each join (every 220 ms of output from the first start), the quietest 2 ms within
  // 3 ms of it against the 3-8 ms either side: no dip of more than 8 dB.
  std::vector<double> sums(out.size() + 1, 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) sums[i + 1] = sums[i] + static_cast<double>(out[i]) * out[i];
  int joins = 0;
  for (std::size_t k = 1;; ++k) {
    const std::size_t join = start + static_cast<std::size_t>(std::llround(k * 0.220 * GetParam().rate));
    if (join + Frames(8) > end) break;
    double quietest = 1e30;
    for (std::size_t from = join - Frames(3); from + Frames(2) <= join + Frames(3); ++from) {
      quietest = std::min(quietest, Power(sums, from, from + Frames(2)));
    }
    const double around = (Power(sums, join - Frames(8), join - Frames(3)) + Power(sums, join + Frames(3), join + Frames(8))) / 2;
    EXPECT_LE(10 * std::log10(around / std::max(quietest, 1.0)), 8.0) << "join " << k;
    ++joins;
  }
  EXPECT_GE(joins, 11);
}

TEST_P(BackToBack, SoundsAskedFor220MsApartStart220MsApartAndCutTheOneBefore) {
  // Sounds longer than their spacing, steady levels in turn, so that where each starts (and
  // cuts the one before) shows as a step. The device's pulls come 4 ms late now and then.
  const auto low = Sound(kSoundFrames * 3, 8000, false);
  const auto high = Sound(kSoundFrames * 3, 16000, false);
  const auto out = Run(
      [&](std::uint64_t ms) {
        if (ms < 100 || (ms - 100) % 220 != 0) return;
        PlaySoundW(Memory((ms - 100) / 220 % 2 == 0 ? low : high), nullptr, SND_MEMORY | SND_ASYNC);
      },
      3, 4);

  std::vector<std::size_t> starts;
  std::int16_t level = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (std::abs(out[i] - level) <= 1000) continue;
    // The first frame off the last level is the new sound's start, one frame after its first.
    starts.push_back(i - 1);
    level = level == 8000 ? 16000 : 8000;
    i += Frames(10);
  }
  ASSERT_GE(starts.size(), 12u);
  // From the second start on: the first sound is placed before the device's first pulls
  // have shown where it stands, so it may lie up to a few milliseconds off the rest.
  for (std::size_t k = 2; k < starts.size(); ++k) {
    const double apart = static_cast<double>(starts[k] - starts[k - 1]) * 1000 / GetParam().rate;
    // To the millisecond of the game's clock (which the device's pulls are timed by too).
    EXPECT_NEAR(apart, 220.0, 1.0) << "start " << k;
  }
}

std::string Name(const ::testing::TestParamInfo<Device>& info) {
  return std::to_string(info.param.rate) + "Hz_" + std::to_string(info.param.bufferFrames) + "frames";
}

INSTANTIATE_TEST_SUITE_P(Devices, BackToBack,
                         ::testing::Values(Device{22050, 256}, Device{22050, 512}, Device{22050, 1024},
                                           Device{44100, 256}, Device{44100, 512}, Device{44100, 1024},
                                           Device{48000, 256}, Device{48000, 512}, Device{48000, 1024}),
                         Name);

}  // namespace
}  // namespace handheld
