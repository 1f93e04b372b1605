// Fast forward held: the play tick asks for its sound every tick with SND_NOSTOP, so each
// turn of the sound starts on the first tick after the last one ended. Held, the turns must
// make one continuous drone: a turn that fades in and out, or one that ends between two
// ticks or between two device buffers, leaves a dip at every join, five times a second,
// and the drone flutters.
//
// A dip is measured as the quietest 2 ms (RMS over a window sliding within 3 ms of the join)
// against the neighbouring level (RMS over the 5 ms on either side beyond that); 2 ms is
// short enough to see a fade, long enough that the tone's own zero crossings do not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/cut_tail.h"
#include "core/audio/output_clock.h"
#include "core/audio/voice.h"
#include "core/audio/voice_timeline.h"
#include "core/audio/wave_image.h"
#include "handheld/resource_table.h"
#include "support/headless_device.h"
#include "support/program_run.h"

namespace conduo {
extern const handheld::ResourceTable kResources;
}  // namespace conduo

namespace conduo::testing {
namespace {

constexpr int kFastForwardSound = 233;
constexpr double kDeepestDipDb = -12.0;
// Silence give or take one step of a waveform at a zero crossing (as every shipped sound's
// first and last sample).
constexpr int kNearSilence = 600;

struct Mix {
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;

  std::size_t Frames(double ms) const { return static_cast<std::size_t>(ms * rate / 1000); }
  double Rms(std::size_t from, std::size_t to) const {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, to - from)));
  }
  // The dip at `join` in dB (0 or above: none).
  double DipDb(std::size_t join) const {
    const std::size_t window = Frames(2), near = Frames(3), far = Frames(8);
    const double before = Rms(join - far, join - near), after = Rms(join + near, join + far);
    const double around = std::sqrt((before * before + after * after) / 2);
    double quietest = around;
    for (std::size_t c = join - near; c <= join + near; ++c) {
      quietest = std::min(quietest, Rms(c - window / 2, c + window / 2));
    }
    return 20 * std::log10(std::max(quietest, 1.0) / std::max(around, 1.0));
  }
  // The longest run of silent frames in [from, to).
  std::size_t LongestSilence(std::size_t from, std::size_t to) const {
    std::size_t longest = 0, run = 0;
    for (std::size_t i = from; i < to; ++i) {
      run = samples[i] == 0 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest;
  }
};

// Every turn after the first starts at a join: none dips deeper than allowed, and the held
// sound is never silent, not even for a millisecond.
void ExpectContinuous(const Mix& mix, const std::vector<std::size_t>& turnStarts, std::size_t heldEnd) {
  for (std::size_t i = 1; i < turnStarts.size(); ++i) {
    EXPECT_GE(mix.DipDb(turnStarts[i]), kDeepestDipDb) << "the join at frame " << turnStarts[i];
  }
  EXPECT_LT(mix.LongestSilence(turnStarts.front() + 2, heldEnd), mix.Frames(1)) << "silence between turns";
}

Mix ReadRecording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Mix mix;
  const auto image = handheld::ParseWaveImage(bytes);
  if (!image || image->format.channels != 1 || image->format.bits != 16) return mix;
  mix.rate = image->format.rate;
  for (std::size_t i = 0; i < image->frames; ++i) {
    mix.samples.push_back(static_cast<std::int16_t>(handheld::ReadFrame(image->samples + 2 * i, image->format).left));
  }
  return mix;
}

// The first oil-field level (as the program-run tests reach it), fast forward held from
// 20 s to 23 s: the countdown runs out and the flow crawls through the source the while.
constexpr std::string_view kHeldThreeSeconds =
    "5000 tap 100 223\n"
    "8000 tap 120 150\n"
    "9000 tap 60 220\n"
    "10000 tap 120 150\n"
    "20000 down 215 280\n"
    "23000 up 215 280\n";
constexpr std::int64_t kRunStart = 1000000;  // the log's clock when a run starts
constexpr std::int64_t kReleasedMs = 23000;

