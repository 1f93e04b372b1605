/*
 * Checks how ParseWaveImage turns the bytes of a RIFF/WAVE file into a format, a frame count and a
 * pointer to the samples. WaveBuilder assembles the images in memory, and its Build can declare a
 * RIFF length other than the real one. One table pairs playable images with their expected
 * results, another lists images to refuse, and a test between them covers bytes past the declared
 * length.
 */
#include <gtest/gtest.h>

#include "core/audio/wave_image.h"
#include "support/wave_builder.h"

namespace handheld {
namespace {

using testing::WaveBuilder;

// Bytes(4) is 1, 2, 3, 4; the cast wraps values past 255.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t first = 1) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(first + i);
  return v;
}

struct GoodImage {
  const char* what;
  std::vector<std::uint8_t> image;
  PcmFormat format;
  std::size_t frames;
  std::size_t dataOffset;  // where the samples start in the image
};

TEST(WaveImage, ReadsPlayableImagesWhateverTheChunkLayout) {
  // Offsets add up from 12 bytes of RIFF header, 8 of header per chunk and 16 of fmt body: 12 + 24
  // + 8 = 44. A 3-byte LIST with its pad byte adds 12, giving 56; an 18-byte fmt gives 46. Only
  // whole frames count, so 7 bytes at 4 per frame make 1.
  const std::vector<GoodImage> cases = {
      {"8-bit mono", WaveBuilder().Format(1, 11025, 8).Data(Bytes(10)).Build(), {11025, 1, 8}, 10, 44},
      {"16-bit stereo", WaveBuilder().Format(2, 44100, 16).Data(Bytes(16)).Build(), {44100, 2, 16}, 4, 44},
      {"odd chunk before fmt is padded",
       WaveBuilder().Chunk("LIST", Bytes(3)).Format(1, 8000, 8).Data(Bytes(4)).Build(), {8000, 1, 8}, 4, 56},
      {"data before fmt", WaveBuilder().Data(Bytes(6)).Format(1, 22050, 8).Build(), {22050, 1, 8}, 6, 20},
      {"longer fmt chunk (cbSize)",
       WaveBuilder().Chunk("fmt ", {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0, 0, 0})
           .Data(Bytes(2)).Build(), {22050, 1, 8}, 2, 46},
      {"part of a frame at the end is dropped", WaveBuilder().Format(2, 8000, 16).Data(Bytes(7)).Build(),
       {8000, 2, 16}, 1, 44},
      {"odd data without its pad byte at the very end",
       WaveBuilder().Format(1, 8000, 8).Chunk("data", Bytes(5), std::nullopt, false).Build(), {8000, 1, 8}, 5, 44},
      {"empty data", WaveBuilder().Format(1, 8000, 8).Data({}).Build(), {8000, 1, 8}, 0, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    auto image = ParseWaveImage(c.image, &why);
    ASSERT_TRUE(image.has_value()) << why;
    EXPECT_EQ(image->format.rate, c.format.rate);
    EXPECT_EQ(image->format.channels, c.format.channels);
    EXPECT_EQ(image->format.bits, c.format.bits);
    EXPECT_EQ(image->frames, c.frames);
    // The samples are not copied: the pointer leads into the caller's buffer, which must outlive
    // the result.
    EXPECT_EQ(image->samples, c.image.data() + c.dataOffset);
  }
}

TEST(WaveImage, ReadsNothingBeyondTheDeclaredRiffLength) {
  // Bytes after the RIFF's declared end are not the image's: trailing junk is ignored, and a
  // data chunk that lies (even partly) out there is not taken.
  auto image = WaveBuilder().Format(1, 8000, 8).Data(Bytes(4)).Build();
  // The extra 8 bytes have the shape of a chunk header, so a parser that walked on would take them
  // for one.
  image.insert(image.end(), {'j', 'u', 'n', 'k', 9, 9, 9, 9});
  auto parsed = ParseWaveImage(image);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->frames, 4u);

  // WAVE tag, fmt header and fmt body: 28 bytes, ending the RIFF just before the data chunk.
  // Adding 8 + 3 takes in the data header and 3 of its 4 sample bytes, still one short.
  const std::uint32_t justTheFormat = 4 + 8 + 16;
  EXPECT_FALSE(ParseWaveImage(WaveBuilder().Format(1, 8000, 8).Data(Bytes(4)).Build(justTheFormat)));
  EXPECT_FALSE(ParseWaveImage(WaveBuilder().Format(1, 8000, 8).Data(Bytes(4)).Build(justTheFormat + 8 + 3)));
}

TEST(WaveImage, RefusesShortTruncatedAndMalformedImages) {
  // 44 bytes of headers and 8 of samples make 52, so the truncated copy keeps 51 while its sizes
  // still promise 52.
  auto good = WaveBuilder().Format(1, 8000, 8).Data(Bytes(8)).Build();
  auto truncated = good;
  truncated.resize(good.size() - 1);
  auto chopped = good;
  chopped.resize(30);  // inside the fmt chunk
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"shorter than the RIFF header", {'R', 'I', 'F', 'F', 4, 0, 0}},
      {"not RIFF", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
      {"RIFF size too small for its own tag", WaveBuilder().Format(1, 8000, 8).Data(Bytes(2)).Build(2)},
      {"no chunks", WaveBuilder().Build()},
      {"no fmt", WaveBuilder().Data(Bytes(4)).Build()},
      {"no data", WaveBuilder().Format(1, 8000, 8).Build()},
      {"fmt too short", WaveBuilder().Chunk("fmt ", Bytes(14)).Data(Bytes(4)).Build()},
      {"not PCM", WaveBuilder().Format(1, 8000, 8, 3).Data(Bytes(4)).Build()},
      {"24-bit", WaveBuilder().Format(1, 8000, 24).Data(Bytes(6)).Build()},
      {"three channels", WaveBuilder().Format(3, 8000, 8).Data(Bytes(6)).Build()},
      {"no channels", WaveBuilder().Format(0, 8000, 8).Data(Bytes(6)).Build()},
      {"rate 0", WaveBuilder().Format(1, 0, 8).Data(Bytes(6)).Build()},
      {"data truncated by one byte", truncated},
      {"cut inside fmt", chopped},
      {"data size near 4 GiB", WaveBuilder().Format(1, 8000, 8).Chunk("data", Bytes(4), 0xFFFFFFFFu).Build()},
      {"chunk size overflows before fmt",
       WaveBuilder().Chunk("LIST", Bytes(2), 0xFFFFFFF0u).Format(1, 8000, 8).Data(Bytes(2)).Build()},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // A fresh string per case, so that an earlier refusal's reason cannot pass for this one's.
    std::string why;
    EXPECT_FALSE(ParseWaveImage(bytes, &why).has_value());
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace handheld
