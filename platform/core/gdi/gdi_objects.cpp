/*
 * Creates the stock objects at start-up and maps handles to shared objects. Stock objects go
 * through the same Add as others, but their keys are also recorded so that Delete passes over
 * them.
 */
#include "core/gdi/gdi_objects.h"

#include "handheld/gdi.h"

namespace handheld::gdi {

namespace {
std::uintptr_t Key(HGDIOBJ handle) { return reinterpret_cast<std::uintptr_t>(handle); }
}  // namespace

ObjectTable::ObjectTable() {
  AddStock(WHITE_BRUSH, BrushObject{false, MakeRgb(255, 255, 255)});
  AddStock(LTGRAY_BRUSH, BrushObject{false, MakeRgb(192, 192, 192)});
  AddStock(GRAY_BRUSH, BrushObject{false, MakeRgb(128, 128, 128)});
  AddStock(DKGRAY_BRUSH, BrushObject{false, MakeRgb(64, 64, 64)});
  AddStock(BLACK_BRUSH, BrushObject{false, MakeRgb(0, 0, 0)});
  AddStock(NULL_BRUSH, BrushObject{true, 0});
  AddStock(WHITE_PEN, PenObject{false, 1, MakeRgb(255, 255, 255)});
  AddStock(BLACK_PEN, PenObject{false, 1, MakeRgb(0, 0, 0)});
  AddStock(NULL_PEN, PenObject{true, 1, 0});
  AddStock(SYSTEM_FONT, FontObject{});
  // What a new memory device context holds until a bitmap is selected: one pixel.
  HGDIOBJ handle = AddStock(-1, BitmapObject{Surface::Create(PixelFormat::Xrgb8888, 1, 1)});
  defaultBitmap_ = Find(handle);
}

HGDIOBJ ObjectTable::AddStock(int which, GdiObject object) {
  HGDIOBJ handle = Add(std::move(object));
  stockHandles_.insert(Key(handle));
  stock_[which] = Find(handle);
  return handle;
}

HGDIOBJ ObjectTable::Add(GdiObject object) {
  std::uintptr_t key = next_;
  // The counter only grows, which is what keeps handles unique. Starting at 0x10000 in steps of 4,
  // the eleventh object, the default bitmap, gets 0x10028.
  next_ += 4;
  objects_.emplace(key, std::make_shared<GdiObject>(std::move(object)));
  return reinterpret_cast<HGDIOBJ>(key);
}

ObjectRef ObjectTable::Find(HGDIOBJ handle) const {
  auto found = objects_.find(Key(handle));
  if (found == objects_.end()) return {};
  return {handle, found->second};
}

bool ObjectTable::Delete(HGDIOBJ handle) {
  if (stockHandles_.contains(Key(handle))) return true;
  // Drops the table's reference only; an ObjectRef found earlier still holds the object.
  return objects_.erase(Key(handle)) > 0;
}

ObjectRef ObjectTable::Stock(int which) const {
  auto found = stock_.find(which);
  if (found == stock_.end()) return {};
  return found->second;
}

}  // namespace handheld::gdi
