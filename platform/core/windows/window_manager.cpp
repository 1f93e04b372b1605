#include "core/windows/window_manager.h"

#include "core/device.h"

namespace handheld {

WindowManager::WindowManager(Device& device) : device_(device) {}
WindowManager::~WindowManager() = default;

}  // namespace handheld
