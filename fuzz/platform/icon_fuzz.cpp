// Fuzzes the reader of icon resources: any bytes give an icon whose pixel and mask lists
// match its size, or nothing.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/gdi/icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (int wanted : {16, 32}) {
    auto icon = handheld::gdi::ReadIcon(std::span<const std::uint8_t>(data, size), wanted);
    if (!icon) continue;
    auto count = static_cast<std::size_t>(icon->width) * static_cast<std::size_t>(icon->height);
    if (icon->pixels.size() != count || icon->opaque.size() != count) std::abort();
  }
  return 0;
}
