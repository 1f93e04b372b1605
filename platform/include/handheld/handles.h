// Kernel handles: files, file searches and threads share one handle table, closed
// with CloseHandle. Also what the kernel calls have in common: security attributes
// (accepted and ignored) and the error codes the registry calls return.
#pragma once

#include "handheld/types.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

#ifndef ERROR_SUCCESS
#define ERROR_SUCCESS 0L
#endif
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_MORE_DATA 234L

// Closes a file or thread handle. A thread goes on running after its handle is closed.
// FALSE for a handle that is not open (null, INVALID_HANDLE_VALUE, already closed).
BOOL CloseHandle(HANDLE handle);
