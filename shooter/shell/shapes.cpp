/*
 * Draws boxes, lines, triangles and gradients into a caller's RGB565 frame. Box, line and triangle
 * are each one template over a pixel writer, and the public functions only choose between copying
 * and blending. Coordinates are widened to 64 bits on the way in, so that sums and differences of
 * extreme int values cannot overflow. Nothing is kept between calls, and a null destination draws
 * nothing.
 */
#include "shooter/shell/shapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/pixel_writers.h"

namespace korvane {
namespace {

using Wide = std::int64_t;

template <typename Write>
void FillBoxWith(std::uint16_t* destination, Wide x0, Wide y0, Wide x1, Wide y1, std::uint16_t color, Write write) {
  if (destination == nullptr) return;
  // The corners must be in order before the clip, which treats x0 and y0 as the low ends.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max<Wide>(x0, 0);
  y0 = std::max<Wide>(y0, 0);
  // A box wholly outside ends up with its ends crossed, so the loops do not run: columns 250 to
  // 260 become 250 to 239.
  x1 = std::min<Wide>(x1, kScreenWidth - 1);
  y1 = std::min<Wide>(y1, kScreenHeight - 1);
  for (Wide y = y0; y <= y1; ++y) {
    std::uint16_t* row = destination + y * kScreenWidth;
    for (Wide x = x0; x <= x1; ++x) write(row[x], color);
  }
}

bool OnScreen(Wide x, Wide y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

template <typename Write>
void DrawLineWith(std::uint16_t* destination, Wide x0, Wide y0, Wide x1, Wide y1, std::uint16_t color, Write write) {
  if (destination == nullptr) return;
  // Upright and level lines go through the box, which clips once instead of testing each pixel.
  // This also leaves both spans above zero for the slanted walk.
  if (x0 == x1) {
    if (x0 < 0 || x0 >= kScreenWidth) return;
    FillBoxWith(destination, x0, std::min(y0, y1), x0, std::max(y0, y1), color, write);
    return;
  }
  if (y0 == y1) {
    if (y0 < 0 || y0 >= kScreenHeight) return;
    FillBoxWith(destination, std::min(x0, x1), y0, std::max(x0, x1), y0, color, write);
    return;
  }
  const Wide spanX = std::abs(x1 - x0);
  const Wide spanY = std::abs(y1 - y0);
  // The longer axis moves on every step, so no pixel is written twice, which matters when
  // blending. From (4, 2) to (0, 0) n is 4: x moves each step and y every second one, giving (4,
  // 2), (3, 2), (2, 1), (1, 1), (0, 0).
  const Wide n = std::max(spanX, spanY);
  const Wide stepX = x0 < x1 ? -1 : 1;  // from the second end towards the first
  const Wide stepY = y0 < y1 ? -1 : 1;
  Wide x = x1;
  Wide y = y1;
  Wide errorX = 0;
  Wide errorY = 0;
  for (Wide i = 0; i <= n; ++i) {
    // Pixels are tested one by one rather than the ends being clipped, so a line that leaves the
    // frame keeps its exact slope. The steps outside are still walked.
    if (OnScreen(x, y)) write(destination[y * kScreenWidth + x], color);
    errorX += spanX;
    errorY += spanY;
    if (errorX >= n) {
      x += stepX;
      errorX -= n;
    }
    if (errorY >= n) {
      y += stepY;
      errorY -= n;
    }
  }
}

// The x of a triangle edge row by row: each row its error gains |dx|, and for every dy
// gathered x moves one pixel towards the far end. Advance works any number of rows in
// one go, with the same result as stepping them one at a time.
class EdgeWalk {
 public:
  // The edge has to run downwards. A height of zero or less is stored as 0, and Advance then
  // leaves x where it is.
  EdgeWalk(Wide xFrom, Wide yFrom, Wide xTo, Wide yTo)
      : x_(xFrom), spanX_(static_cast<std::uint64_t>(std::abs(xTo - xFrom))),
        spanY_(static_cast<std::uint64_t>(std::max<Wide>(yTo - yFrom, 0))), direction_(xTo >= xFrom ? 1 : -1) {}

  Wide x() const { return x_; }

  void Advance(std::uint64_t rows) {
    if (spanY_ == 0 || rows == 0) return;
    // With 32-bit coordinates both factors are below 2^32, so the product fits; the
    // remainder and the error together stay below 2 x spanY_.
    const std::uint64_t gained = rows * spanX_;
    // The error carries the part of a pixel not yet moved. For an edge 5 across and 3 down, two
    // rows gain 10, which is 3 moves and an error of 1; stepping singly moves 1, then 2, and
    // leaves the same error.
    const std::uint64_t remainder = gained % spanY_ + error_;
    const std::uint64_t moves = gained / spanY_ + remainder / spanY_;
    error_ = remainder % spanY_;
    x_ += direction_ * static_cast<Wide>(moves);
  }

 private:
  Wide x_;
  std::uint64_t spanX_;
  std::uint64_t spanY_;
  Wide direction_;
  std::uint64_t error_ = 0;
};

// Fills one row with both ends included. The ends come in either order, because the middle vertex
// of a triangle may lie on either side of its long edge.
template <typename Write>
void Span(std::uint16_t* destination, Wide xa, Wide xb, Wide y, std::uint16_t color, Write write) {
  if (y < 0 || y >= kScreenHeight) return;
  Wide left = std::min(xa, xb);
  Wide right = std::max(xa, xb);
  if (right < 0 || left >= kScreenWidth) return;
  left = std::max<Wide>(left, 0);
  right = std::min<Wide>(right, kScreenWidth - 1);
  std::uint16_t* row = destination + y * kScreenWidth;
  for (Wide x = left; x <= right; ++x) write(row[x], color);
}

// The first two exchanges bring the largest y to the end and the third orders the other two.
// Vertices of equal y are exchanged as well.
void SortByY(std::span<int, 6> v) {
  auto swapVertices = [&](int a, int b) {
    std::swap(v[2 * a], v[2 * b]);
    std::swap(v[2 * a + 1], v[2 * b + 1]);
  };
  if (v[1] >= v[3]) swapVertices(0, 1);
  if (v[3] >= v[5]) swapVertices(1, 2);
  if (v[1] >= v[3]) swapVertices(0, 1);
}

// Rows above the frame are skipped in one step; the walk ends at the frame's last row.
template <typename Write>
void FillTriangleWith(std::span<int, 6> vertices, std::uint16_t color, std::uint16_t* destination, Write write) {
  if (destination == nullptr) return;
  SortByY(vertices);
  const Wide xA = vertices[0], yA = vertices[1];
  const Wide xB = vertices[2], yB = vertices[3];
  const Wide xC = vertices[4], yC = vertices[5];

  // The long edge spans the whole height and bounds every sloped row; the other side is the upper
  // edge down to B and then the lower edge down to C.
  EdgeWalk longEdge(xA, yA, xC, yC);
  EdgeWalk upper(xA, yA, xB, yB);
  Wide y = yA;
  if (y < 0) {
    // The skip stops at B if B is above the frame too, since the other side changes edge there.
    // From yA = -10 it is 6 rows with yB = -4, and 10 rows with yB = 20.
    const Wide skip = std::min<Wide>(yB, 0) - y;
    if (skip > 0) {
      longEdge.Advance(static_cast<std::uint64_t>(skip));
      upper.Advance(static_cast<std::uint64_t>(skip));
      y += skip;
    }
  }
  // Row yB is left to the code below, so that blending does not touch it twice.
  for (; y < yB; ++y) {
    if (y >= kScreenHeight) return;
    Span(destination, upper.x(), longEdge.x(), y, color, write);
    upper.Advance(1);
    longEdge.Advance(1);
  }

  // With a level bottom there is no lower edge to walk, so the last row is drawn straight from B
  // to C.
  if (yB == yC) {
    Span(destination, xB, xC, yB, color, write);
    return;
  }
  EdgeWalk lower(xB, yB, xC, yC);
  if (y < 0) {
    // Row yC belongs to the triangle, hence the + 1: with yC = -2 the skip ends at row -1 and the
    // loop below draws nothing.
    const Wide skip = std::min<Wide>(yC + 1, 0) - y;
    if (skip > 0) {
      longEdge.Advance(static_cast<std::uint64_t>(skip));
      lower.Advance(static_cast<std::uint64_t>(skip));
      y += skip;
    }
  }
  for (; y <= yC; ++y) {
    if (y >= kScreenHeight) return;
    Span(destination, lower.x(), longEdge.x(), y, color, write);
    lower.Advance(1);
    longEdge.Advance(1);
  }
}

// One colour field of a gradient row, worked in its own bits.
std::uint16_t GradientField(std::uint16_t top, std::uint16_t bottom, int shift, int mask, Wide k, Wide n) {
  const Wide c0 = (top >> shift) & mask;
  const Wide c1 = (bottom >> shift) & mask;
  // As k stays below n, a rising field never passes c1: from 0 to 31 over 32 rows the value is
  // simply k.
  const Wide value = c0 + k * (c1 - c0 + 1) / n;
  return static_cast<std::uint16_t>((value & mask) << shift);
}

}  // namespace

void FillBox(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color) {
  FillBoxWith(destination, x0, y0, x1, y1, color, CopyPixel{});
}

void FillBoxBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color) {
  FillBoxWith(destination, x0, y0, x1, y1, color, BlendPixel{});
}

void DrawLine(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color) {
  DrawLineWith(destination, x0, y0, x1, y1, color, CopyPixel{});
}

void DrawLineBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color) {
  DrawLineWith(destination, x0, y0, x1, y1, color, BlendPixel{});
}

