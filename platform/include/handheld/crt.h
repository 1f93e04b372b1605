// The handheld run-time's rand/srand (15-bit) and the core library's Random (32-bit).
//
// Both generators belong to the device, so a run with the same seeds draws the same
// numbers whatever C library the desktop has. rand and srand collide with the C
// library's, whose range differs (RAND_MAX is 2^31 - 1 on the desktop), so they live in
// handheld::crt and a game pulls them in with `using handheld::crt::rand;` and
// `using handheld::crt::srand;`. Their largest value is handheld::crt::kRandMax.
#pragma once

#include "handheld/types.h"

namespace handheld::crt {

inline constexpr int kRandMax = 32767;

// The classic run-time generator: x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF.
// Without srand the sequence starts as if srand(1) had been called.
int rand();
void srand(unsigned int seed);

}  // namespace handheld::crt

// The core library's 32-bit generator. Seeded by the device: a fixed seed in headless
// runs, a fresh one on the desktop.
DWORD Random();

namespace handheld::crt {
using ::Random;
}  // namespace handheld::crt
