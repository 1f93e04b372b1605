// Shared by the files that implement the game-facing GDI calls: finding the Graphics
// component and resolving handles.
#pragma once

#include "core/device.h"
#include "core/gdi/graphics.h"

namespace handheld::gdi {

inline Graphics& TheGraphics() { return Device::Get().graphics(); }

inline DeviceContext* FindDc(HDC dc) { return TheGraphics().dcs().Find(dc); }

// The draw target of a device context handle, or nothing (unknown handle, no surface).
inline std::optional<DrawTarget> TargetOf(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  if (dc == nullptr) return std::nullopt;
  return TheGraphics().TargetOf(*dc);
}

template <class T>
const T* ObjectAs(const ObjectRef& ref) {
  return ref ? std::get_if<T>(ref.object.get()) : nullptr;
}

}  // namespace handheld::gdi
