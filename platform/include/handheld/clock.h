// Time: GetTickCount, GetSystemTime, Sleep.
#pragma once

#include "handheld/types.h"
