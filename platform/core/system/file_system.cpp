#include "core/system/file_system.h"

#include "core/device.h"

namespace handheld {

FileSystem::FileSystem(Device& device) : device_(device) {}
FileSystem::~FileSystem() = default;

}  // namespace handheld
