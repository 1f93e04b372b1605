// Kernel handles: files, file searches and threads share one handle table, closed
// with CloseHandle.
#pragma once

#include "handheld/types.h"

// Closes a file or thread handle. A thread goes on running after its handle is closed.
// FALSE for a handle that is not open (null, INVALID_HANDLE_VALUE, already closed).
BOOL CloseHandle(HANDLE handle);
