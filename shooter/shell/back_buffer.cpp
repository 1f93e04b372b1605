#include "shooter/shell/back_buffer.h"

namespace korvane {

std::uint16_t BackBuffer[kScreenPixels];

}  // namespace korvane
