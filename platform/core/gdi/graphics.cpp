#include "core/gdi/graphics.h"

#include "core/device.h"

namespace handheld {

Graphics::Graphics(Device& device) : device_(device) {}
Graphics::~Graphics() = default;

}  // namespace handheld
