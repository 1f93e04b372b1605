/*
 * Checks the keyed blits, which copy, blend or lighten 16-bit pixels and leave out those in a key
 * colour, and their scaled forms. Numbered source pixels show which one reached each destination
 * pixel, and Changed reveals writes outside the expected area. The unscaled copy is compared with
 * a plain per-pixel model at many positions, while the scaled blits are held against written-out
 * rows. Rectangles at the ends of the int range test that clipping does not overflow, and null
 * pictures and empty rectangles must draw nothing.
 */
#include "shooter/shell/blits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "frame.h"
#include "shooter/shell/back_buffer.h"

namespace korvane {
namespace {

using testing::Frame;
using testing::PixelSet;

// A 10 x 5 picture with distinct pixels and two key-coloured ones; the blits copy its
// 8 x 3 rectangle at (1, 1).
struct Picture {
  static constexpr int kWidth = 10;
  static constexpr int kHeight = 5;
  std::vector<std::uint16_t> pixels;
  Picture() : pixels(kWidth * kHeight) {
    // The values run from 100 to 149, so no two pixels match and none equals the background of 7
    // used in the clipping test.
    for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = static_cast<std::uint16_t>(100 + i);
    // Seen from the copied rectangle at (1, 1), the two keyed pixels are at (2, 0) and (7, 2). The
    // second is its last corner, so key handling is also tested where clipping cuts.
    pixels[1 * kWidth + 3] = kKeyColor;
    pixels[3 * kWidth + 8] = kKeyColor;
  }
  std::uint16_t at(int x, int y) const { return pixels[y * kWidth + x]; }
};

struct ClipCase {
  int x;
  int y;
};

class FixedKeyClip : public ::testing::TestWithParam<ClipCase> {};

// Each destination pixel either shows the matching source pixel or is left alone,
// judged pixel by pixel without any clipping arithmetic.
TEST_P(FixedKeyClip, ShowsExactlyTheVisiblePartOfTheSource) {
  const ClipCase c = GetParam();
  constexpr int kW = 8, kH = 3, kSourceX = 1, kSourceY = 1;
  constexpr std::uint16_t kBackground = 7;
  Picture picture;
  Frame frame(kBackground, 12, 9);
  // The frame is only 12 x 9, so an 8 x 3 rectangle can cross each edge with small offsets. The
  // source pitch of 10 is wider than the rectangle, which would show a blit that steps by its own
  // width.
  BlitKeyed(frame.data(), c.x, c.y, kW, kH, frame.width, frame.height, picture.pixels.data(), kSourceX, kSourceY,
            Picture::kWidth);
  for (int py = 0; py < frame.height; ++py) {
    for (int px = 0; px < frame.width; ++px) {
      // The subtraction is done in 64 bits because px - INT_MIN overflows an int.
      const long long j = static_cast<long long>(px) - c.x;
      const long long i = static_cast<long long>(py) - c.y;
      std::uint16_t expected = kBackground;
      if (j >= 0 && j < kW && i >= 0 && i < kH) {
        const std::uint16_t source = picture.at(kSourceX + static_cast<int>(j), kSourceY + static_cast<int>(i));
        if (source != kKeyColor) expected = source;
      }
      ASSERT_EQ(frame.at(px, py), expected) << "pixel " << px << "," << py;
    }
  }
}

// The extreme positions are there for the arithmetic: INT_MAX plus the width or height overflows
// an int, so a blit must not compute the far edge that way.
INSTANTIATE_TEST_SUITE_P(Positions, FixedKeyClip,
                         ::testing::Values(ClipCase{2, 3}, ClipCase{-5, 0},   // shows from the sixth column
                                           ClipCase{-7, 2}, ClipCase{-8, 0},  // last column, then nothing
                                           ClipCase{9, 1}, ClipCase{12, 0},   // right edge, then nothing
                                           ClipCase{0, -2}, ClipCase{0, -3},  // top edge
                                           ClipCase{4, 7}, ClipCase{0, 9},    // bottom edge
                                           ClipCase{-3, -1}, ClipCase{6, 8},  // corners
                                           ClipCase{INT_MIN, 0}, ClipCase{INT_MAX, INT_MAX},
                                           ClipCase{INT_MIN, INT_MIN}, ClipCase{0, INT_MAX - 1}));

using FixedBlit = void (*)(std::uint16_t*, int, int, int, int, int, int, const std::uint16_t*, int, int, int);

struct WriteCase {
  const char* name;
  FixedBlit blit;
  std::uint16_t source;
  std::uint16_t destination;
  std::uint16_t expected;
};

TEST(FixedKeyBlits, WriteBlendOrLightenAndSkipTheKey) {
  // Blending halves each channel of both pixels, dropping the lowest bit, and adds the halves.
  // White on black gives 15, 31, 15, which is 0x7BEF; blue on red gives 15, 0, 15, which is
  // 0x780F. Lightening adds 0x7BEF to the halved destination and uses the source only for its key
  // test, so white becomes 0x7BEF + 0x7BEF = 0xF7DE.
  const WriteCase cases[] = {
      {"copy", BlitKeyed, 0x1234, 0xFFFF, 0x1234},
      {"copy skips key", BlitKeyed, kKeyColor, 0x1234, 0x1234},
      {"blend white on black", BlitKeyedBlend, 0xFFFF, 0x0000, 0x7BEF},
      {"blend blue on red", BlitKeyedBlend, 0x001F, 0xF800, 0x780F},
      {"blend skips key", BlitKeyedBlend, kKeyColor, 0x0000, 0x0000},
      {"lighten black", BlitKeyedLighten, 0x0001, 0x0000, 0x7BEF},
      {"lighten white", BlitKeyedLighten, 0x0001, 0xFFFF, 0xF7DE},
      {"lighten skips key", BlitKeyedLighten, kKeyColor, 0x0000, 0x0000},
  };
  for (const WriteCase& c : cases) {
    std::uint16_t pixel = c.destination;
    // A single variable serves as a 1 x 1 frame and another as a 1 x 1 picture with pitch 1, so no
    // clipping takes part in the result.
    c.blit(&pixel, 0, 0, 1, 1, 1, 1, &c.source, 0, 0, 1);
    EXPECT_EQ(pixel, c.expected) << c.name;
  }
}

TEST(FixedKeyBlits, NullPicturesDrawNothing) {
  Frame frame(5);
  const std::uint16_t source = 1;
  // With no destination there is nothing to compare, so the call only has to return. The frame
  // check below covers the null source.
  BlitKeyed(nullptr, 0, 0, 1, 1, 240, 320, &source, 0, 0, 1);
  BlitKeyed(frame.data(), 0, 0, 1, 1, 240, 320, nullptr, 0, 0, 1);
  EXPECT_TRUE(frame.Changed(5).empty());
}

TEST(FixedKeyBlits, GlyphKeyIsComparedOnSixteenBits) {
  const std::uint16_t source[2] = {0xF800, 0x0001};
  std::uint16_t row[2] = {9, 9};
  // The key 0x1F800 has a bit above the sixteenth. Cut to 16 bits it is 0xF800 and matches the
  // first pixel; compared whole, it could never equal a 16-bit pixel.
  BlitKeyedWith(row, 0, 0, 2, 1, 2, 1, source, 0, 0, 2, 0x1F800);
  EXPECT_EQ(row[0], 9);
  EXPECT_EQ(row[1], 1);
}

// Source pixels numbered 1, 2, 3, ... row by row.
std::vector<std::uint16_t> Numbered(int width, int height) {
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width * height));
  // Counting starts at 1 so that a copied pixel always differs from the frame's background of 0.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint16_t>(i + 1);
  return pixels;
}

