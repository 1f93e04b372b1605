// The decoder on hand-made streams: every code and its width are written out, so each
// case pins down one rule of reading LZW codes and what happens on data that breaks it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gif/gif_decoder.h"
#include "gif_streams.h"
#include "sample_pictures.h"
#include "toolkit/image/gif_writer.h"

namespace {

using gif::DecodeStatus;
using gif::GifDecoder;
using gif_streams::Code;
using gif_streams::MakeStream;
using gif_streams::PackCodes;
using gif_streams::StreamLayout;

constexpr std::uint8_t kUntouched = 0xAB;

// With a minimum code size of 2: literals 0-3, clear 4, end 5, entries from 6.
constexpr unsigned kClear2 = 4;
constexpr unsigned kEnd2 = 5;

struct Decoded {
  DecodeStatus status;
  std::vector<std::uint8_t> pixels;
};

// Decodes from an exactly sized heap copy, so that a read past the data is caught.
Decoded DecodeBytes(const std::vector<std::uint8_t>& bytes, std::size_t outputSize) {
  const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), data.get());
  auto decoder = std::make_unique<GifDecoder>();
  Decoded result{DecodeStatus::kOk, std::vector<std::uint8_t>(outputSize, kUntouched)};
  result.status = decoder->Decode(std::span(data.get(), bytes.size()), result.pixels);
  return result;
}

