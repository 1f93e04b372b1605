// The device's table of kernel handles. A HANDLE is a small number, never reused within
// a run, so that a stale or made-up handle finds nothing instead of someone else's file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "handheld/types.h"

namespace handheld {

// Anything a HANDLE can stand for: an open file, a file search, a thread.
class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // CloseHandle's work beyond letting go (a file puts its new contents in place); false
  // when that failed.
  virtual bool Close() { return true; }
};

class HandleTable {
 public:
  HANDLE Add(std::shared_ptr<KernelObject> object);

  // The object behind a handle when it is of kind T; null otherwise.
  template <class T>
  std::shared_ptr<T> Get(HANDLE handle) const {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(Key(handle));
    return it == objects_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

  // Takes the handle out of the table; the object lives on while others hold it.
  std::shared_ptr<KernelObject> Remove(HANDLE handle);

  // Every open object of kind T.
  template <class T>
  std::vector<std::shared_ptr<T>> All() const {
    std::vector<std::shared_ptr<T>> out;
    std::lock_guard lock(mutex_);
    for (const auto& entry : objects_) {
      if (auto object = std::dynamic_pointer_cast<T>(entry.second)) out.push_back(std::move(object));
    }
    return out;
  }

 private:
  static std::uintptr_t Key(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

  mutable std::mutex mutex_;
  std::map<std::uintptr_t, std::shared_ptr<KernelObject>> objects_;
  // Multiples of 4 from here on, as the handheld's handles were; far from 0 and -1.
  std::uintptr_t next_ = 0x100;
};

}  // namespace handheld
