// The wide-string functions of the run-time, on char16_t.
//
// The desktop's own functions of these names work on its 32-bit wchar_t; these are
// overloads on the handheld's 16-bit WCHAR, so a game calls them by their usual names.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "handheld/types.h"

std::size_t wcslen(const WCHAR* text);
WCHAR* wcscpy(WCHAR* destination, const WCHAR* source);
// Copies at most `count` characters and pads with NULs up to `count`; like the C
// function, no NUL is added when `source` is `count` characters or longer.
WCHAR* wcsncpy(WCHAR* destination, const WCHAR* source, std::size_t count);
WCHAR* wcscat(WCHAR* destination, const WCHAR* source);

int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count);
// Without regard to the case of ASCII letters, as the run-time compared in its C locale.
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count);

const WCHAR* wcschr(const WCHAR* text, WCHAR c);
WCHAR* wcschr(WCHAR* text, WCHAR c);
const WCHAR* wcsrchr(const WCHAR* text, WCHAR c);
WCHAR* wcsrchr(WCHAR* text, WCHAR c);
const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part);
WCHAR* wcsstr(WCHAR* text, const WCHAR* part);

// Splits `text` at any of the `delimiters`, skipping runs of them: each call returns the
// next token (NUL-terminated in place) or null when none is left. The three-argument
// form keeps its place in `context`; the handheld's two-argument form keeps it in the
// device.
WCHAR* wcstok(WCHAR* text, const WCHAR* delimiters, WCHAR** context);
WCHAR* wcstok(WCHAR* text, const WCHAR* delimiters);

// Decimal numbers after optional blanks and sign; they stop at the first other
// character, give 0 when there is no digit, and stop at the largest or smallest LONG
// when the number does not fit.
LONG _wtol(const WCHAR* text);
int _wtoi(const WCHAR* text);

// The handheld's formatting: %d %i %u %x %X %c %s %%, with the flags '-', '0', '#', a
// width, a precision, and the sizes 'l' (LONG: 32 bits here as on the handheld) and 'h'.
// %s, %ls and %c take WCHAR text; %hs, %S, %hc and %C take char text. Any other
// character after '%' is written as it stands. wsprintfW writes at most 1024 characters
// with the NUL, as the handheld's did, and returns the count without the NUL.
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
int wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list arguments);
// The same formatting into `count` characters with the NUL; returns the length, or -1
// when the text did not fit (the buffer then holds what fitted).
int swprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, ...);

int lstrlenW(LPCWSTR text);
LPWSTR lstrcpyW(LPWSTR destination, LPCWSTR source);
LPWSTR lstrcatW(LPWSTR destination, LPCWSTR source);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
