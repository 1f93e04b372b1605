// The wide-string functions of the run-time, on char16_t.
#pragma once

#include "handheld/types.h"
