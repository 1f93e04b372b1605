// Fuzzes the reader of packed DIBs (BITMAP resources): any bytes must give a surface that
// matches its header, or nothing, and never a read past the data.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/gdi/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto surface = handheld::gdi::ReadPackedDib(std::span<const std::uint8_t>(data, size));
  if (surface) {
    // Touch every pixel through the surface's own reader.
    std::uint32_t sum = 0;
    for (int y = 0; y < surface->height(); ++y) {
      for (int x = 0; x < surface->width(); ++x) sum += surface->GetPixel(x, y);
    }
    if (surface->width() <= 0 || surface->height() <= 0) std::abort();
    (void)sum;
  }
  return 0;
}
