// Where the decoder's loads take their bytes from: the program's "GIF" resources and the
// device's files. Used by the RGB565 and the bitmap loads alike.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "handheld/types.h"

namespace gif {

// The bytes of "GIF" resource `resourceId`, read in place; empty when there is none.
std::span<const std::uint8_t> GifResourceBytes(HINSTANCE instance, int resourceId);
// The whole file; empty when it does not exist, cannot be read or is far too large.
std::vector<std::uint8_t> ReadWholeFile(LPCWSTR path);

}  // namespace gif
