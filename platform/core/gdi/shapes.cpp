#include "core/gdi/shapes.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace handheld::gdi {

namespace {

// Beyond this size the exact inside test could overflow; no screen shows such an ellipse.
constexpr std::int64_t kMaxEllipseSide = 1 << 14;

// Orders the corners and, without a pen, drops the last column and row.
IntRect Normalise(IntRect r, bool hasPen) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (!hasPen) {
    if (r.right > r.left) r.right -= 1;
    if (r.bottom > r.top) r.bottom -= 1;
    if (r.right == r.left || r.bottom == r.top) return {};
  }
  return r;
}

void Plot(const DrawTarget& t, std::int64_t x, std::int64_t y, std::uint32_t pixel) {
  std::int64_t sx = x + t.originX;
  std::int64_t sy = y + t.originY;
  IntRect visible = IntRect::Intersect(t.clip, IntRect::Of(*t.surface));
  if (sx < visible.left || sx >= visible.right || sy < visible.top || sy >= visible.bottom) return;
  t.surface->SetPixelRaw(static_cast<int>(sx), static_cast<int>(sy), pixel);
}

// Whether pixel (x, y) lies inside the ellipse inscribed in r: its centre measured against
// the ellipse equation, in integers (doubled coordinates) so the result is exact and
// symmetric.
bool InEllipse(const IntRect& r, std::int64_t x, std::int64_t y) {
  std::int64_t w = static_cast<std::int64_t>(r.right) - r.left;
  std::int64_t h = static_cast<std::int64_t>(r.bottom) - r.top;
  if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return false;
  std::int64_t dx = 2 * x + 1 - (static_cast<std::int64_t>(r.left) + r.right);
  std::int64_t dy = 2 * y + 1 - (static_cast<std::int64_t>(r.top) + r.bottom);
  // (dx / w)^2 + (dy / h)^2 <= 1, scaled to integers; exact in 64 bits for sides up to
  // kMaxEllipseSide.
  return dx * dx * (h * h) + dy * dy * (w * w) <= (w * w) * (h * h);
}

// Limits the rows and columns worth visiting to the target's clip, in logical terms.
IntRect VisibleLogical(const DrawTarget& t, const IntRect& r) {
  IntRect visible = IntRect::Intersect(t.clip, IntRect::Of(*t.surface));
  IntRect logical{visible.left - t.originX, visible.top - t.originY, visible.right - t.originX,
                  visible.bottom - t.originY};
  // One pixel of margin: an edge test looks at the neighbours.
  return {std::max(r.left, logical.left - 1), std::max(r.top, logical.top - 1), std::min(r.right, logical.right + 1),
          std::min(r.bottom, logical.bottom + 1)};
}

}  // namespace

void DrawRectangle(const DrawTarget& target, IntRect logical, const ShapeStyle& style) {
  if (target.surface == nullptr) return;
  IntRect r = Normalise(logical, style.pen.has_value());
  if (r.Empty()) return;
  IntRect inner = r;
  if (style.pen) {
    int rings = std::max(style.penWidth, 1);
    for (int k = 0; k < rings && !inner.Empty(); ++k) {
      // Top and bottom rows, then the sides between them.
      FillLogicalRect(target, {inner.left, inner.top, inner.right, inner.top + 1}, *style.pen);
      FillLogicalRect(target, {inner.left, inner.bottom - 1, inner.right, inner.bottom}, *style.pen);
      FillLogicalRect(target, {inner.left, inner.top, inner.left + 1, inner.bottom}, *style.pen);
      FillLogicalRect(target, {inner.right - 1, inner.top, inner.right, inner.bottom}, *style.pen);
      inner = {inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
    }
  }
  if (style.brush && !inner.Empty()) FillLogicalRect(target, inner, *style.brush);
  target.surface->Touch();
}

void DrawEllipse(const DrawTarget& target, IntRect logical, const ShapeStyle& style) {
  if (target.surface == nullptr) return;
  IntRect r = Normalise(logical, style.pen.has_value());
  if (r.Empty()) return;
  if (static_cast<std::int64_t>(r.right) - r.left > kMaxEllipseSide ||
      static_cast<std::int64_t>(r.bottom) - r.top > kMaxEllipseSide) {
    return;
  }
  IntRect visit = VisibleLogical(target, r);
  if (visit.Empty()) return;
  std::optional<std::uint32_t> pen;
  std::optional<std::uint32_t> brush;
  if (style.pen) pen = target.surface->PixelFor(*style.pen);
  if (style.brush) brush = target.surface->PixelFor(*style.brush);
  int rings = std::max(style.penWidth, 1);
  // A pixel inside the ellipse is on the outline when a pixel within `rings` steps (up,
  // down, left or right) lies outside it.
  auto onOutline = [&](std::int64_t x, std::int64_t y) {
    for (int k = 1; k <= rings; ++k) {
      if (!InEllipse(r, x - k, y) || !InEllipse(r, x + k, y) || !InEllipse(r, x, y - k) || !InEllipse(r, x, y + k)) {
        return true;
      }
    }
    return false;
  };
  for (std::int64_t y = visit.top; y < visit.bottom; ++y) {
    for (std::int64_t x = visit.left; x < visit.right; ++x) {
      if (!InEllipse(r, x, y)) continue;
      if (pen && onOutline(x, y)) {
        Plot(target, x, y, *pen);
      } else if (brush) {
        Plot(target, x, y, *brush);
      }
    }
  }
  target.surface->Touch();
}

}  // namespace handheld::gdi
