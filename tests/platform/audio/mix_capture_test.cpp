// A headless run records what a device would play (--sound-file): the voice and the wave
// outputs mixed at the times the virtual clock gave them, cut sounds eased out, and the run
// itself the same as without the recording.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>

#include "core/audio/wave_image.h"
#include "handheld/mmsystem.h"
#include "stream_fixture.h"
#include "support/headless_device.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::StreamClient;
using testing::WaveBuilder;

constexpr std::uint32_t kRate = 22050;  // the recording's

std::vector<std::uint8_t> Level(std::size_t frames, std::int16_t level) {
  std::vector<std::uint8_t> samples;
  for (std::size_t i = 0; i < frames; ++i) WaveBuilder::Put16(samples, static_cast<std::uint16_t>(level));
  return samples;
}

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

// The recording's samples, mono.
std::vector<std::int16_t> ReadRecording(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto image = ParseWaveImage(bytes);
  EXPECT_TRUE(image.has_value());
  if (!image) return {};
  EXPECT_EQ(image->format.rate, kRate);
  EXPECT_EQ(image->format.channels, 1);
  EXPECT_EQ(image->format.bits, 16);
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < image->frames; ++i) {
    samples.push_back(static_cast<std::int16_t>(ReadFrame(image->samples + 2 * i, image->format).left));
  }
  return samples;
}

std::size_t At(std::uint64_t ms) { return static_cast<std::size_t>(ms * kRate / 1000); }

TEST(MixCapture, RecordsTheVoiceAndTheWaveOutputsAtTheirVirtualTimes) {
  testing::TempDir folder;
  const auto file = folder.path() / "mix.wav";
  // Sounds at 11025 Hz, so the recording resamples them.
  const auto first = WaveBuilder().Format(1, 11025, 16).Data(Level(11025 / 5, 12000)).Build();  // 200 ms
  const auto second = WaveBuilder().Format(1, 11025, 16).Data(Level(11025 / 20, -8000)).Build();  // 50 ms
  std::vector<std::string> log;
  {
    Options options;
    options.soundFile = file.string();
    testing::HeadlessDevice handheld(options);
    handheld.backend().Advance(100);
    PlaySoundW(Memory(first), nullptr, SND_MEMORY | SND_ASYNC);
    handheld.backend().Advance(50);
    PlaySoundW(Memory(second), nullptr, SND_MEMORY | SND_ASYNC);  // cuts the first at 150 ms
    handheld.backend().Advance(150);
    // A wave output from 300 ms: two buffers back to back, and a third written by the
    // callback as the first completes.
    StreamClient stream(3, 0);
    stream.SetSamples(0, Level(441, 5000));   // 20 ms at 22050 Hz
    stream.SetSamples(1, Level(441, -5000));
    stream.SetSamples(2, Level(441, 3000));
    stream.OnDone([&](WAVEHDR* done) {
      if (done->dwUser == 0) stream.Write(2);
    });
    ASSERT_EQ(stream.Open(StreamClient::Format(22050, 1, 16)), MMSYSERR_NOERROR);
    stream.Write(0);
    stream.Write(1);
    handheld.backend().Advance(100);
    waveOutClose(stream.handle());
    log = handheld.device().log().Details("sound");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"play memory " + std::to_string(first.size()) + " bytes",
                                           "cut memory " + std::to_string(first.size()) + " bytes",
                                           "play memory " + std::to_string(second.size()) + " bytes",
                                           "waveout open 22050 Hz 16-bit mono", "waveout close"}));
  const std::vector<std::int16_t> mix = ReadRecording(file);
  ASSERT_GE(mix.size(), At(400));
  const struct {
    std::uint64_t fromMs, toMs;
    int level;
  } spans[] = {{0, 100, 0},       {101, 150, 12000}, {152, 200, -8000}, {201, 300, 0},
               {300, 320, 5000},  {321, 340, -5000}, {341, 360, 3000},  {361, 400, 0}};
  for (const auto& span : spans) {
    SCOPED_TRACE(std::to_string(span.fromMs) + " to " + std::to_string(span.toMs) + " ms");
    // Inside the span, a frame from each end, where the sounds interpolate.
    for (std::size_t i = At(span.fromMs) + 2; i + 2 < At(span.toMs); ++i) ASSERT_EQ(mix[i], span.level) << "frame " << i;
  }
  // The cut at 150 ms: the first sound eases out while the second comes in, no step larger
  // than the second sound's own start.
  int largestStep = 0;
  for (std::size_t i = At(150) - 4; i < At(152); ++i) largestStep = std::max(largestStep, std::abs(mix[i + 1] - mix[i]));
  EXPECT_LE(largestStep, 8000 + 12000 / 8);
  EXPECT_GT(mix[At(150) + 2], 12000 / 2 - 8000) << "the first sound is still easing out just after the cut";
}

TEST(MixCapture, AnUnwritableFileIsToldAndTheRunGoesOn) {
  testing::TempDir folder;
  Options options;
  options.soundFile = (folder.path() / "no such folder" / "mix.wav").string();
  testing::HeadlessDevice handheld(options);
  const auto tone = testing::ToneImage(8000, 20);
  EXPECT_TRUE(PlaySoundW(Memory(tone), nullptr, SND_MEMORY | SND_ASYNC));
  handheld.backend().Advance(50);
}

}  // namespace
}  // namespace handheld
