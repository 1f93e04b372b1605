#include "core/system/crt_state.h"

#include "core/device.h"

namespace handheld {

CrtState::CrtState(Device& device) : device_(device) {}
CrtState::~CrtState() = default;

}  // namespace handheld
