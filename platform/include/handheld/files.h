// Files in the device's root folder: CreateFileW and friends, and the run-time's stdio on the same paths.
#pragma once

#include "handheld/types.h"
