// Raster operations and shapes: BitBlt, StretchBlt, TransparentImage, FillRect,
// Rectangle, Ellipse, GetPixel, SetPixel.
#include "core/gdi/api_support.h"
#include "core/gdi/shapes.h"
#include "handheld/gdi.h"

using handheld::gdi::BitmapObject;
using handheld::gdi::BrushObject;
using handheld::gdi::CopyRequest;
using handheld::gdi::DeviceContext;
using handheld::gdi::FindDc;
using handheld::gdi::FromColorRef;
using handheld::gdi::IntRect;
using handheld::gdi::ObjectAs;
using handheld::gdi::PenObject;
using handheld::gdi::ReadSource;
using handheld::gdi::TheGraphics;

namespace {

// A device context's readable surface, or a bitmap's (TransparentImage takes either).
std::optional<ReadSource> SourceOf(HANDLE source) {
  // The handle is tried as a device context first, and only when that lookup fails as a bitmap. A
  // handle that is neither gives no source, which Copy turns into FALSE.
  auto& g = TheGraphics();
  if (DeviceContext* dc = g.dcs().Find(static_cast<HDC>(source))) return g.SourceOf(*dc);
  auto ref = g.objects().Find(static_cast<HGDIOBJ>(source));
  if (const auto* bitmap = ObjectAs<BitmapObject>(ref)) {
    // A bitmap has no origin of its own, so logical and surface coordinates agree and the whole
    // surface is readable. The raw pointer owns nothing, so the result must be used while the
    // bitmap still exists.
    return ReadSource{bitmap->surface.get(), 0, 0, IntRect::Of(*bitmap->surface)};
  }
  return std::nullopt;
}

// Resolves both ends before drawing, so a bad handle on either side leaves the pixels alone. TRUE
// means both were found, not that a pixel changed.
BOOL Copy(HDC dest, HANDLE source, const CopyRequest& request) {
  auto target = handheld::gdi::TargetOf(dest);
  auto from = SourceOf(source);
  if (!target || !from) return FALSE;
  handheld::gdi::CopyPixels(*target, *from, request);
  return TRUE;
}

// A hollow pen or brush, or a handle of another type, leaves its field empty. An empty pen also
// shrinks the shape: Rectangle over 0, 0, 10, 10 then fills columns and rows 0 to 8, not 0 to 9.
handheld::gdi::ShapeStyle StyleOf(const DeviceContext& dc) {
  handheld::gdi::ShapeStyle style;
  if (const auto* pen = ObjectAs<PenObject>(dc.pen); pen != nullptr && !pen->hollow) {
    style.pen = pen->colour;
    style.penWidth = pen->width;
  }
  if (const auto* brush = ObjectAs<BrushObject>(dc.brush); brush != nullptr && !brush->hollow) {
    style.brush = brush->colour;
  }
  return style;
}

// Finds the device context itself because StyleOf needs its selected pen and brush as well as its
// target. The draw functions return nothing, so an empty or fully clipped shape still gives TRUE.
template <class Draw>
BOOL Shape(HDC dc, int left, int top, int right, int bottom, Draw draw) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return FALSE;
  auto target = TheGraphics().TargetOf(*found);
  if (!target) return FALSE;
  draw(*target, IntRect{left, top, right, bottom}, StyleOf(*found));
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  // SRCCOPY is the only operation carried out; any other code fails before a handle is looked up.
  if (rop != SRCCOPY) return FALSE;
  // Passing the destination size again as the source size makes the copy one to one, and the final
  // nullopt means no colour is left out.
  return Copy(dest, source, {x, y, width, height, sourceX, sourceY, width, height, std::nullopt});
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
  if (rop != SRCCOPY) return FALSE;
  return Copy(dest, source, {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, std::nullopt});
}

BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE source, LONG sourceX, LONG sourceY,
                      LONG sourceWidth, LONG sourceHeight, COLORREF transparent) {
  // The key must be in the surfaces' 0x00RRGGBB order, while a COLORREF keeps red in the low byte:
  // 0x000000FF is red and becomes 0x00FF0000.
  return Copy(dest, source,
              {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, FromColorRef(transparent)});
}

// Uses the brush passed in, not the one selected into the device context, and draws no outline.
// Right and bottom are exclusive, so 0, 0, 10, 5 covers 50 pixels before clipping.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr) return 0;
  auto target = handheld::gdi::TargetOf(dc);
  const auto* fill = ObjectAs<BrushObject>(TheGraphics().objects().Find(brush));
  if (!target || fill == nullptr) return 0;
  // A hollow brush is valid but paints nothing, so the call still returns 1.
  if (!fill->hollow) handheld::gdi::FillLogicalRect(*target, {rect->left, rect->top, rect->right, rect->bottom}, fill->colour);
  return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return Shape(dc, left, top, right, bottom, handheld::gdi::DrawRectangle);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return Shape(dc, left, top, right, bottom, handheld::gdi::DrawEllipse);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return CLR_INVALID;
  auto source = TheGraphics().SourceOf(*found);
  if (!source) return CLR_INVALID;
  // Added in 64 bits because x near the top of the int range plus a positive origin would overflow
  // int; here the sum stays large and fails the range test below.
  std::int64_t sx = static_cast<std::int64_t>(x) + source->originX;
  std::int64_t sy = static_cast<std::int64_t>(y) + source->originY;
  // Surface::GetPixel does no range check, so the point must lie within both the context's bounds
  // and the surface itself.
  IntRect readable = IntRect::Intersect(source->bounds, IntRect::Of(*source->surface));
  if (sx < readable.left || sx >= readable.right || sy < readable.top || sy >= readable.bottom) return CLR_INVALID;
  // The casts lose nothing, since the test above has confined both values to the surface.
  return handheld::gdi::ToColorRef(source->surface->GetPixel(static_cast<int>(sx), static_cast<int>(sy)));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  auto target = handheld::gdi::TargetOf(dc);
  if (!target) return CLR_INVALID;
  std::int64_t sx = static_cast<std::int64_t>(x) + target->originX;
  std::int64_t sy = static_cast<std::int64_t>(y) + target->originY;
  // Writing is limited by the clip, where GetPixel uses the source's bounds; the surface's extent
  // is added because SetPixelRaw checks nothing.
  IntRect writable = IntRect::Intersect(target->clip, IntRect::Of(*target->surface));
  if (sx < writable.left || sx >= writable.right || sy < writable.top || sy >= writable.bottom) return CLR_INVALID;
  auto& surface = *target->surface;
  std::uint32_t pixel = surface.PixelFor(FromColorRef(colour));
  surface.SetPixelRaw(static_cast<int>(sx), static_cast<int>(sy), pixel);
  // SetPixelRaw does not count as a change by itself, so the version is moved here.
  surface.Touch();
  // Returns the colour actually stored, which can differ from the one asked for: an indexed
  // surface gives back the table entry that IndexFor chose.
  return handheld::gdi::ToColorRef(surface.ColourOf(pixel));
}
