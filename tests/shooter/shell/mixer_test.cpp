// The mixer, byte for byte: the volume table, effect channels at full level, module
// channels through the table, the sum and its clamp, and hostile channel states that
// must neither hang nor read outside a sample.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "module_builder.h"
#include "shooter/shell/sound_engine.h"
#include "shooter/shell/wave_sample.h"
#include "wave_image.h"

namespace korvane {
namespace {

using testing::FlatInstrument;
using testing::ModuleBuilder;
using testing::NotePeriod;
using testing::TestCell;
using testing::TestInstrument;
using testing::WaveImage;

constexpr int kBuffer = 1378;  // an eighth of a second at 11025 Hz

WaveSample Sample(const std::vector<std::uint8_t>& bytes, int mixRate = 11025) {
  WaveSample sample;
  // The bytes are unsigned with 128 as the middle. The rate has to be the one the engine mixes at,
  // as the sample is prepared for it here.
  EXPECT_TRUE(sample.LoadWaveImage(WaveImage(bytes), mixRate));
  return sample;
}

std::unique_ptr<SoundEngine> Engine(const std::vector<std::uint8_t>& module = {}, int mixRate = 11025) {
  auto engine = std::make_unique<SoundEngine>(module);
  // Start is not called, so no output is open and the tests pull the buffers themselves.
  engine->PrepareToPlay(mixRate);
  return engine;
}

std::vector<std::uint8_t> Render(SoundEngine& engine, int samples = kBuffer) {
  std::vector<std::uint8_t> out(std::size_t(samples), 0);
  // Each call goes on where the previous one ended, so two calls in a row give two adjoining
  // buffers.
  engine.RenderBuffer(out);
  return out;
}

std::vector<std::uint8_t> Silence(int samples) { return std::vector<std::uint8_t>(std::size_t(samples), 128); }

TEST(Mixer, VolumeTable) {
  SoundEngine engine;  // built for master volume 60
  struct Spot {
    int volume, byte, value;
  };
  // An entry is the byte taken as signed, times volume, times master volume, over 64. Byte 200 is
  // -56, so at volume 33 it gives -56 * 33 * 60 / 64 = -1732.5, cut to -1732.
  const Spot at60[] = {
      {64, 127, 7620}, {64, 128, -7680}, {64, 255, -60}, {1, 255, 0},  // -0.9375 truncates toward zero
      {33, 200, -1732}, {0, 127, 0},   {64, 0, 0},       {10, 1, 9},
  };
  for (const Spot& s : at60) EXPECT_EQ(engine.VolumeAt(s.volume, s.byte), s.value) << s.volume << " " << s.byte;
  // A new master volume must rebuild the table: 127 * 64 * 54 / 64 = 6858.
  engine.SetMasterVolume(54);
  EXPECT_EQ(engine.VolumeAt(64, 127), 6858);
  EXPECT_EQ(engine.VolumeAt(40, 129), -4286);  // -127 * 40 * 54 / 64 = -4286.25
  engine.SetMasterVolume(0);
  for (int volume = 0; volume <= 64; ++volume) {
    for (int byte = 0; byte < 256; ++byte) ASSERT_EQ(engine.VolumeAt(volume, byte), 0);
  }
}

TEST(Mixer, EffectOnlyOutputIsTheSampleThenSilence) {
  const auto engine = Engine();
  const WaveSample sample = Sample({200, 50, 128, 255, 0});
  ASSERT_EQ(engine->BindEffect(sample, 3), 1);
  ASSERT_EQ(engine->PlayEffect(3), 1);
  // The bytes come out unchanged: effects bypass the volume table. After the last one the channel
  // falls silent and does not loop.
  std::vector<std::uint8_t> expected = {200, 50, 128, 255, 0};
  expected.resize(kBuffer, 128);
  EXPECT_EQ(Render(*engine), expected);
  EXPECT_EQ(Render(*engine), Silence(kBuffer));
}

TEST(Mixer, LongEffectGoesOnSeamlesslyIntoTheNextBuffer) {
  std::vector<std::uint8_t> bytes(2000);
  // Neighbouring bytes differ by 7, so a byte lost or repeated where the buffers meet would shift
  // the rest and fail the comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7);
  const auto engine = Engine();
  const WaveSample sample = Sample(bytes);
  engine->BindEffect(sample, 0);
  engine->PlayEffect(0);
  std::vector<std::uint8_t> played = Render(*engine);
  const auto second = Render(*engine);
  played.insert(played.end(), second.begin(), second.end());
  std::vector<std::uint8_t> expected = bytes;
  // 1378 of the 2000 bytes fill the first buffer and 622 go into the second, which silence
  // completes.
  expected.resize(2 * kBuffer, 128);
  EXPECT_EQ(played, expected);
}

TEST(Mixer, PlayingAnEffectAgainRestartsIt) {
  std::vector<std::uint8_t> bytes(2000, 140);
  bytes[0] = 10;
  const auto engine = Engine();
  const WaveSample sample = Sample(bytes);
  engine->BindEffect(sample, 1);
  engine->PlayEffect(1);
  Render(*engine);
  // The channel stands at byte 1378 with 622 left, so only a restart can bring back the 10 at the
  // front.
  engine->PlayEffect(1);
  EXPECT_EQ(Render(*engine)[0], 10);
  engine->StopEffect(1);
  EXPECT_EQ(Render(*engine), Silence(kBuffer));
}

TEST(Mixer, EffectChannelsWithoutASample) {
  const auto engine = Engine();
  const WaveSample sample = Sample({1});
  const WaveSample empty;
  // These channels exist but have nothing bound to them; 16 and -1 below lie outside the sixteen
  // channels.
  for (int channel : {8, 15}) EXPECT_EQ(engine->PlayEffect(channel), 0) << channel;
  EXPECT_EQ(engine->PlayEffect(16), 0);
  EXPECT_EQ(engine->PlayEffect(-1), 0);
  EXPECT_EQ(engine->BindEffect(sample, 16), 0);
  // A sample without data keeps the old binding.
  ASSERT_EQ(engine->BindEffect(sample, 2), 1);
  EXPECT_EQ(engine->BindEffect(empty, 2), 0);
  EXPECT_EQ(engine->PlayEffect(2), 1);
  EXPECT_EQ(Render(*engine, 2), (std::vector<std::uint8_t>{1, 128}));
}

TEST(Mixer, SamplesTakeTheChannelsInTurn) {
  const auto engine = Engine();
  // 127 is one below the middle and 148 is twenty above, so the sum tells how many samples are
  // sounding: with all seventeen it would be 132, not 133.
  const WaveSample low = Sample({127});
  const WaveSample high = Sample({148});
  for (int i = 0; i < 16; ++i) EXPECT_EQ(engine->PlaySample(low), 1);
  EXPECT_EQ(engine->PlaySample(high), 1);
  // Sixteen channels: the seventeenth sample took channel 0 over.
  EXPECT_EQ(Render(*engine, 1)[0], 128 + 15 * -1 + 20);
}

TEST(Mixer, SumsClampInsteadOfWrapping) {
  const auto engine = Engine();
  const WaveSample loud = Sample({255, 0});
  for (int channel = 0; channel < 3; ++channel) {
    engine->BindEffect(loud, channel);
    engine->PlayEffect(channel);
  }
  // Three times 127 is 381, clamped to 127 and so 255; three times -128 is -384, clamped to -128
  // and so 0. The third byte is silence, since the samples have ended.
  EXPECT_EQ(Render(*engine, 3), (std::vector<std::uint8_t>{255, 0, 128}));
}

TEST(Mixer, AtTwiceTheRateAnEffectLastsAsLong) {
  const auto engine = Engine({}, 22050);
  const WaveSample sample = Sample({100, 150}, 22050);
  engine->BindEffect(sample, 0);
  engine->PlayEffect(0);
  // Each source byte fills two output samples at twice the rate, so the pitch and length stay the
  // same.
  EXPECT_EQ(Render(*engine, 5), (std::vector<std::uint8_t>{100, 100, 150, 150, 128}));
}

// A module that plays instrument 1 on the given channels from row 0.
std::vector<std::uint8_t> Playing(TestInstrument instrument, std::vector<int> channels, int semitone = 12,
                                  int effect = 0, int parameter = 0) {
  // Semitones count from C-1: 0 is period 856, 12 is 428 and 24 is 214. The effect and parameter
  // sit in the same cell as the note, so they act from its first tick.
  ModuleBuilder builder;
  builder.Instrument(1, std::move(instrument));
  for (int channel : channels) builder.Cell(0, 0, channel, TestCell{NotePeriod(semitone), 1, effect, parameter});
  return builder.Build();
}

TEST(Mixer, ModuleChannelsThroughTheVolumeTable) {
  // Level 64 at volume 64: 64 * 64 * 60 / 64 = 3840, >> 8 = 15.
  auto engine = Engine(Playing(FlatInstrument(64, 1000, true), {0}));
  EXPECT_EQ(Render(*engine), std::vector<std::uint8_t>(kBuffer, 143));
  // Both halves are summed before the shift: 2 x 660 >> 8 = 5 (alone each would give 2).
  engine = Engine(Playing(FlatInstrument(11, 1000, true), {0, 1}));
  EXPECT_EQ(Render(*engine, 4), (std::vector<std::uint8_t>(4, 133)));
  // The shift rounds down, not toward zero: 2 * -660 = -1320, >> 8 gives -6 and so 122, where a
  // division would give 123.
  engine = Engine(Playing(FlatInstrument(-11, 1000, true), {2, 3}));
  EXPECT_EQ(Render(*engine, 4), (std::vector<std::uint8_t>(4, 122)));
}

TEST(Mixer, NearestSampleAtTheChannelsStep) {
  TestInstrument ramp;
  // Neighbouring bytes differ by 16, enough for a wrong index to change the output: index 1 gives
  // 960 >> 8 = 3, index 2 gives 7.
  for (int i = 0; i < 100; ++i) ramp.data.push_back(std::int8_t((i % 8) * 16));
  // C-2 (period 428) at 11025 Hz steps 776/1024 of a byte per output sample.
  const auto engine = Engine(Playing(ramp, {0}));
  std::vector<std::uint8_t> expected;
  // Positions advance by 776 and drop their low ten bits: 0, 776, 1552, 2328 and 3104 give indexes
  // 0, 0, 1, 2 and 3. There is no blending between bytes.
  for (int index : {0, 0, 1, 2, 3, 3, 4, 5}) expected.push_back(std::uint8_t(128 + ((index * 16 * 60) >> 8)));
  EXPECT_EQ(Render(*engine, 8), expected);
}

TEST(Mixer, OneShotSampleEndsInSilenceUntilTheNextNote) {
  // C-3 (period 214) steps 1553/1024: 100 bytes last 66 output samples.
  const auto engine = Engine(Playing(FlatInstrument(64, 100, false), {0}, 24));
  const auto out = Render(*engine);
  // Output sample 65 reads position 65 * 1553 = 100945, still below 100 * 1024 = 102400; sample 66
  // would be at 102498, past the end.
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 66), std::vector<std::uint8_t>(66, 143));
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 66, out.end()), Silence(kBuffer - 66));
  EXPECT_EQ(Render(*engine), Silence(kBuffer));
}

