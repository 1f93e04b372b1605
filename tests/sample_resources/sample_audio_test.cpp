// The sample set's sound and tune, bundled into this program and loaded back through
// FindResourceW as the games load theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "handheld/mmsystem.h"
#include "sample_audio.h"
#include "sample_fixture.h"
#include "toolkit/audio/composer.h"
#include "toolkit/audio/module_writer.h"
#include "xmp_check.h"

namespace sample_resources {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Resource(LPCWSTR type, int id) {
  const std::span<const std::uint8_t> bytes = ResourceBytes(type, id);
  return Bytes(bytes.begin(), bytes.end());
}

std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

TEST_F(SampleResourcesTest, SoundLoadsAsTheShooterLoadsItsEffectsAndPlays) {
  const Bytes wave = Resource(u"WAVE", kSoundId);
  ASSERT_GT(wave.size(), 44u);
  EXPECT_EQ(wave, toolkit::audio::EffectWave(SampleSound())) << "the same recipe makes the same bytes";
  // The shooter takes the format from byte 20, the data length from byte 40 and the
  // samples from byte 44: 8-bit mono PCM at 11025 Hz.
  EXPECT_EQ(Le(wave, 20, 2), 1u);
  EXPECT_EQ(Le(wave, 22, 2), 1u);
  EXPECT_EQ(Le(wave, 24, 4), 11025u);
  EXPECT_EQ(Le(wave, 34, 2), 8u);
  const std::uint32_t length = Le(wave, 40, 4);
  EXPECT_EQ(44 + length + (length & 1), wave.size());
  EXPECT_NEAR(length / 11025.0, 0.2, 0.01);

  EXPECT_TRUE(PlaySoundW(MAKEINTRESOURCEW(kSoundId), handheld::ProgramInstance(), SND_RESOURCE | SND_ASYNC));
  const auto sounds = handheld_.device().log().Details("sound");
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play resource " + std::to_string(kSoundId)), sounds.end());
}

TEST_F(SampleResourcesTest, TuneLoadsAndPlaysToItsLoop) {
  const Bytes tune = Resource(u"MOD", kTuneId);
  ASSERT_GT(tune.size(), 1084u);
  const toolkit::audio::Module module = toolkit::audio::Compose(kSampleTune);
  EXPECT_EQ(tune, toolkit::audio::WriteModule(module)) << "the same song makes the same bytes";
  EXPECT_EQ(std::string(tune.begin() + 1080, tune.begin() + 1084), "M.K.");
  const auto run = toolkit::audio::testing::PlayInXmp(tune);
  EXPECT_EQ(run.error, "");
  EXPECT_NEAR(run.seconds, toolkit::audio::FollowSong(module).seconds, 0.05);
  EXPECT_GT(run.peak, 0);
}

}  // namespace
}  // namespace sample_resources
