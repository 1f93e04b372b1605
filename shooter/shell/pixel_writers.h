// How a drawing routine puts one source colour onto a destination pixel. Each primitive
// is written once over these and comes in its plain, blended and lightened forms.
#pragma once

#include <cstdint>

#include "shooter/shell/back_buffer.h"

namespace korvane {

struct CopyPixel {
  void operator()(std::uint16_t& destination, std::uint16_t source) const { destination = source; }
};

struct BlendPixel {
  void operator()(std::uint16_t& destination, std::uint16_t source) const {
    destination = Blend50(source, destination);
  }
};

// The source only says where: the destination turns towards white there.
struct LightenPixel {
  void operator()(std::uint16_t& destination, std::uint16_t /*source*/) const {
    destination = Lighten(destination);
  }
};

}  // namespace korvane
