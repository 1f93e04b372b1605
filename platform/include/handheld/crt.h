// The handheld run-time's rand/srand (15-bit) and the core library's Random (32-bit).
#pragma once

#include "handheld/types.h"
