// Effect samples read from WAVE images: the header checks, the data length bounded by the
// image, and the stretch to the mix rate.
#include <gtest/gtest.h>

#include "shooter/shell/wave_sample.h"
#include "wave_image.h"

namespace korvane {
namespace {

using testing::WaveImage;

TEST(WaveSample, ReadsTheBytesAfterThePlainHeader) {
  WaveSample sample;
  const auto image = WaveImage({200, 50, 128, 255});
  ASSERT_TRUE(sample.LoadWaveImage(image, 11025));
  EXPECT_EQ(*sample.data(), (EffectSound{200, 50, 128, 255}));
  EXPECT_EQ(sample.length(), 4);
  // Offset 20 is where the body of the format chunk begins, after the 12-byte RIFF header and the
  // chunk's own 8-byte head.
  EXPECT_TRUE(std::equal(sample.format().begin(), sample.format().end(), image.begin() + 20));
}

TEST(WaveSample, StretchedSoOneStoredByteIsOneOutputSample) {
  struct Case {
    int mixRate;
    EffectSound expected;
  };
  // Each byte is repeated mixRate / 11025 times, so 44100 gives four copies. A rate below 11025
  // does not shrink the sound: at 8000 that division gives 0, yet every byte is still kept once.
  const Case cases[] = {
      {11025, {1, 2}},
      {22050, {1, 1, 2, 2}},
      {44100, {1, 1, 1, 1, 2, 2, 2, 2}},
      {8000, {1, 2}},
  };
  for (const Case& c : cases) {
    WaveSample sample;
    ASSERT_TRUE(sample.LoadWaveImage(WaveImage({1, 2}), c.mixRate));
    EXPECT_EQ(*sample.data(), c.expected) << c.mixRate;
  }
}

TEST(WaveSample, StoredLengthIsBelievedOnlyAsFarAsTheImageGoes) {
  WaveSample sample;
  // The smaller of the two lengths counts: 100000 claimed with 3 present gives 3, and below 2
  // claimed with 3 present gives 2. The second load also replaces the first sound instead of
  // adding to it.
  ASSERT_TRUE(sample.LoadWaveImage(WaveImage({1, 2, 3}, 100000), 11025));
  EXPECT_EQ(*sample.data(), (EffectSound{1, 2, 3}));
  ASSERT_TRUE(sample.LoadWaveImage(WaveImage({1, 2, 3}, 2), 11025));
  EXPECT_EQ(*sample.data(), (EffectSound{1, 2}));
}

TEST(WaveSample, ImagesThatAreNotWaveFilesLeaveTheSampleAsItWas) {
  WaveSample sample;
  ASSERT_TRUE(sample.LoadWaveImage(WaveImage({7}), 11025));
  // An image without samples is just the 44-byte header, so dropping one byte leaves it too short
  // to be read.
  auto shortImage = WaveImage({});
  shortImage.pop_back();
  auto notRiff = WaveImage({9});
  notRiff[0] = 'X';
  auto notWave = WaveImage({9});
  notWave[8] = 'X';
  for (const auto& bad : {shortImage, notRiff, notWave, std::vector<std::uint8_t>{}}) {
    EXPECT_FALSE(sample.LoadWaveImage(bad, 11025));
    EXPECT_EQ(*sample.data(), EffectSound{7});
  }
  // A sample that has never loaded anything has null data, not an empty sound, so data() must be
  // checked before it is dereferenced.
  WaveSample empty;
  EXPECT_FALSE(empty.LoadWaveImage(notRiff, 11025));
  EXPECT_EQ(empty.data(), nullptr);
  EXPECT_EQ(empty.length(), 0);
}

}  // namespace
}  // namespace korvane
