// Truncated and corrupt pictures: the decoder never reads past the data it is given
// (each stream sits in an exactly sized heap block, so AddressSanitizer sees any read
// beyond it), never writes past the picture, and always finishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gif/gif_decoder.h"
#include "sample_pictures.h"
#include "toolkit/image/gif_writer.h"

namespace {

using gif::DecodeStatus;
using gif::GifDecoder;

// The longest string a code can stand for: after a mismatch caused by the cut, at most
// one such string of leftovers comes before the index 0 that fills the rest.
constexpr std::size_t kLongestString = 4096;

struct Result {
  DecodeStatus status;
  std::vector<std::uint8_t> pixels;
};

Result DecodeExactCopy(GifDecoder& decoder, const std::vector<std::uint8_t>& bytes, std::size_t size, std::size_t pixels) {
  const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size]);
  std::copy_n(bytes.begin(), size, data.get());
  Result result{DecodeStatus::kOk, std::vector<std::uint8_t>(pixels, 0xAB)};
  result.status = decoder.Decode(std::span(data.get(), size), result.pixels);
  return result;
}

std::size_t MatchingPrefix(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

TEST(GifDamagedStream, TruncatedPictureIsCompletedWithIndexZero) {
  for (auto pattern : {gif_samples::Pattern::kNoise, gif_samples::Pattern::kFlat, gif_samples::Pattern::kMixed}) {
    const auto sample = gif_samples::MakeSample(pattern, 120, 90, 256);
    // No index 0 in the picture, so the fill after the cut is told apart from the picture.
    auto image = sample.image;
    for (auto& p : image.pixels) p = static_cast<std::uint8_t>(std::max<int>(p, 1));
    const std::vector<std::uint8_t> gif = toolkit::EncodeGif(image, sample.palette);
    const std::size_t dataStart = 13 + 768 + 11;

    auto decoder = std::make_unique<GifDecoder>();
    std::size_t previousPrefix = 0;
    const std::size_t step = std::max<std::size_t>(1, (gif.size() - dataStart) / 97);
    for (std::size_t size = dataStart; size < gif.size(); size += step) {
      const Result result = DecodeExactCopy(*decoder, gif, size, image.pixels.size());
      ASSERT_EQ(result.status, DecodeStatus::kOk) << sample.name << " cut at " << size;
      const std::size_t prefix = MatchingPrefix(result.pixels, image.pixels);
      EXPECT_GE(prefix, previousPrefix) << sample.name << ": more data decoded fewer pixels, cut at " << size;
      previousPrefix = prefix;
      const std::size_t zerosFrom = std::min(result.pixels.size(), prefix + kLongestString);
      EXPECT_TRUE(std::all_of(result.pixels.begin() + static_cast<std::ptrdiff_t>(zerosFrom), result.pixels.end(),
                              [](std::uint8_t p) { return p == 0; }))
          << sample.name << " cut at " << size;
    }
    // Without the terminating block and trailer the picture is still whole.
    const Result whole = DecodeExactCopy(*decoder, gif, gif.size() - 2, image.pixels.size());
    EXPECT_EQ(whole.pixels, image.pixels) << sample.name;
  }
}

TEST(GifDamagedStream, CutsInsideTheHeaderAreRefused) {
  const auto sample = gif_samples::MakeSample(gif_samples::Pattern::kNoise, 5, 5, 16);
  const std::vector<std::uint8_t> gif = toolkit::EncodeGif(sample.image, sample.palette);
  auto decoder = std::make_unique<GifDecoder>();
  for (std::size_t size = 3; size < 13 + 768 + 11; ++size) {
    EXPECT_EQ(DecodeExactCopy(*decoder, gif, size, 25).status, DecodeStatus::kTruncated) << "cut at " << size;
  }
}

// Random damage to the image data: changed bytes, changed sub-block lengths, data that
// stops. Whatever the decoder makes of it, it finishes within the picture.
TEST(GifDamagedStream, CorruptImageDataNeverEscapesThePicture) {
  const auto sample = gif_samples::MakeSample(gif_samples::Pattern::kMixed, 64, 40, 256);
  const std::vector<std::uint8_t> gif = toolkit::EncodeGif(sample.image, sample.palette);
  const std::size_t dataStart = 13 + 768 + 10;  // from the code size byte on
  auto decoder = std::make_unique<GifDecoder>();
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> damaged = gif;
    const int changes = 1 + static_cast<int>(next() % 8);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = dataStart + next() % (damaged.size() - dataStart);
      damaged[at] = static_cast<std::uint8_t>(next());
    }
    const std::size_t size = next() % 4 == 0 ? dataStart + next() % (damaged.size() - dataStart) : damaged.size();
    const Result result = DecodeExactCopy(*decoder, damaged, size, sample.image.pixels.size() + 16);
    // A changed or cut-off code size byte may refuse the stream; otherwise exactly the
    // picture is written.
    if (result.status != DecodeStatus::kOk) {
      EXPECT_TRUE(result.status == DecodeStatus::kUnsupported || result.status == DecodeStatus::kTruncated);
      continue;
    }
    EXPECT_TRUE(std::all_of(result.pixels.end() - 16, result.pixels.end(), [](std::uint8_t p) { return p == 0xAB; }));
  }
}

}  // namespace