struct ScaledRowCase {
  const char* name;
  int dx;
  int dw;
  int sourceWidth;
  std::vector<std::uint16_t> expected;  // from column max(dx, 0) on, row 0
};

TEST(ScaledBlits, MapTheVisibleSourceSpanOntoTheVisibleColumns) {
  // The left-clipped case skips 3 * 4 / 8 = 1 source pixel, rounded down, and spreads the
  // remaining 3 over 5 columns: steps of 0.6 give offsets 0, 0, 1, 1, 2 and so 2, 2, 3, 3, 4. In
  // the last case the step of 2/3 is rounded down as well, so column 3 falls just short of 2 and
  // repeats pixel 2.
  const ScaledRowCase cases[] = {
      {"double", 10, 8, 4, {1, 1, 2, 2, 3, 3, 4, 4}},
      {"halve", 10, 2, 4, {1, 3}},
      {"right edge clipped: same factor, matching part", 234, 8, 4, {1, 1, 2, 2, 3, 3}},
      {"left edge clipped: steps recomputed for what shows", -3, 8, 4, {2, 2, 3, 3, 4}},
      {"one and a half", 0, 6, 4, {1, 1, 2, 2, 3, 4}},
  };
  for (const ScaledRowCase& c : cases) {
    Frame frame(0);
    const std::vector<std::uint16_t> source = Numbered(c.sourceWidth, 1);
    BlitScaledKeyed(frame.data(), c.dx, 0, c.dw, 1, source.data(), 0, 0, c.sourceWidth, 1, c.sourceWidth, kKeyColor);
    const int first = c.dx < 0 ? 0 : c.dx;
    std::vector<std::uint16_t> shown;
    for (int x = first; x < first + static_cast<int>(c.expected.size()); ++x) shown.push_back(frame.at(x, 0));
    EXPECT_EQ(shown, c.expected) << c.name;
    // The count catches stray pixels outside the compared stretch, including those on other rows.
    EXPECT_EQ(frame.Changed(0).size(), c.expected.size()) << c.name;
  }
}

