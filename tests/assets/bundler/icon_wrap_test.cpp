#include <gtest/gtest.h>

#include "icon_wrap.h"

namespace bundler {
namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}

// A bottom-up 8-bit DIB of 3 x 2 pixels and a four-colour table.
std::vector<std::uint8_t> SmallDib() {
  std::vector<std::uint8_t> d(40 + 16 + 4 * 2, 0);
  d[0] = 40;
  d[4] = 3;
  d[8] = 2;
  d[12] = 1;
  d[14] = 8;
  d[32] = 4;
  const std::uint8_t rows[2][4] = {{0, 1, 2, 0}, {3, 0, 1, 0}};  // the bottom row first
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) d[56 + static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x)] = rows[y][x];
  }
  return d;
}

TEST(IconWrapTest, ABareDibBecomesAOneImageIconWithIndexZeroMaskedOut) {
  std::string why;
  const std::vector<std::uint8_t> dib = SmallDib();
  auto icon = WrapDibAsIcon(dib, why);
  ASSERT_TRUE(icon.has_value()) << why;
  const std::vector<std::uint8_t>& f = *icon;
  EXPECT_TRUE(IsIconFile(f));
  EXPECT_EQ(f[4], 1);                              // one image
  EXPECT_EQ(f[6], 3);                              // width
  EXPECT_EQ(f[7], 2);                              // height
  EXPECT_EQ(Le32(f, 18), 22u);                     // the image follows the directory
  EXPECT_EQ(Le32(f, 14), f.size() - 22);           // and runs to the end
  EXPECT_EQ(Le32(f, 22 + 8), 4u);                  // colour rows and mask rows
  EXPECT_TRUE(std::equal(dib.begin() + 40, dib.end(), f.begin() + 22 + 40));  // table and pixels kept
  const std::size_t mask = 22 + dib.size();
  ASSERT_EQ(f.size(), mask + 2 * 4);
  EXPECT_EQ(f[mask], 0x80);             // bottom row: pixel 0; the padding past the width stays clear
  EXPECT_EQ(f[mask + 4], 0x40);         // top row: pixel 1
}

TEST(IconWrapTest, RefusesWhatIsNotAnEightBitBottomUpDib) {
  auto broken = [](auto change) {
    std::vector<std::uint8_t> d = SmallDib();
    change(d);
    return d;
  };
  const std::vector<std::uint8_t> cases[] = {
      {'G', 'I', 'F'},
      broken([](auto& d) { d[14] = 4; }),                     // 4 bits a pixel
      broken([](auto& d) { d[16] = 1; }),                     // compressed
      broken([](auto& d) { d[8] = 0xFE, d[9] = d[10] = d[11] = 0xFF; }),  // top-down
      broken([](auto& d) { d[5] = 2; }),                      // wider than 256
      broken([](auto& d) { d.resize(d.size() - 1); }),        // short
  };
  for (const auto& bytes : cases) {
    std::string why;
    EXPECT_FALSE(WrapDibAsIcon(bytes, why).has_value());
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace bundler
