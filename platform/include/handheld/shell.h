// The Pocket PC shell calls, which have little to do on a desktop.
#pragma once

#include "handheld/types.h"
