#include "toolkit/audio/wave_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkit::audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Header(std::uint32_t riffSize, std::uint32_t rate, unsigned bits, std::uint32_t dataSize) {
  const unsigned align = bits / 8;
  const std::uint32_t perSecond = rate * align;
  const auto le32 = [](std::uint32_t v) {
    return Bytes{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
  };
  Bytes out = {'R', 'I', 'F', 'F'};
  const auto add = [&](const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); };
  add(le32(riffSize));
  add({'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0});
  add(le32(rate));
  add(le32(perSecond));
  add({std::uint8_t(align), 0, std::uint8_t(bits), 0, 'd', 'a', 't', 'a'});
  add(le32(dataSize));
  return out;
}

TEST(WaveFile, EightBitIsUnsignedWithThePlainHeaderAndAPadByte) {
  const Signal s{11025, {0.0f, 1.0f, -1.0f, 2.0f, -2.0f}};
  Bytes expected = Header(36 + 5 + 1, 11025, 8, 5);
  // Silence is 128; beyond full scale clamps.
  expected.insert(expected.end(), {128, 255, 1, 255, 0, 0});
  const Bytes file = WaveFile(s, SampleBits::Eight);
  EXPECT_EQ(file, expected);
  // Where the shooter's loader looks: the data length at byte 40, the samples from 44.
  EXPECT_EQ(file[40], 5);
  EXPECT_EQ(file[44], 128);
}

TEST(WaveFile, SixteenBitIsSignedLittleEndian) {
  const Signal s{22050, {0.0f, 1.0f, -1.0f}};
  Bytes expected = Header(36 + 6, 22050, 16, 6);
  expected.insert(expected.end(), {0, 0, 0xFF, 0x7F, 0x01, 0x80});
  EXPECT_EQ(WaveFile(s, SampleBits::Sixteen), expected);
}

TEST(WaveFile, EmptySignalIsAValidEmptyFile) {
  EXPECT_EQ(WaveFile(Signal{8000, {}}, SampleBits::Eight), Header(36, 8000, 8, 0));
}

std::vector<int> Samples16(const Bytes& file) {
  std::vector<int> out;
  for (std::size_t i = 44; i + 1 < file.size(); i += 2) out.push_back(std::int16_t(file[i] | file[i + 1] << 8));
  return out;
}

// An effect that starts and ends at full scale (a steady level here) is eased in from
// silence over its first 3 ms and out over its last, and left alone between.
TEST(EffectWaveFile, EasesInAndOutOverThreeMillisecondsAndLeavesTheMiddleAlone) {
  const int ramp = 67;  // 3 ms at 22050 Hz, rounded up
  const std::vector<int> s = Samples16(EffectWaveFile(Signal{22050, std::vector<float>(1000, 1.0f)}, SampleBits::Sixteen));
  ASSERT_EQ(s.size(), 1000u);
  EXPECT_LT(s.front(), 50);
  EXPECT_LT(s.back(), 50);
  for (int i = 1; i < ramp; ++i) {
    EXPECT_GT(s[std::size_t(i)], s[std::size_t(i - 1)]) << "rises at " << i;
    EXPECT_EQ(s[std::size_t(i)], s[s.size() - 1 - std::size_t(i)]) << "the end mirrors the start";
  }
  EXPECT_LT(s[ramp / 3], 32767 / 3) << "a gentle start";
  for (std::size_t i = ramp; i + ramp < s.size(); ++i) ASSERT_EQ(s[i], 32767) << i;
  // A sound shorter than its two ramps still starts and ends at silence.
  const std::vector<int> blip = Samples16(EffectWaveFile(Signal{22050, std::vector<float>(9, -1.0f)}, SampleBits::Sixteen));
  EXPECT_GT(blip.front(), -2000);
  EXPECT_GT(blip.back(), -2000);
  EXPECT_LT(blip[4], -30000);
  // Eight-bit effects end at their silence, 128.
  const Bytes eight = EffectWaveFile(Signal{11025, std::vector<float>(200, 1.0f)}, SampleBits::Eight);
  EXPECT_EQ(eight[44], 128);
  EXPECT_EQ(eight.back(), 128);
}

}  // namespace
}  // namespace toolkit::audio
