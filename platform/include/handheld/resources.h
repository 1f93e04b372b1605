// Resources: FindResourceW, LoadResource, LockResource, SizeofResource, LoadStringW,
// LoadIconW, LoadImageW.
//
// An HINSTANCE (or HMODULE) stands for a table of resources linked into the program
// (handheld/resource_table.h): the program's own table, whose handle WinMain receives and
// a null module also names, or another table that handheld::ModuleHandle gives a handle
// (a golf course's "module"). Types and names are numbers (MAKEINTRESOURCE) or strings,
// matched without regard to case; a string "#123" means the number 123. Whatever is not
// found gives null or 0. Resource bytes are read-only, 16-byte aligned, and followed by
// two zero bytes that the size does not count, so a readable text resource (an
// accelerator table, a dialog template) or a UTF-16 string ends in a NUL.
//
// String tables: each string of a table is its own RT_STRING resource, numbered by the
// string's id, holding its UTF-16 characters without a terminating NUL.
#pragma once

#include "handheld/resource_table.h"
#include "handheld/types.h"

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

#define IMAGE_BITMAP 0u
#define IMAGE_ICON 1u
#define IMAGE_CURSOR 2u

#define LR_DEFAULTCOLOR 0x0000u

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's bytes (read-only); LockResource gives the same pointer back.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL loaded);

// Copies string `id` into `buffer`: at most `bufferMax` - 1 characters and a NUL; returns
// the number of characters copied (0 for a missing string, with an empty buffer). With
// `bufferMax` 0, stores a read-only pointer to the string's characters (not
// NUL-terminated) in `buffer`, taken as an LPCWSTR*, and returns its length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// A handle for an icon resource (RT_GROUP_ICON, else RT_ICON); null when missing.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
// IMAGE_ICON loads as LoadIconW does; other image kinds give null here.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
BOOL DestroyIcon(HICON icon);

// The program's own module (the handle WinMain receives) for a null name.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

namespace handheld {

// The handle that stands for the program's own resource table (never null).
HINSTANCE ProgramInstance();
// The handle that stands for another resource table, the same each time for one table.
HMODULE ModuleHandle(const ResourceTable& table);

}  // namespace handheld
