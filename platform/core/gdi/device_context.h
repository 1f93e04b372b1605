// Device contexts: what a drawing call draws on and with. A memory device context draws on
// the bitmap selected into it; a window's draws on the screen at the window's place; the
// screen's on the whole screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/gdi/gdi_objects.h"
#include "core/gdi/raster.h"
#include "handheld/types.h"

namespace handheld::gdi {

struct DeviceContext {
  enum class Kind { Memory, Window, Screen };
  Kind kind = Kind::Memory;
  HWND window = nullptr;
  std::optional<IntRect> paintClip;  // a paint's device context: the paint rectangle (logical)
  ObjectRef bitmap;
  ObjectRef pen;
  ObjectRef brush;
  ObjectRef font;
  Rgb textColour = 0;
  Rgb backColour = MakeRgb(255, 255, 255);
  int backMode = 2;  // OPAQUE
};

class DcTable {
 public:
  HDC Add(DeviceContext dc);
  DeviceContext* Find(HDC handle);
  bool Remove(HDC handle);
  std::size_t LiveCount() const { return dcs_.size(); }

 private:
  std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>> dcs_;
  // A range of its own, so that a device context is never taken for a GDI object.
  std::uintptr_t next_ = 0x40000000;
};

}  // namespace handheld::gdi
