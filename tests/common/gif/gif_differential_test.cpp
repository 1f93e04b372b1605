// The decoder against Debian's giflib on many generated pictures: every size class from
// 1 x 1 to the full 240 x 320 screen, 2 to 256 colours, noise, flat areas and a mix.
// Streams come from both encoders (ours and giflib's), and both decoders must agree on
// both with each other and with the picture that was encoded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gif/gif_decoder.h"
#include "giflib_reference.h"
#include "sample_pictures.h"
#include "toolkit/image/gif_writer.h"

namespace {

using gif_samples::Pattern;

struct Shape {
  int width;
  int height;
};

struct DifferentialCase {
  Pattern pattern;
  Shape shape;
  int colors;
};

void PrintTo(const DifferentialCase& c, std::ostream* os) {
  *os << gif_samples::PatternName(c.pattern) << ' ' << c.shape.width << 'x' << c.shape.height << ' ' << c.colors << " colours";
}

std::vector<DifferentialCase> AllCases() {
  const Shape shapes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 5}, {16, 16}, {31, 17}, {64, 48}, {100, 1}, {1, 100}, {240, 320}};
  const int colorCounts[] = {2, 3, 4, 16, 100, 256};
  std::vector<DifferentialCase> cases;
  for (Pattern pattern : {Pattern::kNoise, Pattern::kFlat, Pattern::kMixed}) {
    for (Shape shape : shapes) {
      for (int colors : colorCounts) cases.push_back({pattern, shape, colors});
    }
  }
  return cases;
}

class GifDifferentialTest : public ::testing::TestWithParam<DifferentialCase> {
 protected:
  // Our decoder's pixels and palette (as many entries as the stream's table has).
  void DecodeWithOurs(const std::vector<std::uint8_t>& bytes, std::size_t tableEntries, gif_samples::GiflibPicture& out) {
    const auto size = gif::GifDecoder::ReadPictureSize(bytes);
    ASSERT_TRUE(size.has_value());
    out.image = toolkit::IndexedImage(size->width, size->height);
    ASSERT_EQ(decoder_->Decode(bytes, out.image.pixels), gif::DecodeStatus::kOk);
    out.palette.clear();
    for (std::size_t i = 0; i < tableEntries; ++i) {
      const gif::PaletteEntry& e = decoder_->palette()[i];
      out.palette.push_back(toolkit::Rgb{e.red, e.green, e.blue});
    }
  }

  std::unique_ptr<gif::GifDecoder> decoder_ = std::make_unique<gif::GifDecoder>();
};

TEST_P(GifDifferentialTest, BothDecodersAgreeOnBothEncoders) {
  const DifferentialCase& c = GetParam();
  const auto sample = gif_samples::MakeSample(c.pattern, c.shape.width, c.shape.height, c.colors);
  const std::vector<std::uint8_t> streams[] = {toolkit::EncodeGif(sample.image, sample.palette),
                                               gif_samples::EncodeWithGiflib(sample.image, sample.palette)};
  for (const auto& bytes : streams) {
    const std::size_t tableEntries = std::size_t{2} << (bytes.at(10) & 7);
    const auto reference = gif_samples::DecodeWithGiflib(bytes);
    ASSERT_TRUE(reference.has_value()) << sample.name;
    gif_samples::GiflibPicture ours;
    DecodeWithOurs(bytes, tableEntries, ours);
    EXPECT_EQ(ours.image, reference->image) << sample.name;
    EXPECT_EQ(ours.palette, reference->palette) << sample.name;
    EXPECT_EQ(ours.image, sample.image) << sample.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifDifferentialTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DifferentialCase>& info) {
                           const auto& c = info.param;
                           return std::string(gif_samples::PatternName(c.pattern)) + "_" +
                                  std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height) + "_" +
                                  std::to_string(c.colors);
                         });

}  // namespace
