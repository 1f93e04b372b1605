// Drawing: crisp shapes and lettering, effects that work pixel by pixel, sprite sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/draw/canvas.h"
#include "toolkit/draw/effects.h"
#include "toolkit/image/sprite_sheet.h"

namespace toolkit {
namespace {

// Smoothed edges would leave alpha values between 0 and 255, so a single such pixel fails the
// image.
bool AllHard(const RgbaImage& image) {
  return std::all_of(image.pixels.begin(), image.pixels.end(), [](Rgba p) { return p.a == 0 || p.a == 255; });
}

int Opaque(const RgbaImage& image) {
  return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(), [](Rgba p) { return p.a == 255; }));
}

TEST(Canvas, CrispShapesAndLetteringHaveNoHalfTransparentEdges) {
  Canvas canvas(64, 40);
  canvas.FillEllipse(12, 12, 9, 6, Rgb{200, 40, 40});
  canvas.StrokeRoundedRect(30, 2, 30, 20, 5, {Rgb{0, 0, 255}, 2});
  canvas.FillPolygon(std::vector<Point>{{2, 38}, {20, 24}, {30, 38}}, Rgb{0, 200, 0});
  const double width = canvas.DrawText("Score 90", 32, 26, {.pixelSize = 11});
  const RgbaImage image = canvas.ToImage();
  EXPECT_TRUE(AllHard(image));
  EXPECT_EQ(image.at(12, 12), (Rgba{200, 40, 40, 255}));
  EXPECT_EQ(image.at(0, 0).a, 0);
  // The limits on the width are loose because the exact value depends on the font's glyphs.
  EXPECT_GT(width, 20);
  EXPECT_LT(width, 60);
}

TEST(Canvas, TextStaysInsideItsLineBoxAndAligns) {
  const TextStyle style{.font = Font::kSansBold, .pixelSize = 12, .color = {255, 255, 0, 255}};
  for (Align align : {Align::kLeft, Align::kCenter, Align::kRight}) {
    Canvas canvas(100, 30);
    const TextMetrics metrics = canvas.MeasureText("HIGH", style);
    canvas.DrawText("HIGH", 50, 8, style, align);
    const RgbaImage image = canvas.ToImage();
    // The box starts inside out, so the first visible pixel sets all four sides. If nothing is
    // drawn it stays that way and the left and right checks fail.
    int left = 100, right = -1, top = 30, bottom = -1;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 100; ++x) {
        if (image.at(x, y).a == 0) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    EXPECT_GE(top, 8);
    EXPECT_LE(bottom, 8 + metrics.height() + 1);
    // The x given to DrawText is the anchor: for a text 40 wide, the left edge falls at 50, 30 or
    // 10.
    const double expectedLeft = align == Align::kLeft ? 50 : align == Align::kCenter ? 50 - metrics.width / 2 : 50 - metrics.width;
    EXPECT_NEAR(left, expectedLeft, 2.5);
    // right is the index of the last inked pixel, so its outer edge is one further. The tolerance
    // covers the blank space beside the glyphs.
    EXPECT_NEAR(right + 1, expectedLeft + metrics.width, 2.5);
  }
}

TEST(Canvas, OutlinedTextRingsTheLetters) {
  Canvas plain(60, 20), outlined(60, 20);
  TextStyle style{.pixelSize = 12};
  plain.DrawText("Go", 5, 2, style);
  style.outline = Rgba{0, 0, 0, 255};
  outlined.DrawText("Go", 5, 2, style);
  const RgbaImage a = plain.ToImage(), b = outlined.ToImage();
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    // Only the letters' solid pixels must survive; the outline is expected to fill the pixels
    // around them.
    if (a.pixels[i].a == 255) {
      EXPECT_EQ(b.pixels[i], a.pixels[i]) << "letters unchanged";
    }
  }
  EXPECT_GT(Opaque(b), Opaque(a) * 3 / 2);
}

TEST(Effects, OutlineAndShadowArePixelExact) {
  RgbaImage dot(5, 5, kTransparent);
  dot.at(2, 2) = Rgba{255, 255, 255, 255};
  RgbaImage ring = dot;
  AddOutline(ring, Rgba{1, 1, 1, 255});
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      // The ring is the 3 by 3 block around the dot without its centre, so diagonal neighbours
      // count too. Testing red for 1 tells the ring from the white dot.
      const bool inRing = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1 && !(x == 2 && y == 2);
      EXPECT_EQ(ring.at(x, y).a == 255 && ring.at(x, y).r == 1, inRing) << x << "," << y;
    }
  }
  RgbaImage shadowed = dot;
  AddDropShadow(shadowed, Rgba{9, 9, 9, 255}, 1, 2);
  // The dot at (2, 2) moved by (1, 2) lands on (3, 4). The count of two opaque pixels below shows
  // that nothing else became solid.
  EXPECT_EQ(shadowed.at(3, 4), (Rgba{9, 9, 9, 255}));
  EXPECT_EQ(shadowed.at(2, 2), dot.at(2, 2));
  EXPECT_EQ(Opaque(shadowed), 2);
}

TEST(SpriteSheet, PlacesFramesAndRefusesLayoutMistakes) {
  SpriteSheet sheet(32, 16);
  const RgbaImage red(8, 8, Rgba{255, 0, 0, 255});
  // The 10 is the distance between left edges, not the gap: frames start at 0, 10 and 20, and the
  // last covers columns 20 to 27.
  sheet.PlaceRow({red, red, red}, 0, 0, 10, "ship");
  EXPECT_EQ(sheet.image().at(27, 7), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(sheet.image().at(28, 7).a, 0);
  EXPECT_EQ(sheet.placements().size(), 3u);
  EXPECT_EQ(sheet.placements()[2].x, 20);
  EXPECT_THROW(sheet.Place(red, 5, 5, "overlapping"), std::runtime_error);
  // Column 25 + 8 = 33 passes the width of 32, and row 9 + 8 = 17 passes the height of 16.
  EXPECT_THROW(sheet.Place(red, 25, 9, "off the edge"), std::runtime_error);
  // Frames may touch: this one starts on the row just below the first. The count of four also
  // shows that the refused frames left no entry.
  sheet.Place(red, 0, 8);
  EXPECT_EQ(sheet.placements().size(), 4u);
}

}  // namespace
}  // namespace toolkit
