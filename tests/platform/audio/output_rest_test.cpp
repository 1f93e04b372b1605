// The real-time output rests while nothing plays, so that a still screen does not wake the
// audio thread every buffer, and wakes for the next sound or buffer: the sound still starts
// its fixed latency after its request, from silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "realtime_device.h"
#include "stream_fixture.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using namespace std::chrono_literals;
using testing::RealTimeDevice;
using testing::StreamClient;
using testing::ToneImage;
using testing::WaveBuilder;

constexpr OutputFormat kMono8000{8000, 1};

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

// Waits (up to 10 s, for a loaded machine) until `done` holds; the driver thread acts on its own.
template <class Done>
bool Eventually(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  return done();
}

// Pulls 10 ms at a time, the clock moving with it, from `fromMs` to `toMs`.
void PlayOn(RealTimeDevice& handheld, std::uint64_t fromMs, std::uint64_t toMs) {
  for (std::uint64_t ms = fromMs; ms < toMs; ms += 10) {
    handheld.SetNowMs(ms);
    handheld.Pull(80);
  }
  handheld.SetNowMs(toMs);
}

TEST(OutputRest, RestsOnceNothingHasPlayedForTwoSecondsAndWakesForTheNextSoundOrBuffer) {
  RealTimeDevice handheld(kMono8000);
  std::vector<std::uint8_t> level;
  for (int i = 0; i < 800; ++i) WaveBuilder::Put16(level, 20000);
  const auto sound = WaveBuilder().Format(1, 8000, 16).Data(level).Build();  // 100 ms
  ASSERT_TRUE(PlaySoundW(Memory(sound), nullptr, SND_MEMORY | SND_ASYNC));
  // The sound and its latency end by 150 ms: resting comes 2 s later, not before.
  PlayOn(handheld, 0, 2000);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(handheld.Rests(), 0);
  PlayOn(handheld, 2000, 2300);
  ASSERT_TRUE(Eventually([&] { return handheld.Rests() == 1; }));
  EXPECT_EQ(handheld.Wakes(), 0);

  // A sound wakes it, and starts its latency after the request, from silence.
  handheld.SetNowMs(5000);
  ASSERT_TRUE(PlaySoundW(Memory(sound), nullptr, SND_MEMORY | SND_ASYNC));
  ASSERT_TRUE(Eventually([&] { return handheld.Wakes() == 1; }));
  for (std::int16_t v : handheld.Pull(RealTimeDevice::LatencyFrames(8000))) ASSERT_EQ(v, 0);
  const auto start = handheld.Pull(3);
  EXPECT_EQ(start[0], 0);
  EXPECT_EQ(start[2], 20000);

  // Rested again, a wave-output buffer wakes it too, and plays.
  PlayOn(handheld, 5000, 7500);
  ASSERT_TRUE(Eventually([&] { return handheld.Rests() == 2; }));
  StreamClient stream(1, 80);
  stream.SetSamples(0, level);
  ASSERT_EQ(stream.Open(StreamClient::Format(8000, 1, 16)), MMSYSERR_NOERROR);
  stream.Write(0);
  ASSERT_TRUE(Eventually([&] { return handheld.Wakes() == 2; }));
  EXPECT_EQ(handheld.Pull(3)[2], 20000);
  waveOutReset(stream.handle());
  waveOutClose(stream.handle());
}

// SDL's audio threads of this process ("SDLAudio..."), by their names.
int SdlAudioThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    count += name.rfind("SDLAudio", 0) == 0 ? 1 : 0;
  }
  return count;
}

TEST(OutputRest, TheSdlDeviceClosesWhileItRestsSoThatItsThreadIsGone) {
  RealTimeDevice handheld;
  const auto tone = ToneImage(22050, 30);
  ASSERT_TRUE(PlaySoundW(Memory(tone), nullptr, SND_MEMORY));
  EXPECT_GE(SdlAudioThreads(), 1);
  ASSERT_TRUE(Eventually([] { return SdlAudioThreads() == 0; })) << "still pulling two seconds after the last sound";
  ASSERT_TRUE(PlaySoundW(Memory(tone), nullptr, SND_MEMORY)) << "the sound plays to its end on the woken device";
}

}  // namespace
}  // namespace handheld
