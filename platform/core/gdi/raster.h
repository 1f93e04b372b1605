// The raster operations on surfaces: copies (plain, scaled, mirrored, keyed) and fills,
// clipped against both sides. Device contexts resolve to the places below; everything
// here works in surface pixels.
#pragma once

#include <cstdint>
#include <optional>

#include "core/gdi/surface.h"

namespace handheld::gdi {

// Right and bottom exclusive.
struct IntRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  static IntRect Intersect(const IntRect& a, const IntRect& b);
  static IntRect Of(const Surface& s) { return {0, 0, s.width(), s.height()}; }
};

// Where a device context draws: its surface, the surface position of its logical (0, 0),
// and the surface rectangle it may change.
struct DrawTarget {
  Surface* surface = nullptr;
  int originX = 0;
  int originY = 0;
  IntRect clip;
};

// Where a device context is read from: as above, with the rectangle it may read.
struct ReadSource {
  Surface* surface = nullptr;
  int originX = 0;
  int originY = 0;
  IntRect bounds;
};

// A copy from source rectangle (sx, sy, sw, sh) to destination rectangle (x, y, w, h), in
// the logical coordinates of each side. Destination column i (0 <= i < w) takes source
// column sx + i * sw / w; with a negative sw it takes sx - 1 - i * |sw| / w, so the columns
// [sx + sw, sx) are read from right to left. Rows likewise. Destination pixels whose
// source pixel lies outside the readable rectangle are left alone. With a key, source
// pixels of that colour are skipped. Nothing is drawn when w or h is 0 or less or when sw
// or sh is 0.
struct CopyRequest {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
  std::optional<Rgb> key;
};
void CopyPixels(const DrawTarget& dest, const ReadSource& source, const CopyRequest& request);

// Fills a surface rectangle (already in surface coordinates) clipped to the target's clip.
void FillSurfaceRect(const DrawTarget& target, IntRect rect, std::uint32_t pixel);
// The same with a rectangle in logical coordinates and a colour.
void FillLogicalRect(const DrawTarget& target, IntRect logical, Rgb colour);

}  // namespace handheld::gdi
