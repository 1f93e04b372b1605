// Threads: CreateThread, WaitForSingleObject, CloseHandle, InterlockedExchange.
#pragma once

#include "handheld/types.h"
