// The real path end to end: SDL's audio device (the test presets choose SDL's dummy driver,
// which consumes sound at real-time pace), the driver thread and the voice.
#include <gtest/gtest.h>

#include "realtime_device.h"
#include "stream_fixture.h"
#include "support/scoped_env.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::RealTimeDevice;
using testing::ScopedEnv;
using testing::StreamClient;
using testing::ToneImage;

LPCWSTR Memory(const std::vector<std::uint8_t>& image) { return reinterpret_cast<LPCWSTR>(image.data()); }

TEST(SdlAudio, WaveOutputPlaysThroughTheDeviceAndCompletesInOrder) {
  RealTimeDevice handheld;
  StreamClient client(3, 441);  // 20 ms each at 22050 Hz
  for (std::size_t i = 0; i < 3; ++i) client.SetSamples(i, testing::Tone8(22050, 441));
  ASSERT_EQ(client.Open(StreamClient::Format(22050)), MMSYSERR_NOERROR);
  for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(client.Write(i), MMSYSERR_NOERROR);
  ASSERT_TRUE(client.WaitForDone(3));
  EXPECT_EQ(client.DoneOrder(), (std::vector<DWORD_PTR>{0, 1, 2}));
  EXPECT_NE(client.Records()[1].thread, std::this_thread::get_id());
  EXPECT_EQ(waveOutReset(client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
}

TEST(SdlAudio, TheVoicePlaysCutsAndWaits) {
  RealTimeDevice handheld;
  const auto longTone = ToneImage(22050, 2000);
  const auto shortTone = ToneImage(11025, 30);
  ASSERT_TRUE(PlaySoundW(Memory(longTone), nullptr, SND_MEMORY | SND_ASYNC));
  EXPECT_FALSE(PlaySoundW(Memory(shortTone), nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  EXPECT_TRUE(PlaySoundW(Memory(shortTone), nullptr, SND_MEMORY));  // cuts the long one, returns at its end
  EXPECT_TRUE(PlaySoundW(Memory(shortTone), nullptr, SND_MEMORY | SND_ASYNC | SND_NOSTOP)) << "the voice is free";
}

TEST(SdlAudio, WithoutAnAudioDeviceTheGameRunsSilentlyAndSaysSoOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  ::testing::internal::CaptureStderr();
  {
    RealTimeDevice handheld;
    const auto tone = ToneImage(11025, 30);
    EXPECT_TRUE(PlaySoundW(Memory(tone), nullptr, SND_MEMORY));  // still returns once it has "played"
    StreamClient client(2, 220);
    ASSERT_EQ(client.Open(StreamClient::Format(11025)), MMSYSERR_NOERROR);
    client.Write(0);
    client.Write(1);
    EXPECT_TRUE(client.WaitForDone(2)) << "buffers still complete at the pace of a device";
    waveOutClose(client.handle());
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string message = "no audio device";
  ASSERT_NE(said.find(message), std::string::npos) << said;
  EXPECT_EQ(said.find(message), said.rfind(message)) << said;
}

// ALSA's own lines about a card it cannot find are dropped; the one notice stays. (Where
// SDL has no ALSA, or the card opens, there is nothing to drop and no notice or one.)
TEST(SdlAudio, AMissingAlsaCardLeavesOnlyTheOneLineNotice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv card("AUDIODEV", "hw:97,0");
  ::testing::internal::CaptureStderr();
  {
    RealTimeDevice handheld;
    const auto tone = ToneImage(11025, 30);
    EXPECT_TRUE(PlaySoundW(Memory(tone), nullptr, SND_MEMORY));
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace handheld
