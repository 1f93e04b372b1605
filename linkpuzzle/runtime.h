// The handheld run-time calls the rules make: the millisecond clock and the random
// numbers (the run-time's own 15-bit generator, so that a seed replays a game).
#pragma once

#include "handheld/clock.h"
#include "handheld/crt.h"

namespace conduo {
using handheld::crt::rand;
using handheld::crt::srand;
}  // namespace conduo
