// Reading DIB descriptions: the BITMAPINFO a game passes to CreateDIBSection, and packed
// DIBs (header, colour table, pixel rows) as BITMAP resources hold them. Resources are
// outside input: anything short, inconsistent or unsupported is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "core/gdi/surface.h"

namespace handheld::gdi {

struct DibLayout {
  PixelFormat format = PixelFormat::Indexed8;
  int width = 0;
  int height = 0;  // rows, positive
  bool bottomUp = true;
  int tableCount = 0;             // colour-table entries (indexed formats)
  std::size_t tableOffset = 0;    // where the colour table starts
  std::size_t pixelOffset = 0;    // where a packed DIB's pixel rows start
  std::size_t pixelBytes = 0;     // rows padded to 4 bytes
};

// The largest side a DIB may have; far above anything a 240 x 320 handheld draws.
constexpr int kMaxDibSide = 4096;

// Reads the header (and the masks of BI_BITFIELDS) at the start of `bytes`. The span must
// hold at least the header, masks and colour table; the pixel rows are not checked here.
std::optional<DibLayout> ReadDibHeader(std::span<const std::uint8_t> bytes);

// How many bytes of a BITMAPINFO the header announces (header, masks, colour table), or 0
// when the header itself is unusable. Lets CreateDIBSection bound what it reads.
std::size_t DibInfoSize(const std::uint8_t* header);

// A packed DIB as a surface with its colour table, rows in top-down order. Nothing when
// the data is malformed or truncated.
std::shared_ptr<Surface> ReadPackedDib(std::span<const std::uint8_t> bytes);

// Builds an empty surface for a layout, with its colour table read from `info`.
std::shared_ptr<Surface> SurfaceForLayout(const DibLayout& layout, std::span<const std::uint8_t> info);

}  // namespace handheld::gdi
