// Files in the device's root folder: CreateFileW and friends, and the run-time's stdio on
// the same paths.
//
// The handheld's paths ("\name" in the root folder, a bare "name", "\dir\name"; '/' is
// taken as '\') all lead into the game's data folder, matched without regard to case as
// the handheld's file system did. A name that could lead out of the folder ("..", a
// drive, a device or a host path) or that the handheld could not hold (control
// characters, < > : " | ? *, more than MAX_PATH characters) is refused: the call fails
// as for a missing file. When the data folder cannot be created every open fails, so a
// game runs on without saving.
#pragma once

#include <cstdio>

#include "handheld/handles.h"
#include "handheld/types.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u

#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

// Asynchronous I/O is not offered: pass null wherever an OVERLAPPED is asked for.
struct OVERLAPPED {
  ULONG_PTR Internal;
  ULONG_PTR InternalHigh;
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwOID;
  WCHAR cFileName[MAX_PATH];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// Opens or creates a file. `access` is GENERIC_READ and/or GENERIC_WRITE; `share` says
// what other handles may do with the file meanwhile (an open that the file's other
// handles do not allow fails). Dispositions: CREATE_NEW (fails when the file exists),
// CREATE_ALWAYS (creates or empties), OPEN_EXISTING (fails when missing), OPEN_ALWAYS
// (opens or creates, keeping the contents), TRUNCATE_EXISTING (empties an existing file).
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileW(LPCWSTR fileName, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                   DWORD disposition, DWORD flagsAndAttributes, HANDLE templateFile);

// Reads up to `toRead` bytes; fewer at the end of the file (0 there) is success.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED overlapped);

// Moves the file position; returns its new low 32 bits (the high ones through
// `distanceHigh` when given), INVALID_SET_FILE_POINTER when the move fails (a position
// before the start, a bad handle or method).
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);

// Finds the file or folder of that exact name (no wildcards): INVALID_HANDLE_VALUE when
// there is none. FindNextFileW finds nothing more.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW findData);
BOOL FindClose(HANDLE find);

BOOL DeleteFileW(LPCWSTR fileName);

namespace handheld::crt {

// The run-time's stdio on handheld paths: a real FILE* opened in the data folder, for
// fread, fwrite, fprintf and fclose from the C library. Modes: "r", "w" or "a", then any
// of "+", "b", "t" (text and binary are the same here). Null when the name is refused,
// the mode is not one of these, or the file cannot be opened. `path` is UTF-8.
std::FILE* fopen(const char* path, const char* mode);
std::FILE* _wfopen(const WCHAR* path, const WCHAR* mode);

}  // namespace handheld::crt
