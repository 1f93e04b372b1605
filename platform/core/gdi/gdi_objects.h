// GDI objects (bitmaps, brushes, pens, the font) and the table that hands out their
// handles. A handle is a number that is never reused, so a stale handle finds nothing.
// Objects are shared: a device context keeps the objects selected into it alive, so
// deleting a selected object only takes its handle away.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "core/gdi/colour.h"
#include "core/gdi/surface.h"
#include "handheld/types.h"

namespace handheld::gdi {

struct BitmapObject {
  std::shared_ptr<Surface> surface;
};
struct BrushObject {
  bool hollow = false;
  Rgb colour = 0;
};
struct PenObject {
  bool hollow = false;
  int width = 1;
  Rgb colour = 0;
};
struct FontObject {};  // the system font; the only one there is

using GdiObject = std::variant<BitmapObject, BrushObject, PenObject, FontObject>;

struct ObjectRef {
  HGDIOBJ handle = nullptr;
  std::shared_ptr<GdiObject> object;
  explicit operator bool() const { return object != nullptr; }
};

class ObjectTable {
 public:
  ObjectTable();

  HGDIOBJ Add(GdiObject object);
  ObjectRef Find(HGDIOBJ handle) const;
  // False for unknown handles; stock objects are never deleted (true, nothing done).
  bool Delete(HGDIOBJ handle);

  ObjectRef Stock(int which) const;  // GetStockObject's numbers; empty for unknown ones
  ObjectRef DefaultBitmap() const { return defaultBitmap_; }
  ObjectRef DefaultPen() const { return Stock(7); }     // BLACK_PEN
  ObjectRef DefaultBrush() const { return Stock(0); }   // WHITE_BRUSH
  ObjectRef DefaultFont() const { return Stock(13); }   // SYSTEM_FONT

  std::size_t LiveCount() const { return objects_.size(); }

 private:
  HGDIOBJ AddStock(int which, GdiObject object);

  std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects_;
  std::unordered_map<int, ObjectRef> stock_;
  std::unordered_set<std::uintptr_t> stockHandles_;
  ObjectRef defaultBitmap_;
  std::uintptr_t next_ = 0x10000;
};

}  // namespace handheld::gdi