TEST(Mixer, LoopPlaysTheLoopedPartAgain) {
  TestInstrument looped{.data = {10, 10, 10, 10, 20, 20, 30, 30}, .loopStart = 4, .loopLength = 4};
  // C-1 (856) steps 388/1024: about 2.6 output samples a byte.
  const auto engine = Engine(Playing(looped, {0}, 0));
  const auto out = Render(*engine, 60);
  std::vector<std::uint8_t> expected;
  for (int k = 0; k < 60; ++k) {
    int pos = 388 * k;
    // The overshoot is carried into the loop, so the pitch stays even. Sample 22 is at 388 * 22 =
    // 8536, past the end at 8192, and goes to 4096 + 4440 % 4096 = 4440, which is byte 4. The
    // first four bytes are heard only once.
    if (pos >= 8 * 1024) pos = 4 * 1024 + (pos - 4 * 1024) % (4 * 1024);
    const int level = looped.data[std::size_t(pos >> 10)];
    expected.push_back(std::uint8_t(128 + ((level * 64 * 60 / 64) >> 8)));
  }
  EXPECT_EQ(out, expected);
}

TEST(Mixer, MasterVolumeSilencesTheMusicButNotTheEffects) {
  const auto engine = Engine(Playing(FlatInstrument(64, 1000, true), {0}));
  const WaveSample sample = Sample({138, 138});
  engine->BindEffect(sample, 7);
  engine->PlayEffect(7);
  // Set after the effect has started, so it must take hold for music already prepared and still
  // leave the effect's 138 as it is.
  engine->SetMasterVolume(0);
  EXPECT_EQ(Render(*engine, 3), (std::vector<std::uint8_t>{138, 138, 128}));
}

