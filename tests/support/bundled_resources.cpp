/*
 * Hands a resource table to a device by address and reads resources back as views, copying no
 * bytes in either direction.
 */
#include "support/bundled_resources.h"

namespace handheld::testing {

Options WithResources(const ResourceTable& table) {
  Options options;
  // The table must outlive these options.
  options.resources = &table;
  return options;
}

std::span<const std::uint8_t> ResourceBytes(LPCWSTR type, int id) {
  HINSTANCE self = ProgramInstance();
  HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  return {static_cast<const std::uint8_t*>(LockResource(LoadResource(self, found))), SizeofResource(self, found)};
}

}  // namespace handheld::testing
