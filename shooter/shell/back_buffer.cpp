/*
 * Defines the shared frame; static storage, so it starts black.
 */
#include "shooter/shell/back_buffer.h"

namespace korvane {

std::uint16_t gBackBuffer[kScreenPixels];

}  // namespace korvane
