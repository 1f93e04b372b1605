#include "core/system/resource_store.h"

#include "core/device.h"

namespace handheld {

ResourceStore::ResourceStore(Device& device) : device_(device) {}
ResourceStore::~ResourceStore() = default;

}  // namespace handheld
