// The Game API: direct access to the display frame buffer and the hardware buttons.
#pragma once

#include "handheld/types.h"
