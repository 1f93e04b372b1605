// Device contexts and GDI objects: GetDC ... DeleteObject, CreateDIBSection and friends.
#include <cstring>
#include <span>

#include "core/gdi/api_support.h"
#include "core/gdi/dib.h"
#include "core/system/resource_store.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"

using handheld::gdi::BitmapObject;
using handheld::gdi::BrushObject;
using handheld::gdi::DeviceContext;
using handheld::gdi::FindDc;
using handheld::gdi::ObjectRef;
using handheld::gdi::PenObject;
using handheld::gdi::TheGraphics;

// Implements the C-style drawing calls as a thin layer over two handle tables held by
// TheGraphics(), one of device contexts and one of GDI objects. Creation calls build a surface or
// a small value and add it to a table, which yields the handle. SelectObject ties the two together
// by storing an object reference in a context's slot. Bad handles or arguments come back as null,
// FALSE or 0.
HDC GetDC(HWND window) { return TheGraphics().CreateWindowDc(window); }

int ReleaseDC(HWND, HDC dc) {
  DeviceContext* found = FindDc(dc);
  // Memory contexts are refused here and stay in the table; DeleteDC removes either kind.
  if (found == nullptr || found->kind == DeviceContext::Kind::Memory) return 0;
  return TheGraphics().dcs().Remove(dc) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC) {
  auto& g = TheGraphics();
  DeviceContext dc;
  dc.kind = DeviceContext::Kind::Memory;
  // The slots start with default objects, so the first SelectObject has a previous handle to
  // return.
  dc.bitmap = g.objects().DefaultBitmap();
  dc.pen = g.objects().DefaultPen();
  dc.brush = g.objects().DefaultBrush();
  dc.font = g.objects().DefaultFont();
  return g.dcs().Add(std::move(dc));
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return FALSE;
  return TheGraphics().dcs().Remove(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* found = FindDc(dc);
  if (found == nullptr) return nullptr;
  ObjectRef ref = TheGraphics().objects().Find(object);
  if (!ref) return nullptr;
  ObjectRef* slot = nullptr;
  if (std::holds_alternative<BitmapObject>(*ref.object)) {
    if (found->kind != DeviceContext::Kind::Memory) return nullptr;  // windows draw on the screen
    slot = &found->bitmap;
  } else if (std::holds_alternative<BrushObject>(*ref.object)) {
    slot = &found->brush;
  } else if (std::holds_alternative<PenObject>(*ref.object)) {
    slot = &found->pen;
  } else {
    // Whatever is not a bitmap, brush or pen lands in the font slot, so a new kind of object needs
    // its own branch above.
    slot = &found->font;
  }
  // Read before the assignment below replaces the slot; callers can select it again to restore the
  // old state.
  HGDIOBJ previous = slot->handle;
  *slot = std::move(ref);
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) { return TheGraphics().objects().Delete(object) ? TRUE : FALSE; }

HGDIOBJ GetStockObject(int which) {
  // The stock bitmap (-1) is not one of GetStockObject's.
  if (which < 0) return nullptr;
  return TheGraphics().objects().Stock(which).handle;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared first, so the failing returns below leave the caller a null pointer, not a stale one.
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr || usage != DIB_RGB_COLORS) return nullptr;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(info);
  // The caller's BITMAPINFO is as long as its header says; read no further.
  std::size_t size = handheld::gdi::DibInfoSize(bytes);
  if (size == 0) return nullptr;
  std::span<const std::uint8_t> described(bytes, size);
  auto layout = handheld::gdi::ReadDibHeader(described);
  if (!layout) return nullptr;
  auto surface = handheld::gdi::SurfaceForLayout(*layout, described);
  // Taken before the next line moves the surface away; the caller draws through this pointer
  // straight into the surface's memory.
  if (bits != nullptr) *bits = surface->Bits();
  return TheGraphics().objects().Add(BitmapObject{std::move(surface)});
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  using handheld::gdi::kMaxDibSide;
  if (width <= 0 || height <= 0 || width > kMaxDibSide || height > kMaxDibSide) return nullptr;
  auto surface = handheld::gdi::Surface::Create(handheld::gdi::PixelFormat::Xrgb8888, width, height);
  return TheGraphics().objects().Add(BitmapObject{std::move(surface)});
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return TheGraphics().objects().Add(BrushObject{false, handheld::gdi::FromColorRef(colour)});
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  // Widths below 1 become 1, so CreatePen(PS_SOLID, 0, c) makes a pen of width 1.
  return TheGraphics().objects().Add(PenObject{style == PS_NULL, width < 1 ? 1 : width, handheld::gdi::FromColorRef(colour)});
}

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  auto bytes = handheld::Device::Get().resources().Bytes(instance, RT_BITMAP, name);
  if (!bytes) return nullptr;
  return TheGraphics().LoadPackedBitmap(*bytes);
}
