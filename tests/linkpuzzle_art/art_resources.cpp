/*
 * Finds resources in the program's own instance and hands out a view of their bytes without
 * copying them. Picture decodes such a view, and an id that is not found reaches it as an empty
 * span.
 */
#include "art_resources.h"

namespace conduo_art_tests {

std::span<const std::uint8_t> ResourceBytes(LPCWSTR type, int id) {
  HINSTANCE self = handheld::ProgramInstance();
  HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  return {static_cast<const std::uint8_t*>(LockResource(LoadResource(self, found))), SizeofResource(self, found)};
}

std::optional<toolkit::DecodedDib> Picture(int id) { return toolkit::DecodePackedDib(ResourceBytes(RT_BITMAP, id)); }

handheld::Options ConduoResourcesTest::WithResources() {
  handheld::Options options;
  options.resources = &kResources;
  return options;
}

}  // namespace conduo_art_tests
