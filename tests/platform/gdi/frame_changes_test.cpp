// Which rows of a picture changed since the one shown before it.
#include "core/gdi/frame_changes.h"

#include <gtest/gtest.h>

#include <vector>

namespace handheld::gdi {
namespace {

constexpr int kWidth = 4;
constexpr int kHeight = 6;
constexpr int kStride = 5;  // wider than the picture: the pixel past each row is not its own

std::vector<std::uint32_t> Picture(std::uint32_t fill) {
  std::vector<std::uint32_t> pixels(kStride * kHeight, fill);
  for (int y = 0; y < kHeight; ++y) pixels[y * kStride + kWidth] = 0xDEAD00u + static_cast<std::uint32_t>(y);
  return pixels;
}

TEST(FrameChanges, TellsTheSpanOfChangedRowsAgainstTheLastPicture) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changedPixels;  // (x, y) set to a new colour
    int first, end;
  };
  const Case cases[] = {
      {"nothing", {}, 0, 0},
      {"the padding past a row only", {{kWidth, 2}}, 0, 0},
      {"one pixel", {{3, 2}}, 2, 3},
      {"the first and the last row", {{0, 0}, {1, kHeight - 1}}, 0, kHeight},
      {"two rows apart", {{2, 1}, {0, 4}}, 1, 5},
  };
  for (const Case& c : cases) {
    FrameChanges changes;
    std::vector<std::uint32_t> pixels = Picture(0x102030);
    FrameChanges::Rows first = changes.Take(pixels.data(), kWidth, kHeight, kStride);
    EXPECT_TRUE(first.whole) << c.what;
    EXPECT_EQ(first.end - first.first, kHeight) << c.what;
    for (auto [x, y] : c.changedPixels) pixels[y * kStride + x] = 0xFFFFFF;
    FrameChanges::Rows rows = changes.Take(pixels.data(), kWidth, kHeight, kStride);
    EXPECT_FALSE(rows.whole) << c.what;
    EXPECT_EQ(rows.none(), c.first == c.end) << c.what;
    if (!rows.none()) {
      EXPECT_EQ(rows.first, c.first) << c.what;
      EXPECT_EQ(rows.end, c.end) << c.what;
    }
    // What changed is kept: the same picture again is no change.
    EXPECT_TRUE(changes.Take(pixels.data(), kWidth, kHeight, kStride).none()) << c.what;
  }
}

TEST(FrameChanges, ANewSizeIsAWholeNewPictureAndChangingBackIsAChange) {
  FrameChanges changes;
  std::vector<std::uint32_t> a = Picture(1);
  std::vector<std::uint32_t> b = Picture(2);
  changes.Take(a.data(), kWidth, kHeight, kStride);
  FrameChanges::Rows turned = changes.Take(a.data(), kHeight, kWidth, kHeight);
  EXPECT_TRUE(turned.whole);
  EXPECT_EQ(turned.end, kWidth);
  changes.Take(b.data(), kWidth, kHeight, kStride);
  FrameChanges::Rows back = changes.Take(a.data(), kWidth, kHeight, kStride);
  EXPECT_EQ(back.end - back.first, kHeight);
  EXPECT_TRUE(changes.Take(a.data(), kWidth, kHeight, kStride).none());
}

}  // namespace
}  // namespace handheld::gdi
