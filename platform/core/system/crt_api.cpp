// The game-facing random generators and CloseHandle, over the device's CrtState.
#include "core/device.h"
#include "core/system/crt_state.h"
#include "handheld/crt.h"
#include "handheld/handles.h"

namespace handheld::crt {

int rand() { return Device::Get().crt().Rand(); }

void srand(unsigned int seed) { Device::Get().crt().SeedRand(seed); }

}  // namespace handheld::crt

DWORD Random() { return handheld::Device::Get().crt().NextRandom(); }

BOOL CloseHandle(HANDLE handle) {
  // A file commits or abandons its changes here; the object's destructor does the rest
  // (a thread runs on).
  auto object = handheld::Device::Get().crt().handles().Remove(handle);
  return object != nullptr && object->Close() ? TRUE : FALSE;
}
