// Windows, window classes, messages, the message loop, timers, message boxes, accelerators.
#pragma once

#include "handheld/types.h"
