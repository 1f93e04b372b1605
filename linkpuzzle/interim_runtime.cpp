/*
 * Gives the game its millisecond clock, read from the device, and a linear congruential random
 * generator with one shared state.
 */
#include "linkpuzzle/interim_runtime.h"

#include "core/device.h"

DWORD GetTickCount() { return handheld::Device::Get().TickCount(); }

namespace handheld::crt {
namespace {
std::uint32_t g_state = 1;
}
int rand() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}
void srand(unsigned int seed) { g_state = seed; }
}  // namespace handheld::crt
