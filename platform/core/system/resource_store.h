// The program's resources: the tables linked into the program, looked up by type and name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "handheld/resource_table.h"
#include "handheld/resources.h"
#include "handheld/types.h"

namespace handheld {

class Device;

// A type or a name as the game passes it: a number, or a string.
struct ResourceKey {
  const char16_t* text = nullptr;  // null: the key is `id`
  std::uint16_t id = 0;
  // MAKEINTRESOURCE values become numbers; "#123" becomes 123.
  static ResourceKey From(LPCWSTR key);
};

// Where an icon is looked for: an icon group first, then a single icon.
inline const std::array<LPCWSTR, 2> kIconSearchOrder{RT_GROUP_ICON, RT_ICON};

class ResourceStore {
 public:
  explicit ResourceStore(Device& device);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  HINSTANCE ProgramInstance() const;
  HMODULE ModuleHandle(const ResourceTable& table);

  // The table a handle stands for: the program's for null, nothing for a handle that
  // stands for no table.
  const ResourceTable* TableOf(HMODULE module) const;

  const ResourceEntry* Find(HMODULE module, ResourceKey type, ResourceKey name) const;

  // The lookup FindResourceW makes with the game's own arguments: a null type or name
  // finds nothing.
  const ResourceEntry* Lookup(HMODULE module, LPCWSTR type, LPCWSTR name) const;

  // A resource's bytes as FindResourceW, LoadResource, LockResource and SizeofResource
  // give them; nothing when the resource is missing or has no bytes.
  std::optional<std::span<const std::uint8_t>> Bytes(HMODULE module, LPCWSTR type, LPCWSTR name) const;

 private:
  ResourceTable empty_{nullptr, 0};
  const ResourceTable* program_;
  std::vector<const ResourceTable*> tables_;
};

}  // namespace handheld
