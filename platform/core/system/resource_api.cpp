// The game-facing resource calls over the device's ResourceStore.
#include <algorithm>
#include <cstring>

#include "core/device.h"
#include "core/system/resource_store.h"
#include "handheld/resources.h"

namespace handheld {
namespace {

ResourceStore& Store() { return Device::Get().resources(); }

// A resource handle is the entry's own address, so it needs no table of handles and is never
// released.
const ResourceEntry* EntryOf(HRSRC resource) { return reinterpret_cast<const ResourceEntry*>(resource); }

const ResourceEntry* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type) {
  return Store().Lookup(module, type, name);
}

}  // namespace

HINSTANCE ProgramInstance() { return Store().ProgramInstance(); }

HMODULE ModuleHandle(const ResourceTable& table) { return Store().ModuleHandle(table); }

}  // namespace handheld

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  return reinterpret_cast<HRSRC>(const_cast<handheld::ResourceEntry*>(handheld::FindEntry(module, name, type)));
}

// Gives the address of the linked bytes themselves; the entry alone is enough, so the module is
// ignored.
HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) return nullptr;
  return const_cast<std::uint8_t*>(handheld::EntryOf(resource)->data);
}

LPVOID LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource == nullptr ? 0 : handheld::EntryOf(resource)->size;
}

// LoadResource allocates nothing, so there is nothing to give back.
BOOL FreeResource(HGLOBAL) { return FALSE; }

// Each string is an entry of its own, named by its id. The return value counts characters without
// the closing zero.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (buffer == nullptr || bufferMax < 0) return 0;
  // MAKEINTRESOURCE keeps only 16 bits: without the check, id 0x10005 would find string 5.
  const handheld::ResourceEntry* entry = id <= 0xFFFF ? handheld::FindEntry(instance, MAKEINTRESOURCE(id), RT_STRING)
                                                      : nullptr;
  int length = entry == nullptr ? 0 : static_cast<int>(entry->size / sizeof(WCHAR));
  // With a size of zero, `buffer` is the place for a pointer: it receives the address of the
  // linked text, which need not end in a zero, so the caller must use the returned length.
  if (bufferMax == 0) {
    const WCHAR* characters = entry == nullptr ? nullptr : reinterpret_cast<const WCHAR*>(entry->data);
    std::memcpy(buffer, &characters, sizeof(characters));
    return length;
  }
  // One place is kept for the zero: 10 characters into a buffer of 4 copies 3 and ends at index 3.
  // A missing string leaves an empty one.
  int copied = std::min(length, bufferMax - 1);
  if (copied > 0) std::memcpy(buffer, entry->data, static_cast<std::size_t>(copied) * sizeof(WCHAR));
  buffer[copied] = 0;
  return copied;
}

// The handle is the first matching entry, so loading an icon twice gives the same handle.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  for (LPCWSTR type : handheld::kIconSearchOrder) {
    if (const handheld::ResourceEntry* entry = handheld::FindEntry(instance, name, type)) {
      return reinterpret_cast<HICON>(const_cast<handheld::ResourceEntry*>(entry));
    }
  }
  return nullptr;
}

// Only icons are served; the wanted size and the load flags are ignored.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT) {
  return type == IMAGE_ICON ? static_cast<HANDLE>(LoadIconW(instance, name)) : nullptr;
}

BOOL DestroyIcon(HICON icon) { return icon != nullptr ? TRUE : FALSE; }

// Null means the program itself; no module is found by name.
HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  return moduleName == nullptr ? handheld::ProgramInstance() : nullptr;
}
