/*
 * Hands out numeric handles for shared objects under one mutex; next_ rises by 4 on each Add, so a
 * removed number is not given to a later object.
 */
#include "core/system/handle_table.h"

namespace handheld {

HANDLE HandleTable::Add(std::shared_ptr<KernelObject> object) {
  std::lock_guard lock(mutex_);
  std::uintptr_t key = next_;
  next_ += 4;
  objects_.emplace(key, std::move(object));
  return reinterpret_cast<HANDLE>(key);
}

std::shared_ptr<KernelObject> HandleTable::Remove(HANDLE handle) {
  std::lock_guard lock(mutex_);
  auto it = objects_.find(Key(handle));
  if (it == objects_.end()) return nullptr;
  std::shared_ptr<KernelObject> object = std::move(it->second);
  objects_.erase(it);
  return object;
}

}  // namespace handheld