TEST(FastForwardSound, HeldInAHeadlessRecordingItIsOneDroneThatStartsAndEndsAtSilence) {
  handheld::testing::TempDir folder;
  const std::string sound = (folder.path() / "sound.wav").string();
  const auto run = handheld::testing::RunProgram(std::string(CONDUO_PROGRAM) + " --sound-file " + sound,
                                                 handheld::testing::ProgramRunFolders(folder.path()), kHeldThreeSeconds,
                                                 24000);
  ASSERT_EQ(run.status, 0) << run.output;
  const Mix mix = ReadRecording(sound);
  ASSERT_EQ(mix.rate, 22050u);
  std::vector<std::size_t> turns;
  for (const std::string& line : run.log) {
    std::istringstream in(line);
    std::int64_t ms = 0;
    std::string kind, detail;
    in >> ms >> kind;
    std::getline(in >> std::ws, detail);
    if (kind == "sound" && detail == "play resource " + std::to_string(kFastForwardSound)) {
      turns.push_back(mix.Frames(double(ms - kRunStart)));
    }
  }
  ASSERT_GE(turns.size(), 12u) << "turn after turn for three seconds";
  ASSERT_LT(turns.back(), mix.Frames(kReleasedMs));
  // Released, the last turn plays to its end and the recording falls silent.
  const std::size_t quiet = mix.Frames(5);
  std::size_t end = turns.back();
  while (end + quiet <= mix.samples.size() && mix.LongestSilence(end, end + quiet) < quiet) end += quiet;
  ASSERT_LE(end + quiet, mix.samples.size()) << "silent after the release";
  while (mix.samples[end - 1] == 0) --end;
  ExpectContinuous(mix, turns, end);

  // No click at the press or after the release: the sound leaves silence and comes back to
  // it a waveform's step away from zero, at a crossing.
  std::size_t start = turns.front();
  while (mix.samples[start] == 0) ++start;
  EXPECT_LE(std::abs(mix.samples[start]), kNearSilence) << "the first sample heard";
  EXPECT_LE(std::abs(mix.samples[end - 1]), kNearSilence) << "the last sample heard";
}

// In real time the desktop's device pulls buffers at a rate and size of its own choosing
// (512 frames at 44100 Hz or 48000 Hz on most desktops), while the game asks again on its
// 10 ms tick once the last turn has ended on its clock, a tick now and then late. The turns
// must still follow on without a gap at any of those rates.
class FastForwardOnTheDesktop : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(FastForwardOnTheDesktop, HeldItsTurnsFollowOnWithoutAGap) {
  const std::uint32_t deviceRate = GetParam();
  constexpr std::size_t kDeviceFrames = 512;
  auto sound = std::make_shared<handheld::VoiceSound>();
  sound->label = "resource 233";
  for (std::size_t i = 0; i < kResources.count; ++i) {
    const handheld::ResourceEntry& e = kResources.entries[i];
    const bool wave = e.typeName != nullptr && std::u16string_view(e.typeName) == u"WAVE";
    if (!wave || e.name != nullptr || e.id != kFastForwardSound) continue;
    const auto image = handheld::ParseWaveImage(std::span(e.data, e.size));
    ASSERT_TRUE(image.has_value());
    sound->image = *image;
  }
  ASSERT_GT(sound->image.frames, 0u);
  const double lengthMs = 1000.0 * sound->image.frames / sound->image.format.rate;

  handheld::VoiceTimeline voice;
  handheld::OutputClock clock;
  handheld::CutTails fading;
  clock.Restart(0, handheld::OutputFormat{deviceRate, 1, kDeviceFrames});
  Mix mix{deviceRate, {}};
  std::vector<std::int32_t> buffer(kDeviceFrames);
  std::size_t pulls = 0;
  int turns = 0;
  for (std::int64_t ms = 0; ms < 3000; ++ms) {
    const std::int64_t nowNs = ms * 1'000'000;
    // The play tick: the sound asks again once the last turn has ended on the game's clock.
    // Every fifth turn (about once a second) the game is held up as that turn ends, and the
    // tick that asks again comes 30 ms late.
    const bool heldUp = ms % 1100 >= 880 && ms % 1100 < 910;
    const bool tick = ms % 10 == 0;
    if (tick && !heldUp && !voice.Busy(nowNs)) {
      voice.Play(sound, nowNs, clock);
      ++turns;
    }
    // The device takes every buffer due by now.
    while (static_cast<std::int64_t>(pulls * kDeviceFrames * 1000 / deviceRate) <= ms) {
      std::fill(buffer.begin(), buffer.end(), 0);
      clock.BeginPull(nowNs, deviceRate, kDeviceFrames);
      voice.MixInto(buffer.data(), kDeviceFrames, deviceRate, 1, clock, fading);
      fading.MixInto(buffer.data(), kDeviceFrames, deviceRate, 1);
      clock.EndPull();
      for (std::int32_t v : buffer) mix.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32768, 32767)));
      ++pulls;
    }
  }
  ASSERT_GE(turns, 12);
  // The turns are heard back to back from the first one's start, one sound's length apart.
  std::size_t first = 0;
  while (first < mix.samples.size() && mix.samples[first] == 0) ++first;
  ASSERT_LT(first, mix.samples.size());
  std::vector<std::size_t> starts;
  for (int k = 0; k < turns - 1; ++k) {
    const std::size_t start = first + static_cast<std::size_t>(std::llround(k * lengthMs * deviceRate / 1000));
    if (start + mix.Frames(8) > mix.samples.size()) break;
    starts.push_back(start);
  }
  ASSERT_GE(starts.size(), 12u);
  ExpectContinuous(mix, starts, starts.back());
}

INSTANTIATE_TEST_SUITE_P(DeviceRates, FastForwardOnTheDesktop, ::testing::Values(44100u, 48000u));

}  // namespace
}  // namespace conduo::testing
