#include "core/system/registry_store.h"

#include "core/device.h"

namespace handheld {

RegistryStore::RegistryStore(Device& device) : device_(device) {}
RegistryStore::~RegistryStore() = default;

}  // namespace handheld
