// Rectangle arithmetic (right and bottom exclusive). No device needed.
#include "core/windows/rect_math.h"
#include "handheld/gdi.h"

// An empty rectangle meets nothing, so the overlap of two is empty (all zero) whenever
// either is.
BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
  if (out == nullptr || a == nullptr || b == nullptr) return FALSE;
  *out = handheld::Intersection(*a, *b);
  return handheld::IsEmpty(*out) ? FALSE : TRUE;
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  // Wraps as the handheld's 32-bit arithmetic did, without undefined overflow.
  auto add = [](LONG v, int d) { return static_cast<LONG>(static_cast<DWORD>(v) + static_cast<DWORD>(d)); };
  rect->left = add(rect->left, dx);
  rect->right = add(rect->right, dx);
  rect->top = add(rect->top, dy);
  rect->bottom = add(rect->bottom, dy);
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
  if (rect == nullptr) return FALSE;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
