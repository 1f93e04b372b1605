// The engine with real threads: the output pulled as fast as it goes on one thread,
// completions mixing on the layer's driver thread, while the game thread creates, starts,
// plays effects on, fades, stops and deletes engines over and over. Run under
// ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "module_builder.h"
#include "platform/audio/realtime_device.h"
#include "shooter/shell/sound_setup.h"
#include "wave_image.h"

namespace korvane {
namespace {

using handheld::OutputFormat;
using handheld::testing::RealTimeDevice;
using testing::FlatInstrument;
using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::TestCell;
using testing::WaveImage;

TEST(SoundEngineStress, CreatePlayStopDeleteWhileTheDriverMixes) {
  RealTimeDevice handheld(OutputFormat{11025, 1});
  std::atomic<bool> pulling{true};
  std::atomic<int> pulls{0};
  std::thread output([&] {
    while (pulling) {
      handheld.Pull(256);
      ++pulls;
      std::this_thread::yield();
    }
  });

  ModuleBuilder builder;
  builder.Instrument(1, FlatInstrument(50, 3000, true));
  for (int row = 0; row < 64; row += 4) builder.Cell(0, row, row % 8 / 4, TestCell{NotePeriod(row % 36), 1, 0xA, 1});
  builder.Cell(0, 0, 3, TestCell{0, 0, 0xF, 1});
  const std::vector<std::uint8_t> module = builder.Build();
  WaveSample sample;
  ASSERT_TRUE(sample.LoadWaveImage(WaveImage(std::vector<std::uint8_t>(3000, 160)), 11025));
  for (WaveSample& s : gWaveSamples) s = sample;
  gMixRate = 11025;

  int ticksMixed = 0;
  for (int round = 0; round < 40; ++round) {
    gSoundEngine = std::make_unique<SoundEngine>(module);
    BindEffectSamples();
    ASSERT_EQ(gSoundEngine->Start(), 1);
    const int pullsAtStart = pulls;
    for (int step = 0; step < 25; ++step) {
      gSoundEngine->PlayEffect(step % 8);
      if (step % 5 == 0) gSoundEngine->StopEffect((step + 3) % 8);
      gSoundEngine->SetMasterVolume(60 - 6 * (step % 11));
      if (round % 4 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // However little time a loaded machine gives the output thread, let it play on past
    // the first two buffers before the stop.
    while (pulls - pullsAtStart < 16) std::this_thread::yield();
    // After the stop no callback runs, so the sequencer can be read here.
    gSoundEngine->Stop();
    ticksMixed += gSoundEngine->sequencer().playedRow;
    StopMusic();
  }
  pulling = false;
  output.join();
  // Completions really mixed further buffers (two buffers alone reach row 12).
  EXPECT_GT(ticksMixed, 40 * 12);
}

}  // namespace
}  // namespace korvane
