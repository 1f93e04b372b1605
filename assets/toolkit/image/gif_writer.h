// Writes pictures as GIF in exactly the form the games' decoder reads: the logical screen
// the size of the one image, a 256-entry global colour table right before it, no
// extension blocks, no local table, no interlace; the LZW data starts with a clear code
// and ends with the end code and the terminating block.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/image/image.h"

namespace toolkit {

// The GIF bytes of `image` with `palette` (up to 256 colours; the rest of the table is
// black). Every picture is decoded again before it is returned; a mismatch, an index
// outside the palette or a size outside 1..65535 throws std::runtime_error.
std::vector<std::uint8_t> EncodeGif(const IndexedImage& image, const Palette& palette);

}  // namespace toolkit
