// A sound cut off while it plays eases out over a moment instead of stepping to silence,
// whether a new sound on the voice cuts it, a stop ends it or its wave output is reset; the
// cut still comes when it is asked for (on the voice, a fixed latency later, as its sounds
// start).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "realtime_device.h"
#include "stream_fixture.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::RealTimeDevice;
using testing::StreamClient;
using testing::WaveBuilder;

constexpr OutputFormat kMono8000{8000, 1};
constexpr std::int16_t kLoud = 30000;
constexpr std::size_t kBefore = 40;  // frames heard before the cut

// 16-bit mono samples at 8000 Hz, all at `level`.
std::vector<std::uint8_t> Level(std::size_t frames, std::int16_t level) {
  std::vector<std::uint8_t> samples;
  for (std::size_t i = 0; i < frames; ++i) WaveBuilder::Put16(samples, static_cast<std::uint16_t>(level));
  return samples;
}

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

enum class Cut { NewSound, Stop, Reset };

TEST(CutRamp, ASoundCutWhilePlayingFallsToSilenceWithinTwoMillisecondsAndWithoutAStep) {
  const auto loud = WaveBuilder().Format(1, 8000, 16).Data(Level(800, kLoud)).Build();
  const auto quiet = WaveBuilder().Format(1, 8000, 16).Data(Level(800, 0)).Build();
  for (Cut cut : {Cut::NewSound, Cut::Stop, Cut::Reset}) {
    SCOPED_TRACE("cut " + std::to_string(static_cast<int>(cut)));
    RealTimeDevice handheld(kMono8000);
    StreamClient stream(1, 0);
    if (cut == Cut::Reset) {
      stream.SetSamples(0, Level(800, kLoud));
      ASSERT_EQ(stream.Open(StreamClient::Format(8000, 1, 16)), MMSYSERR_NOERROR);
      stream.Write(0);
    } else {
      ASSERT_TRUE(PlaySoundW(Memory(loud), nullptr, SND_MEMORY | SND_ASYNC));
      handheld.Pull(RealTimeDevice::LatencyFrames(8000));
    }
    std::vector<std::int16_t> out = handheld.Pull(kBefore);
    ASSERT_EQ(out.back(), kLoud);
    switch (cut) {
      case Cut::NewSound: PlaySoundW(Memory(quiet), nullptr, SND_MEMORY | SND_ASYNC); break;
      case Cut::Stop: PlaySoundW(nullptr, nullptr, 0); break;
      case Cut::Reset: waveOutReset(stream.handle()); break;
    }
    if (cut != Cut::Reset) {
      for (std::int16_t v : handheld.Pull(RealTimeDevice::LatencyFrames(8000))) ASSERT_EQ(v, kLoud) << "cut early";
    }
    const std::vector<std::int16_t> after = handheld.Pull(40);
    out.insert(out.end(), after.begin(), after.end());
    int largestStep = 0;
    for (std::size_t i = kBefore; i < out.size(); ++i) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    EXPECT_LE(largestStep, kLoud / 8) << "the cut steps down";
    EXPECT_GT(out[kBefore], kLoud * 7 / 8) << "the sound eases out from where it was";
    for (std::size_t i = kBefore + 16; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "still heard 2 ms after the cut";
    if (cut == Cut::Reset) waveOutClose(stream.handle());
  }
}

TEST(CutRamp, ASoundCutBeforeItIsHeardLeavesNothingAndAResetStreamStartsFresh) {
  RealTimeDevice handheld(kMono8000);
  const auto loud = WaveBuilder().Format(1, 8000, 16).Data(Level(800, kLoud)).Build();
  // Started and cut before the output asked for a frame: not a moment of it is heard.
  PlaySoundW(Memory(loud), nullptr, SND_MEMORY | SND_ASYNC);
  PlaySoundW(nullptr, nullptr, 0);
  for (std::int16_t v : handheld.Pull(RealTimeDevice::LatencyFrames(8000) + 20)) ASSERT_EQ(v, 0);
  // A stream reset twice eases out once, and what is written after plays from silence.
  StreamClient stream(2, 0);
  stream.SetSamples(0, Level(800, kLoud));
  stream.SetSamples(1, Level(8, -kLoud));
  ASSERT_EQ(stream.Open(StreamClient::Format(8000, 1, 16)), MMSYSERR_NOERROR);
  stream.Write(0);
  handheld.Pull(20);
  waveOutReset(stream.handle());
  waveOutReset(stream.handle());
  const auto eased = handheld.Pull(20);
  EXPECT_GT(eased[0], kLoud * 7 / 8);
  EXPECT_EQ(eased[19], 0);
  stream.Write(1);
  const auto fresh = handheld.Pull(4);
  EXPECT_EQ(fresh[0], 0) << "from silence";
  EXPECT_EQ(fresh[1], -kLoud);
  waveOutReset(stream.handle());
  waveOutClose(stream.handle());
}

}  // namespace
}  // namespace handheld
