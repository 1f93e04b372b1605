/*
 * Hands out numeric handles for heap-held device contexts, whose addresses stay put while others
 * are added or removed.
 */
#include "core/gdi/device_context.h"

namespace handheld::gdi {

HDC DcTable::Add(DeviceContext dc) {
  std::uintptr_t key = next_;
  // Removed keys are not reused, so a stale handle finds nothing.
  next_ += 4;
  dcs_.emplace(key, std::make_unique<DeviceContext>(std::move(dc)));
  return reinterpret_cast<HDC>(key);
}

DeviceContext* DcTable::Find(HDC handle) {
  auto found = dcs_.find(reinterpret_cast<std::uintptr_t>(handle));
  return found == dcs_.end() ? nullptr : found->second.get();
}

bool DcTable::Remove(HDC handle) { return dcs_.erase(reinterpret_cast<std::uintptr_t>(handle)) > 0; }

}  // namespace handheld::gdi