void FillTriangle(std::span<int, 6> vertices, std::uint16_t color, std::uint16_t* destination) {
  FillTriangleWith(vertices, color, destination, CopyPixel{});
}

void FillTriangleBlend(std::span<int, 6> vertices, std::uint16_t color, std::uint16_t* destination) {
  FillTriangleWith(vertices, color, destination, BlendPixel{});
}

void FillQuadBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                   std::uint16_t color) {
  // Each triangle gets its own array because the fill sorts it in place. The corners must run
  // round the outline, as the quad is split along p1 to p3.
  int first[6] = {x0, y0, x1, y1, x3, y3};
  int second[6] = {x2, y2, x3, y3, x1, y1};
  FillTriangleBlend(first, color, destination);
  FillTriangleBlend(second, color, destination);
}

void FillGradientRows(std::uint16_t* destination, int /*x0*/, int firstRow, int /*x1*/, int lastRow,
                      std::uint16_t top, std::uint16_t bottom) {
  // Unlike the box, rows in reverse order draw nothing. This also keeps n at 1 or more for the
  // division.
  if (destination == nullptr || lastRow < firstRow) return;
  const Wide n = Wide{lastRow} - firstRow + 1;
  // Rows above the frame still count towards the gradient: with firstRow = -20, row 0 takes the
  // colour of k = 20.
  for (Wide k = std::max<Wide>(0, -Wide{firstRow}); k < n; ++k) {
    const Wide row = firstRow + k;
    if (row >= kScreenHeight) break;
    const std::uint16_t color = GradientField(top, bottom, 11, 0x1F, k, n) | GradientField(top, bottom, 5, 0x3F, k, n) |
                                GradientField(top, bottom, 0, 0x1F, k, n);
    std::fill_n(destination + row * kScreenWidth, kScreenWidth, color);
  }
}

}  // namespace korvane