TEST(Mixer, HostileChannelStatesNeitherHangNorReadOutsideTheSample) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> module;
  };
  // The header asks for a loop of 64 bytes while there is no data to wrap around in.
  TestInstrument emptyLooped{.data = {}, .loopStart = 0, .loopLength = 64};
  TestInstrument loopPastEnd = FlatInstrument(30, 100, false);
  // The loop would run from 90 to 290 in a sample of 100 bytes.
  loopPastEnd.loopStart = 90;
  loopPastEnd.loopLength = 200;
  // Effect 0x9 with 0xFF asks for an offset of 255 * 256 = 65280 bytes. Stepping back by four
  // bytes at a time would be slow, and not stepping back would leave the sample.
  TestInstrument tinyLoop = FlatInstrument(30, 4, false);
  tinyLoop.loopStart = 0;
  tinyLoop.loopLength = 4;
  TestInstrument shortStored = FlatInstrument(30, 100, true);
  // The header promises 60000 bytes but only 100 are stored, so the length must not be taken on
  // its word.
  shortStored.lengthBytes = 60000;  // the bytes are not in the file
  ModuleBuilder slidToZero;
  // Starts on a high note with a low period and slides it down by 255 a tick; the fine slides of
  // 15 on the following rows keep pushing. The step is derived from the period, so a period of 0
  // must not reach that division.
  slidToZero.Instrument(1, FlatInstrument(30, 100, true)).Cell(0, 0, 0, TestCell{NotePeriod(35), 1, 0x1, 0xFF});
  for (int row = 1; row < 20; ++row) slidToZero.Cell(0, row, 0, TestCell{0, 0, 0xE, 0x1F});
  const Case cases[] = {
      {"looped sample without bytes", Playing(emptyLooped, {0})},
      {"loop past the sample's end", Playing(loopPastEnd, {0})},
      {"far offset into a tiny loop", Playing(tinyLoop, {0}, 12, 0x9, 0xFF)},
      {"far offset past a one-shot sample", Playing(FlatInstrument(30, 100, false), {0}, 12, 0x9, 0xFF)},
      {"tone portamento before any pitch", Playing(FlatInstrument(30, 100, true), {0}, 12, 0x3, 0x00)},
      {"vibrato on an instrument without a note",
       ModuleBuilder().Instrument(1, FlatInstrument(30, 100, true)).Cell(0, 0, 0, TestCell{0, 1, 0x4, 0xFF}).Build()},
      {"fine slides below period 1", slidToZero.Build()},
      {"sample bytes missing from the file", Playing(shortStored, {0})},
  };
  for (const Case& c : cases) {
    for (int mixRate : {11025, 22050}) {
      const auto engine = Engine(c.module, mixRate);
      // Forty eighths of a second are five seconds, long enough for ends, loops and later rows to
      // be reached.
      for (int buffer = 0; buffer < 40; ++buffer) {
        std::vector<std::uint8_t> out(std::size_t(mixRate / 8));
        // The output is not compared: what counts is that each call returns.
        engine->RenderBuffer(out);
      }
      SUCCEED() << c.what;
    }
  }
}

}  // namespace
}  // namespace korvane
