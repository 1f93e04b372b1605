/*
 * Checks the box, line, triangle, quad and gradient drawing pixel by pixel on a frame of 240 x 320
 * pixels in 5-6-5 colour. A Frame starts filled with one background value, a shape is drawn
 * through its data pointer, and Changed(background) returns the set of pixels that no longer hold
 * that value, to be compared with an expected set. Where the colour itself matters, as in blends
 * and gradients, at() reads single pixels. Triangle() wraps these steps for the triangle tests and
 * can also hand back the vertex array as the fill left it.
 */
#include "shooter/shell/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "frame.h"
#include "shooter/shell/back_buffer.h"

namespace korvane {
namespace {

using testing::Box;
using testing::Frame;
using testing::PixelSet;

// Must differ from the frame's background of 0, or drawn pixels would not count as changed.
constexpr std::uint16_t kInk = 0x07E0;

struct BoxCase {
  int x0, y0, x1, y1;
  PixelSet expected;
};

TEST(FillBox, OrdersCornersClampsAndIncludesBothEdges) {
  // The INT_MIN to INT_MAX case needs clamping before any width is computed, as the difference
  // does not fit an int. The last two boxes lie wholly outside and must not be clamped onto column
  // 239 or row 0.
  const BoxCase cases[] = {
      {10, 10, 5, 5, Box(5, 5, 10, 10)},  // reversed corners: 6 x 6
      {3, 4, 3, 4, Box(3, 4, 3, 4)},
      {-5, -5, 2, 2, Box(0, 0, 2, 2)},
      {239, 319, 300, 400, Box(239, 319, 239, 319)},
      {INT_MIN, 100, INT_MAX, 100, Box(0, 100, 239, 100)},
      {240, 0, 250, 10, {}},
      {0, -10, 10, -1, {}},
  };
  for (const BoxCase& c : cases) {
    Frame frame;
    FillBox(frame.data(), c.x0, c.y0, c.x1, c.y1, kInk);
    EXPECT_EQ(frame.Changed(0), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

TEST(FillBox, BlendMixesWithWhatIsThere) {
  Frame frame(0xFFFF);
  FillBoxBlend(frame.data(), 0, 0, 1, 0, 0x0000);
  // Each field is halved on its own: 31 becomes 15 and 63 becomes 31, which pack to 0x7BEF.
  EXPECT_EQ(frame.at(0, 0), 0x7BEF);
  EXPECT_EQ(frame.at(2, 0), 0xFFFF);
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  PixelSet expected;
};

TEST(DrawLine, PlotsFromTheSecondEndWithBothEnds) {
  // The start of the walk decides where the step falls: from (3,1) the line keeps row 1 for three
  // pixels and drops at the last, while from (0,0) it keeps row 0 and rises at the last. Clipped
  // lines keep the path of the whole line.
  const LineCase cases[] = {
      // Walked from (3, 1): the set differs from a walk that starts at (0, 0).
      {"shallow", 0, 0, 3, 1, {{3, 1}, {2, 1}, {1, 1}, {0, 0}}},
      {"shallow reversed", 3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {"steep", 0, 0, 1, 3, {{1, 3}, {1, 2}, {1, 1}, {0, 0}}},
      {"diagonal into the corner", -2, -2, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
      {"vertical clamped", 5, -10, 5, 3, Box(5, 0, 5, 3)},
      {"vertical off the frame", 240, 0, 240, 10, {}},
      {"horizontal clamped", 230, 319, 260, 319, Box(230, 319, 239, 319)},
      {"horizontal off the frame", 0, -1, 10, -1, {}},
      {"single point", 7, 8, 7, 8, {{7, 8}}},
      {"right edge", 241, 10, 237, 12, {{237, 12}, {238, 12}, {239, 11}}},
  };
  for (const LineCase& c : cases) {
    Frame frame;
    DrawLine(frame.data(), c.x0, c.y0, c.x1, c.y1, kInk);
    EXPECT_EQ(frame.Changed(0), c.expected) << c.name;
  }
}

TEST(DrawLine, BlendAndFarEnds) {
  Frame frame(0xFFFF);
  DrawLineBlend(frame.data(), 0, 0, 4, 0, 0x0000);
  EXPECT_EQ(frame.Changed(0xFFFF), Box(0, 0, 4, 0));
  EXPECT_EQ(frame.at(2, 0), 0x7BEF);

  Frame far;
  DrawLine(far.data(), -30000, -30000, 30000, 30000, kInk);
  // The diagonal has x = y, so the width of 240 limits it, not the height of 320.
  EXPECT_EQ(far.Changed(0).size(), 240u);
}

// The array is taken by value and FillTriangle sorts that copy in place, so the caller's vertices
// stay as they were; sortedOut receives the sorted copy.
PixelSet Triangle(std::array<int, 6> vertices, std::array<int, 6>* sortedOut = nullptr) {
  Frame frame;
  FillTriangle(vertices, kInk, frame.data());
  if (sortedOut != nullptr) *sortedOut = vertices;
  return frame.Changed(0);
}

TEST(FillTriangle, RightTriangleRowsExactly) {
  PixelSet expected;
  // Row y holds y + 1 pixels, as both the upright and the sloping edge belong to the triangle.
  for (int y = 0; y <= 4; ++y) {
    for (int x = 0; x <= y; ++x) expected.insert({x + 50, y + 60});
  }
  EXPECT_EQ(Triangle({50, 60, 50, 64, 54, 64}), expected);
}

TEST(FillTriangle, AnyVertexOrderFillsTheSamePixelsAndSortsTheArray) {
  // A general triangle, a flat top and a flat bottom (ties decide which vertex is B).
  const std::array<std::array<int, 6>, 3> shapes = {{
      {20, 30, 90, 55, 40, 120},
      {10, 10, 50, 10, 30, 40},
      {10, 40, 50, 40, 30, 10},
  }};
  for (const std::array<int, 6>& shape : shapes) {
    const PixelSet reference = Triangle(shape);
    ASSERT_FALSE(reference.empty());
    // Must start in ascending order, or next_permutation would stop before it had gone through all
    // six orders.
    std::array<int, 3> order = {0, 1, 2};
    do {
      std::array<int, 6> vertices{};
      for (int i = 0; i < 3; ++i) {
        vertices[2 * i] = shape[2 * order[i]];
        vertices[2 * i + 1] = shape[2 * order[i] + 1];
      }
      std::array<int, 6> sorted{};
      EXPECT_EQ(Triangle(vertices, &sorted), reference) << shape[0] << ": " << order[0] << order[1] << order[2];
      // The y values, at the odd indexes, must come out ascending.
      EXPECT_LE(sorted[1], sorted[3]);
      EXPECT_LE(sorted[3], sorted[5]);
    } while (std::next_permutation(order.begin(), order.end()));
  }
  std::array<int, 6> sorted{};
  Triangle({40, 120, 20, 30, 90, 55}, &sorted);
  EXPECT_EQ(sorted, (std::array<int, 6>{20, 30, 90, 55, 40, 120}));
}

TEST(FillTriangle, FlatTrianglesAndOneRow) {
  // Three vertices on one row: the single span from B to C, whatever their order.
  EXPECT_EQ(Triangle({10, 5, 2, 5, 7, 5}), Box(2, 5, 10, 5));
  PixelSet flatTop;
  // Both sides close in by one pixel a row: 7, 5, 3, then 1.
  for (int y = 0; y <= 3; ++y) {
    for (int x = y; x <= 6 - y; ++x) flatTop.insert({x, y});
  }
  EXPECT_EQ(Triangle({0, 0, 6, 0, 3, 3}), flatTop);
}

// A triangle cut by an edge shows exactly the part of the same triangle, drawn whole
// elsewhere, that lies on the frame.
TEST(FillTriangle, ClippingKeepsTheVisiblePart) {
  const std::array<int, 6> shape = {0, 0, 37, 11, 15, 45};
  // At this place the shape spans 100 to 137 across and 100 to 145 down, so it is drawn uncut and
  // can serve as the reference.
  const int homeX = 100, homeY = 100;
  std::array<int, 6> home = shape;
  for (int i = 0; i < 6; i += 2) {
    home[i] += homeX;
    home[i + 1] += homeY;
  }
  const PixelSet whole = Triangle(home);
  for (auto [ox, oy] : {std::pair{-20, -30}, std::pair{220, 300}, std::pair{-10, 290}, std::pair{225, -5}}) {
    std::array<int, 6> moved = shape;
    for (int i = 0; i < 6; i += 2) {
      moved[i] += ox;
      moved[i + 1] += oy;
    }
    PixelSet expected;
    for (auto [x, y] : whole) {
      // Moves a reference pixel from the home place to the tested one; the check after it drops
      // what falls off the frame.
      const int mx = x - homeX + ox, my = y - homeY + oy;
      if (mx >= 0 && mx < 240 && my >= 0 && my < 320) expected.insert({mx, my});
    }
    EXPECT_EQ(Triangle(moved), expected) << ox << "," << oy;
  }
}

TEST(FillTriangle, FarVerticesStayFastAndInside) {
  // Edges that start a billion rows above the frame are skipped to it in one step.
  const PixelSet covered = Triangle({-1000000000, -1000000000, 1000000000, -1000000000, 0, 1000000000});
  EXPECT_TRUE(covered.contains({120, 160}));
  // The long edge is the line x = y, so row 100 is covered from x = 100 to the right edge.
  // Differences between these vertices exceed the range of int.
  EXPECT_TRUE(Triangle({INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX}).contains({239, 100}));
  EXPECT_TRUE(Triangle({0, 400, 10, 500, 20, 600}).empty());
}

TEST(FillQuadBlend, TwoBlendedTrianglesCoverTheQuad) {
  Frame frame(0xFFFF);
  FillQuadBlend(frame.data(), 10, 10, 20, 10, 20, 20, 10, 20, 0x0000);
  // 0x7BEF is exactly one mix of white with black; a second mix would give 0x39E7.
  EXPECT_EQ(frame.at(12, 12), 0x7BEF);  // first triangle only
  EXPECT_EQ(frame.at(18, 18), 0x7BEF);  // second triangle only
  EXPECT_EQ(frame.at(10, 10), 0x7BEF);
  EXPECT_EQ(frame.at(20, 20), 0x7BEF);
  EXPECT_EQ(frame.at(21, 15), 0xFFFF);
}

// Takes field values, not 8-bit colours: r and b from 0 to 31, g from 0 to 63. Nothing is masked,
// so a larger value would spill into the next field.
std::uint16_t Rgb(int r, int g, int b) { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }

TEST(FillGradientRows, EachFieldStepsOnItsOwnTruncatingTowardZero) {
  // The background is 1 because the gradient's first row is colour 0, which would not show on a
  // black frame.
  Frame frame(1);
  FillGradientRows(frame.data(), 50, 10, 60, 13, 0x0000, 0xFFFF);
  for (int k = 0; k < 4; ++k) {
    // A field moves by k x (last - first + 1) / rows: 32 / 4 = 8 for red and blue, 64 / 4 = 16 for
    // green. The bottom row therefore gets 24, not 31.
    EXPECT_EQ(frame.at(0, 10 + k), Rgb(8 * k, 16 * k, 8 * k)) << k;
    EXPECT_EQ(frame.at(239, 10 + k), Rgb(8 * k, 16 * k, 8 * k)) << k;  // whole rows
  }
  EXPECT_EQ(frame.at(0, 9), 1);
  EXPECT_EQ(frame.at(0, 14), 1);

  // Falling: 31 + k x (-30) / 4 gives 31, 24, 16, 9 (-7.5 and -22.5 truncate toward zero).
  FillGradientRows(frame.data(), 0, 20, 0, 23, Rgb(31, 0, 0), 0x0000);
  const int reds[] = {31, 24, 16, 9};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(frame.at(5, 20 + k), Rgb(reds[k], 0, 0)) << k;
}

TEST(FillGradientRows, OneRowIsTheTopColourAndRowsOffTheFrameAreSkipped) {
  Frame frame(1);
  FillGradientRows(frame.data(), 0, 100, 0, 100, 0x1A0D, 0xBF1E);
  EXPECT_EQ(frame.at(7, 100), 0x1A0D);
  EXPECT_EQ(frame.Changed(1), Box(0, 100, 239, 100));

  Frame edges(1);
  // The gradient counts its eight rows from -5, so clipping must not restart it at the frame's top
  // row.
  FillGradientRows(edges.data(), 0, -5, 0, 2, 0x0000, Rgb(31, 0, 0));
  EXPECT_EQ(edges.at(0, 0), Rgb(5 * 32 / 8, 0, 0));  // row 0 is step 5 of 8
  EXPECT_EQ(edges.Changed(1), Box(0, 0, 239, 2));
  FillGradientRows(edges.data(), 0, 318, 0, 400, 0x0000, 0xFFFF);
  // Unlike FillBox, which swaps reversed corners, this draws nothing, so row 5 keeps its
  // background.
  FillGradientRows(edges.data(), 0, 5, 0, 4, 0x0000, 0xFFFF);  // last above first: nothing
  EXPECT_EQ(edges.at(0, 5), 1);
}

}  // namespace
}  // namespace korvane
