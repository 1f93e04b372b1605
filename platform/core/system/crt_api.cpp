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
  // The object's own destructor does the rest (a file closes; a thread runs on).
  return handheld::Device::Get().crt().handles().Remove(handle) != nullptr ? TRUE : FALSE;
}