TEST(ScaledBlits, DoubleSizeRepeatsEachPixelInBothDirections) {
  Frame frame(0);
  const std::vector<std::uint16_t> source = Numbered(3, 2);
  BlitScaledKeyed(frame.data(), 100, 200, 6, 4, source.data(), 0, 0, 3, 2, 3, kKeyColor);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c) EXPECT_EQ(frame.at(100 + c, 200 + r), source[(r / 2) * 3 + c / 2]) << c << "," << r;
  }
  EXPECT_EQ(frame.Changed(0).size(), 24u);
}

TEST(ScaledBlits, BottomClipAndSourceOffset) {
  Frame frame(0);
  const std::vector<std::uint16_t> source = Numbered(5, 5);
  // Rows 1-4 of column 2, doubled, placed so that only six of the eight rows show.
  BlitScaledKeyed(frame.data(), 0, 314, 1, 8, source.data(), 2, 1, 1, 4, 5, kKeyColor);
  // With five pixels to a row, column 2 of row 1 holds 1 * 5 + 2 + 1 = 8, and each further row
  // adds 5. The frame ends at row 320, which cuts off the doubled 23.
  const std::uint16_t expected[] = {8, 8, 13, 13, 18, 18};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(frame.at(0, 314 + r), expected[r]) << r;
}

TEST(ScaledBlits, KeyBlendAndChoiceByFlag) {
  const std::uint16_t source[3] = {0x0000, 0xFFFF, 0x1234};
  Frame frame(0);
  BlitScaledKeyed(frame.data(), 0, 0, 3, 1, source, 0, 0, 3, 1, 3, 0x1234);
  EXPECT_EQ(frame.at(0, 0), 0x0000);
  EXPECT_EQ(frame.at(1, 0), 0xFFFF);
  EXPECT_EQ(frame.at(2, 0), 0x0000);  // the caller's key is left out

  Frame blended(0xFFFF);
  // A flag of 0 blends and 1 copies. The black pixel over white tells them apart: 0x7BEF when
  // blended, 0x0000 when copied.
  BlitScaledKeyedOrBlend(blended.data(), 0, 0, 3, 1, source, 0, 0, 3, 1, 3, kKeyColor, 0);
  EXPECT_EQ(blended.at(0, 0), 0x7BEF);
  Frame copied(0xFFFF);
  BlitScaledKeyedOrBlend(copied.data(), 0, 0, 3, 1, source, 0, 0, 3, 1, 3, kKeyColor, 1);
  EXPECT_EQ(copied.at(0, 0), 0x0000);
}

TEST(ScaledBlits, EmptyOrOffScreenRectanglesDrawNothing) {
  struct Case {
    int dx, dy, dw, dh, sw, sh;
  };
  // The first row has sizes of zero or below. The second has rectangles that just touch the frame
  // from outside, such as x = -4 with width 4, whose last column is -1. The third goes to the ends
  // of the int range.
  const Case cases[] = {
      {0, 0, 0, 4, 4, 4},         {0, 0, 4, -1, 4, 4},        {0, 0, 4, 4, 0, 4},        {0, 0, 4, 4, 4, -2},
      {240, 0, 4, 4, 4, 4},       {0, 320, 4, 4, 4, 4},       {-4, 0, 4, 4, 4, 4},       {0, -4, 4, 4, 4, 4},
      {INT_MIN, 0, 4, 4, 4, 4},   {INT_MAX, 0, 4, 4, 4, 4},   {0, INT_MAX, 4, 4, 4, 4},  {INT_MIN, INT_MIN, 4, 4, 4, 4},
  };
  const std::vector<std::uint16_t> source = Numbered(4, 4);
  for (const Case& c : cases) {
    Frame frame(0);
    BlitScaledKeyed(frame.data(), c.dx, c.dy, c.dw, c.dh, source.data(), 0, 0, c.sw, c.sh, 4, kKeyColor);
    EXPECT_TRUE(frame.Changed(0).empty()) << c.dx << "," << c.dy << " " << c.dw << "x" << c.dh;
  }
}

TEST(ScaledBlits, HugeDestinationStaysInsideTheSource) {
  // A 4 x 4 picture blown up far past every edge: only source pixels are read (ASan
  // checks) and the whole frame is covered.
  const std::vector<std::uint16_t> source = Numbered(4, 4);
  Frame frame(0);
  // Each source pixel covers 100000 columns, so the 240 visible ones are less than a single source
  // pixel wide. A visible span that rounds down to zero must still paint the frame.
  BlitScaledKeyed(frame.data(), -100000, -100000, 400000, 400000, source.data(), 0, 0, 4, 4, 4, kKeyColor);
  EXPECT_EQ(frame.Changed(0).size(), static_cast<std::size_t>(kScreenPixels));
}

}  // namespace
}  // namespace korvane
