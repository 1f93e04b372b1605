// The run-time's wide-string functions on the handheld's 16-bit WCHAR.
#include <climits>

#include "core/device.h"
#include "core/system/crt_state.h"
#include "text/ascii_case.h"
#include "handheld/strings.h"

namespace {

// Lower case, as the handheld's _wcsicmp folds: the sign of a compare depends on it.
WCHAR FoldAscii(WCHAR c) { return handheld::AsciiLower(c); }

// Compares folded characters up to the first difference, a NUL in both, or `count` characters. A
// shorter text sorts first because its NUL is the smallest value. Callers without a limit pass
// SIZE_MAX.
template <class Fold>
int Compare(const WCHAR* a, const WCHAR* b, std::size_t count, Fold fold) {
  for (std::size_t i = 0; i < count; ++i) {
    WCHAR x = fold(a[i]);
    WCHAR y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

WCHAR Same(WCHAR c) { return c; }

// wcschr also finds the terminator, so without the test for 0 the end of the text would count as a
// delimiter and wcstok's skipping loop would run past it.
bool IsDelimiter(WCHAR c, const WCHAR* delimiters) { return c != 0 && wcschr(delimiters, c) != nullptr; }

bool IsBlank(WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

std::size_t wcslen(const WCHAR* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

WCHAR* wcscpy(WCHAR* destination, const WCHAR* source) {
  WCHAR* out = destination;
  while ((*out++ = *source++) != 0) {
  }
  return destination;
}

// Fills the rest of `count` with NULs, but adds none when the source has `count` characters or
// more: "abc" with 3 is left unterminated, with 5 it gets two NULs.
WCHAR* wcsncpy(WCHAR* destination, const WCHAR* source, std::size_t count) {
  std::size_t i = 0;
  for (; i < count && source[i] != 0; ++i) destination[i] = source[i];
  for (; i < count; ++i) destination[i] = 0;
  return destination;
}

WCHAR* wcscat(WCHAR* destination, const WCHAR* source) {
  wcscpy(destination + wcslen(destination), source);
  return destination;
}

int wcscmp(const WCHAR* a, const WCHAR* b) { return Compare(a, b, SIZE_MAX, Same); }
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count) { return Compare(a, b, count, Same); }
int _wcsicmp(const WCHAR* a, const WCHAR* b) { return Compare(a, b, SIZE_MAX, FoldAscii); }
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count) { return Compare(a, b, count, FoldAscii); }

// The match is tested before the end, so searching for 0 gives the terminator's address.
const WCHAR* wcschr(const WCHAR* text, WCHAR c) {
  for (;; ++text) {
    if (*text == c) return text;
    if (*text == 0) return nullptr;
  }
}
// The cast to const selects the overload above; without it this function would call itself.
WCHAR* wcschr(WCHAR* text, WCHAR c) { return const_cast<WCHAR*>(wcschr(static_cast<const WCHAR*>(text), c)); }

const WCHAR* wcsrchr(const WCHAR* text, WCHAR c) {
  const WCHAR* found = nullptr;
  for (;; ++text) {
    if (*text == c) found = text;
    if (*text == 0) return found;
  }
}
WCHAR* wcsrchr(WCHAR* text, WCHAR c) { return const_cast<WCHAR*>(wcsrchr(static_cast<const WCHAR*>(text), c)); }

const WCHAR* wcsstr(const WCHAR* text, const WCHAR* part) {
  std::size_t length = wcslen(part);
  // An empty `part` must match even in an empty text: the second condition lets the loop start,
  // and comparing 0 characters gives equality at once.
  for (; *text != 0 || length == 0; ++text) {
    if (wcsncmp(text, part, length) == 0) return text;
  }
  return nullptr;
}
WCHAR* wcsstr(WCHAR* text, const WCHAR* part) {
  return const_cast<WCHAR*>(wcsstr(static_cast<const WCHAR*>(text), part));
}

// A text starts a new scan, null goes on from `*context`. The text is changed: each delimiter that
// ends a token becomes a NUL. Runs of delimiters count as one, so "a,,b" split at "," gives "a",
// "b", then null.
WCHAR* wcstok(WCHAR* text, const WCHAR* delimiters, WCHAR** context) {
  WCHAR* at = text != nullptr ? text : *context;
  if (at == nullptr) return nullptr;
  while (IsDelimiter(*at, delimiters)) ++at;
  if (*at == 0) {
    *context = at;
    return nullptr;
  }
  WCHAR* token = at;
  while (*at != 0 && !IsDelimiter(*at, delimiters)) ++at;
  // The next call starts after the NUL written here. At the end of the text `at` stays on the
  // terminator, so that call finds nothing.
  if (*at != 0) *at++ = 0;
  *context = at;
  return token;
}

// Keeps the position in the device's run-time state between calls, so starting a second text drops
// the place in the first.
WCHAR* wcstok(WCHAR* text, const WCHAR* delimiters) {
  return wcstok(text, delimiters, &handheld::Device::Get().crt().TokenPosition());
}

// Skips blanks, takes one optional sign and reads digits up to the first other character; no
// digits give 0. Values out of range stop at the nearest limit.
LONG _wtol(const WCHAR* text) {
  while (IsBlank(*text)) ++text;
  bool negative = *text == u'-';
  if (*text == u'-' || *text == u'+') ++text;
  // Counted in the negative range, which holds one more value than the positive one.
  std::int64_t value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    value = value * 10 - (*text - u'0');
    // Checked after each digit, so the 64-bit value stays far from overflowing however many digits
    // follow.
    if (value < INT32_MIN) return negative ? INT32_MIN : INT32_MAX;
  }
  // "2147483648" reaches exactly INT32_MIN and passes the check in the loop; its positive form
  // does not fit and becomes INT32_MAX.
  if (!negative) return value < -INT32_MAX ? INT32_MAX : static_cast<LONG>(-value);
  return static_cast<LONG>(value);
}

int _wtoi(const WCHAR* text) { return _wtol(text); }

// Null counts as empty here, which wcslen does not allow for.
int lstrlenW(LPCWSTR text) { return text == nullptr ? 0 : static_cast<int>(wcslen(text)); }
LPWSTR lstrcpyW(LPWSTR destination, LPCWSTR source) { return wcscpy(destination, source); }
LPWSTR lstrcatW(LPWSTR destination, LPCWSTR source) { return wcscat(destination, source); }
int lstrcmpW(LPCWSTR a, LPCWSTR b) { return wcscmp(a, b); }
int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return _wcsicmp(a, b); }
