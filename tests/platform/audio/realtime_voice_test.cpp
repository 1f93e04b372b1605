// The one voice in real time: a synchronous PlaySoundW waits for its sound, and any other
// call, from any thread, can end that wait.
#include <gtest/gtest.h>

#include <future>

#include "handheld/handles.h"
#include "handheld/threads.h"
#include "realtime_device.h"
#include "stream_fixture.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using namespace std::chrono_literals;
using testing::RealTimeDevice;
using testing::ToneImage;
using testing::WaveBuilder;

constexpr OutputFormat kMono8000{8000, 1};

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

// Waits until the log says a sound began to play (real threads only).
bool WaitForPlay(Device& device, std::size_t plays) {
  // Generous, for a loaded machine: the loop ends as soon as the play is seen.
  for (int i = 0; i < 10000; ++i) {
    std::size_t seen = 0;
    for (const auto& line : device.log().Details("sound")) seen += line.rfind("play ", 0) == 0 ? 1 : 0;
    if (seen >= plays) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

TEST(RealTimeVoice, ASynchronousSoundReturnsWhenTheOutputHasPlayedItToTheEnd) {
  RealTimeDevice handheld(kMono8000);
  const auto tone = ToneImage(8000, 100);  // 800 frames
  auto play = std::async(std::launch::async, [&] { return PlaySoundW(Memory(tone), nullptr, SND_MEMORY); });
  ASSERT_TRUE(WaitForPlay(handheld.device(), 1));
  handheld.Pull(RealTimeDevice::LatencyFrames(8000) + 700);
  EXPECT_EQ(play.wait_for(20ms), std::future_status::timeout);
  handheld.Pull(200);
  EXPECT_TRUE(play.get());
  EXPECT_EQ(handheld.device().log().Details("sound").back(), "play memory " + std::to_string(tone.size()) + " bytes (waits)");
}

TEST(RealTimeVoice, AnotherThreadsSoundOrStopEndsTheWait) {
  RealTimeDevice handheld(kMono8000);
  const auto tone = ToneImage(8000, 1000);
  for (LPCWSTR next : {Memory(tone), static_cast<LPCWSTR>(nullptr)}) {
    // Cleared first, so that the wait below sees this round's play, not the last round's.
    handheld.device().log().Clear();
    auto play = std::async(std::launch::async, [&] { return PlaySoundW(Memory(tone), nullptr, SND_MEMORY); });
    ASSERT_TRUE(WaitForPlay(handheld.device(), 1));
    EXPECT_EQ(play.wait_for(10ms), std::future_status::timeout);
    std::thread([&] { PlaySoundW(next, nullptr, SND_MEMORY | SND_ASYNC); }).join();
    EXPECT_TRUE(play.get()) << "returns without a single frame played";
  }
  PlaySoundW(nullptr, nullptr, 0);
}

// A program's sound threads (one per sound, playing synchronously) may still be running when
// the program ends: one waiting for its sound, one still asking for sounds. Stopping the
// device lets the first out and refuses the second's later calls instead of failing on them.
TEST(RealTimeVoice, SoundThreadsStillRunningAtShutdownAreLetOutAndThenRefused) {
  struct Shared {
    std::vector<std::uint8_t> tone = ToneImage(8000, 1000);
    std::atomic<int> waiterResult{-1};
    std::atomic<int> lateResult{-1};
    std::atomic<MMRESULT> lateOpen{MMSYSERR_NOERROR};
  } shared;
  auto waiter = [](LPVOID p) -> DWORD {
    auto& s = *static_cast<Shared*>(p);
    s.waiterResult = PlaySoundW(Memory(s.tone), nullptr, SND_MEMORY);
    return 0;
  };
  auto asker = [](LPVOID p) -> DWORD {
    auto& s = *static_cast<Shared*>(p);
    // Keeps using the wave output (which leaves the voice alone) until the sound side says no,
    // then asks for a sound the way it would have.
    const WAVEFORMATEX format = testing::StreamClient::Format(8000);
    for (;;) {
      HWAVEOUT output = nullptr;
      s.lateOpen = waveOutOpen(&output, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
      if (s.lateOpen != MMSYSERR_NOERROR) break;
      waveOutClose(output);
      std::this_thread::sleep_for(1ms);
    }
    s.lateResult = PlaySoundW(Memory(s.tone), nullptr, SND_MEMORY);
    return 0;
  };
  auto handheld = std::make_unique<RealTimeDevice>(kMono8000);
  CloseHandle(CreateThread(nullptr, 0, waiter, &shared, 0, nullptr));
  ASSERT_TRUE(WaitForPlay(handheld->device(), 1));
  CloseHandle(CreateThread(nullptr, 0, asker, &shared, 0, nullptr));
  handheld.reset();  // joins both threads
  EXPECT_EQ(shared.waiterResult.load(), TRUE);
  EXPECT_EQ(shared.lateResult.load(), FALSE);
  EXPECT_EQ(shared.lateOpen.load(), static_cast<MMRESULT>(MMSYSERR_NODRIVER));
}

TEST(RealTimeVoice, TheVoiceAndTheStreamsMixAtTheOutputRateAndClipInsteadOfWrapping) {
  RealTimeDevice handheld(kMono8000);
  // The voice: 16-bit stereo at 4000 Hz, sides averaged for the mono output, every second
  // output frame interpolated, and the end fading to silence over one source frame.
  std::vector<std::uint8_t> samples;
  for (std::int16_t v : {1000, -3000, 3000, -1000, 5000, 1000}) WaveBuilder::Put16(samples, static_cast<std::uint16_t>(v));
  auto image = WaveBuilder().Format(2, 4000, 16).Data(samples).Build();
  ASSERT_TRUE(PlaySoundW(Memory(image), nullptr, SND_MEMORY | SND_ASYNC));
  image.assign(image.size(), 0);  // the voice holds its own copy
  const std::size_t latency = RealTimeDevice::LatencyFrames(8000);
  for (std::int16_t v : handheld.Pull(latency)) ASSERT_EQ(v, 0);
  EXPECT_EQ(handheld.Pull(8), (std::vector<std::int16_t>{0, -500, -1000, 0, 1000, 2000, 3000, 1500}));

  // A loud stream and a loud voice together clip at the top (the stream written as the
  // voice comes due).
  testing::StreamClient loud(1, 200);
  std::vector<std::uint8_t> high;
  for (int i = 0; i < 100; ++i) WaveBuilder::Put16(high, 30000);
  loud.SetSamples(0, high);
  ASSERT_EQ(loud.Open(testing::StreamClient::Format(8000, 1, 16)), MMSYSERR_NOERROR);
  const auto voice = WaveBuilder().Format(1, 8000, 16).Data(high).Build();
  PlaySoundW(Memory(voice), nullptr, SND_MEMORY | SND_ASYNC);
  handheld.Pull(latency);
  loud.Write(0);
  const auto out = handheld.Pull(10);
  EXPECT_EQ(out[0], 0);
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_EQ(out[i], 32767) << "frame " << i;
  PlaySoundW(nullptr, nullptr, 0);
  waveOutReset(loud.handle());
  waveOutClose(loud.handle());
}

}  // namespace
}  // namespace handheld
