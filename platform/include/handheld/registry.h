// The registry: RegCreateKeyExW, RegOpenKeyExW, RegQueryValueExW, RegSetValueExW, RegCloseKey.
#pragma once

#include "handheld/types.h"
