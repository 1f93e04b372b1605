// Stand-ins for the run-time's clock and random numbers until the platform provides them.
#pragma once

#include "handheld/types.h"

DWORD GetTickCount();

namespace handheld::crt {
int rand();
void srand(unsigned int seed);
}  // namespace handheld::crt