struct CodeCase {
  std::string name;
  int width;
  int height;
  std::vector<Code> codes;
  std::vector<std::uint8_t> expected;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodeStreamTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeStreamTest, DecodesToExpectedPixels) {
  const CodeCase& c = GetParam();
  StreamLayout layout;
  layout.width = c.width;
  layout.height = c.height;
  const Decoded decoded = DecodeBytes(MakeStream(layout, PackCodes(c.codes)), c.expected.size());
  ASSERT_EQ(decoded.status, DecodeStatus::kOk);
  EXPECT_EQ(decoded.pixels, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lzw, CodeStreamTest,
    ::testing::Values(
        // "12" is decoded at pixels 2-3, across the end of the first row.
        CodeCase{"StringAcrossRows", 3, 2, {{kClear2, 3}, {1, 3}, {2, 3}, {6, 3}, {6, 4}, {kEnd2, 4}}, {1, 2, 1, 2, 1, 2}},
        // Code 6 and then 7 arrive before they are in the table: the previous string plus its first pixel.
        CodeCase{"CodeNotYetInTable", 3, 2, {{kClear2, 3}, {1, 3}, {6, 3}, {7, 3}}, {1, 1, 1, 1, 1, 1}},
        // After 0, 1, 2 the codes are 4 bits wide; the clear after the third pixel makes
        // them 3 bits again and the code after it is a literal.
        CodeCase{"ClearInMidRow", 4, 2,
                 {{kClear2, 3}, {0, 3}, {1, 3}, {2, 3}, {kClear2, 4}, {3, 3}, {1, 3}, {2, 3}, {3, 4}, {0, 4}},
                 {0, 1, 2, 3, 1, 2, 3, 0}},
        // Without a clear first, the first code is a literal and makes no entry, so "12" is 6.
        CodeCase{"FirstCodeNotClear", 4, 1, {{1, 3}, {2, 3}, {6, 3}}, {1, 2, 1, 2}},
        CodeCase{"ClearAfterClear", 3, 1, {{kClear2, 3}, {kClear2, 3}, {3, 3}, {3, 3}, {kEnd2, 3}}, {3, 3, 0}},
        // The end code ends the picture even with codes after it; the rest is index 0.
        CodeCase{"EndCodeInMidPicture", 4, 1, {{kClear2, 3}, {1, 3}, {2, 3}, {kEnd2, 3}, {3, 3}, {3, 3}}, {1, 2, 0, 0}},
        // Corrupt codes end decoding: the rest is index 0.
        CodeCase{"CodeBeyondTable", 4, 1, {{kClear2, 3}, {1, 3}, {7, 3}, {1, 3}}, {1, 0, 0, 0}},
        CodeCase{"EntryCodeRightAfterClear", 3, 1, {{kClear2, 3}, {6, 3}, {1, 3}}, {0, 0, 0}},
        // The data stops (a zero-length block follows) before the picture is complete.
        CodeCase{"DataEndsEarly", 5, 2, {{kClear2, 3}, {3, 3}, {2, 3}}, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Literal codes only, at minimum code size 8: every code after the first makes an entry
// (entry 257 + k is pixel k-1 then pixel k), so the widths follow from the count alone:
// 255 codes of 9 bits, 512 of 10, 1024 of 11, and 12 bits from then on.
class LiteralRun {
 public:
  void Put(std::uint8_t pixel) {
    codes_.push_back({pixel, Width(literals_++)});
    pixels_.push_back(pixel);
  }
  void PutCode(unsigned code, std::vector<std::uint8_t> string) {
    codes_.push_back({code, Width(literals_++)});
    pixels_.insert(pixels_.end(), string.begin(), string.end());
  }
  std::vector<Code> codes_{{256, 9}};
  std::vector<std::uint8_t> pixels_;

 private:
  static unsigned Width(std::size_t index) { return index < 255 ? 9 : index < 767 ? 10 : index < 1791 ? 11 : 12; }
  std::size_t literals_ = 0;
};

std::uint8_t PixelAt(std::size_t k) { return static_cast<std::uint8_t>((k * 37 + k / 256) & 0xFF); }

TEST(GifDecoderCodeSize, GrowsToTenBitsWhenTheNextCodeReaches512) {
  LiteralRun run;
  for (std::size_t k = 0; k < 300; ++k) run.Put(PixelAt(k));
  StreamLayout layout{.width = 30, .height = 10, .tableEntries = 256, .minimumCodeSize = 8};
  const Decoded decoded = DecodeBytes(MakeStream(layout, PackCodes(run.codes_)), 300);
  ASSERT_EQ(decoded.status, DecodeStatus::kOk);
  EXPECT_EQ(decoded.pixels, run.pixels_);
}

TEST(GifDecoderCodeSize, FullTableStaysAtTwelveBitsUntilAClear) {
  LiteralRun run;
  std::size_t k = 0;
  for (; k < 3839; ++k) run.Put(PixelAt(k));  // the last of these makes entry 4095
  for (; k < 3939; ++k) run.Put(PixelAt(k));  // no more entries: 12 bits, the table unchanged
  run.PutCode(258, {PixelAt(0), PixelAt(1)});
  run.PutCode(4095, {PixelAt(3837), PixelAt(3838)});
  run.codes_.push_back({256, 12});  // the clear that was put off, read at 12 bits
  for (std::uint8_t p : {9, 8, 7, 6, 5}) {
    run.codes_.push_back({p, 9});
    run.pixels_.push_back(p);
  }
  ASSERT_EQ(run.pixels_.size(), 47u * 84u);
  StreamLayout layout{.width = 47, .height = 84, .tableEntries = 256, .minimumCodeSize = 8};
  const Decoded decoded = DecodeBytes(MakeStream(layout, PackCodes(run.codes_)), run.pixels_.size());
  ASSERT_EQ(decoded.status, DecodeStatus::kOk);
  EXPECT_EQ(decoded.pixels, run.pixels_);
}

TEST(GifDecoderStream, SubBlocksOfAnySizeReadAlike) {
  const auto sample = gif_samples::MakeSample(gif_samples::Pattern::kMixed, 37, 23, 200);
  const std::vector<std::uint8_t> gif = toolkit::EncodeGif(sample.image, sample.palette);
  for (std::size_t blockSize : {1u, 2u, 3u, 7u, 8u, 9u, 254u}) {
    const Decoded decoded = DecodeBytes(gif_streams::Reblock(gif, blockSize), sample.image.pixels.size());
    ASSERT_EQ(decoded.status, DecodeStatus::kOk);
    EXPECT_EQ(decoded.pixels, sample.image.pixels) << "blocks of " << blockSize;
  }
}

TEST(GifDecoderStream, RowByRowMatchesWholePicture) {
  // Long strings of one colour cross many rows; rows of one pixel stress that most.
  for (int width : {1, 2, 5, 64}) {
    const auto sample = gif_samples::MakeSample(gif_samples::Pattern::kFlat, width, 300 / width + 40, 3);
    const std::vector<std::uint8_t> gif = toolkit::EncodeGif(sample.image, sample.palette);
    auto decoder = std::make_unique<GifDecoder>();
    ASSERT_EQ(decoder->BeginDecode(gif), DecodeStatus::kOk);
    std::vector<std::uint8_t> rows(sample.image.pixels.size());
    for (int y = 0; y < sample.image.height; ++y) decoder->DecodeLine(&rows[static_cast<std::size_t>(y * width)], width);
    EXPECT_EQ(rows, sample.image.pixels) << "width " << width;
  }
}

TEST(GifDecoderHeader, ReadsTheColourTableAndClearsTheRest) {
  StreamLayout layout{.width = 2, .height = 1, .tableEntries = 4};
  auto decoder = std::make_unique<GifDecoder>();
  // A previous picture with a full table must not show through the smaller one.
  const auto big = gif_samples::MakeSample(gif_samples::Pattern::kNoise, 4, 4, 256);
  std::vector<std::uint8_t> pixels(16);
  ASSERT_EQ(decoder->Decode(toolkit::EncodeGif(big.image, big.palette), pixels), DecodeStatus::kOk);

  ASSERT_EQ(decoder->Decode(MakeStream(layout, PackCodes({{kClear2, 3}, {3, 3}, {1, 3}})), pixels), DecodeStatus::kOk);
  EXPECT_EQ(decoder->size(), (gif::PictureSize{2, 1}));
  const gif::PaletteEntry third = decoder->palette()[3];  // stored as (3, 6, 9)
  EXPECT_EQ(third.red, 3);
  EXPECT_EQ(third.green, 6);
  EXPECT_EQ(third.blue, 9);
  for (std::size_t i = 4; i < 256; ++i) EXPECT_EQ(decoder->Rgb565Table()[i], 0) << "entry " << i;
}

TEST(GifDecoderHeader, Rgb565KeepsTheHighBitsOfEachChannel) {
  EXPECT_EQ(gif::ToRgb565(255, 255, 255), 0xFFFF);
  EXPECT_EQ(gif::ToRgb565(8, 4, 8), 0x0821);
  EXPECT_EQ(gif::ToRgb565(7, 3, 7), 0x0000);
  EXPECT_EQ(gif::ToRgb565(255, 0, 0), 0xF800);
  EXPECT_EQ(gif::ToRgb565(0, 255, 0), 0x07E0);
}

struct RefusedCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  DecodeStatus status;
};

std::vector<std::uint8_t> ValidStream() {
  return MakeStream(StreamLayout{.width = 2, .height = 2}, PackCodes({{kClear2, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}));
}

std::vector<std::uint8_t> Changed(std::size_t at, std::uint8_t value) {
  std::vector<std::uint8_t> bytes = ValidStream();
  bytes.at(at) = value;
  return bytes;
}

std::vector<std::uint8_t> Cut(std::size_t size) {
  std::vector<std::uint8_t> bytes = ValidStream();
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> WithCommentBeforeImage() {
  std::vector<std::uint8_t> bytes = ValidStream();
  const std::vector<std::uint8_t> comment = {0x21, 0xFE, 0x02, 'h', 'i', 0x00};
  bytes.insert(bytes.begin() + 13 + 12, comment.begin(), comment.end());
  return bytes;
}

// The stream's descriptor starts at 13 + 3 * 4 = 25; its flags are at 34, the code size at 35.
TEST(GifDecoderHeader, RefusesWhatItCannotReadAndLeavesTheOutputAlone) {
  const std::vector<RefusedCase> cases = {
      {"empty", {}, DecodeStatus::kTruncated},
      {"not a GIF", Changed(0, 'J'), DecodeStatus::kNotGif},
      {"header cut", Cut(12), DecodeStatus::kTruncated},
      {"colour table cut", Cut(20), DecodeStatus::kTruncated},
      {"descriptor cut", Cut(33), DecodeStatus::kTruncated},
      {"code size byte missing", Cut(35), DecodeStatus::kTruncated},
      {"extension block before the image", WithCommentBeforeImage(), DecodeStatus::kUnsupported},
      {"local colour table", Changed(34, 0x80), DecodeStatus::kUnsupported},
      {"code size 0", Changed(35, 0), DecodeStatus::kUnsupported},
      {"code size 9", Changed(35, 9), DecodeStatus::kUnsupported},
      {"code size 255", Changed(35, 255), DecodeStatus::kUnsupported},
  };
  for (const RefusedCase& c : cases) {
    const Decoded decoded = DecodeBytes(c.bytes, 4);
    EXPECT_EQ(decoded.status, c.status) << c.name;
    EXPECT_EQ(decoded.pixels, std::vector<std::uint8_t>(4, kUntouched)) << c.name;
  }
}

TEST(GifDecoderHeader, RefusesAnOutputSmallerThanThePicture) {
  const Decoded tooSmall = DecodeBytes(ValidStream(), 3);
  EXPECT_EQ(tooSmall.status, DecodeStatus::kDoesNotFit);
  EXPECT_EQ(tooSmall.pixels, std::vector<std::uint8_t>(3, kUntouched));
  // A larger output is fine: only the picture's pixels are written.
  const Decoded larger = DecodeBytes(ValidStream(), 6);
  EXPECT_EQ(larger.status, DecodeStatus::kOk);
  EXPECT_EQ(larger.pixels, (std::vector<std::uint8_t>{1, 1, 1, 1, kUntouched, kUntouched}));
}

TEST(GifDecoderHeader, IgnoresTheVersionTheImagePlacementAndWhatFollowsTheImage) {
  std::vector<std::uint8_t> bytes = ValidStream();
  bytes[3] = 'x';                  // version "x9a"
  bytes[26] = 5;                   // image left
  bytes[30] = 1;                   // image width 1: the logical screen's size is decoded
  bytes.insert(bytes.end(), 300, 0xEE);  // whatever comes after the trailer
  const Decoded decoded = DecodeBytes(bytes, 4);
  ASSERT_EQ(decoded.status, DecodeStatus::kOk);
  EXPECT_EQ(decoded.pixels, (std::vector<std::uint8_t>{1, 1, 1, 1}));
}

}  // namespace
