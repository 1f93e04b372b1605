// The game-facing registry calls over the device's RegistryStore.
#include <cstring>

#include "core/device.h"
#include "core/system/registry_store.h"
#include "handheld/registry.h"

namespace {

handheld::RegistryStore& Store() { return handheld::Device::Get().registry(); }

// A null name becomes an empty one: as a value name it finds the default value, as a subkey it
// means the key itself.
std::u16string_view View(LPCWSTR text) { return text == nullptr ? std::u16string_view() : std::u16string_view(text); }

// Opens (or creates) `subKey` below `key` into `result`.
LONG Open(HKEY key, LPCWSTR subKey, bool create, PHKEY result, LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  auto& store = Store();
  auto base = store.PathOf(key);
  if (!base) return ERROR_INVALID_HANDLE;
  std::u16string_view sub = View(subKey);
  if (!sub.empty() && sub[0] == u'\\') return ERROR_INVALID_PARAMETER;  // a subkey never starts so
  auto path = handheld::RegistryData::JoinPath(*base, sub);
  if (!path) return ERROR_INVALID_PARAMETER;
  // JoinPath adds a backslash before each name, so a path without one is a bare root. A root may
  // have no entry in the data, so a null `existing` is no failure for it.
  bool isRoot = path->find(u'\\') == std::u16string::npos;  // the roots always exist
  handheld::RegistryKey* existing = store.Data().FindKey(*path);
  DWORD how = REG_OPENED_EXISTING_KEY;
  if (existing == nullptr && !isRoot) {
    if (!create) return ERROR_FILE_NOT_FOUND;
    // Saved at once, so a new key reaches the file even if no value is ever set in it.
    existing = &store.Data().CreateKey(*path, nullptr);
    store.Save();
    how = REG_CREATED_NEW_KEY;
  }
  if (disposition != nullptr) *disposition = how;
  *result = store.OpenHandle(existing != nullptr ? existing->path : *path);
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition) {
  return Open(key, subKey, true, result, disposition);
}

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
  return Open(key, subKey, false, result, nullptr);
}

// With null `data` this is a size query: type and size are filled in and the call succeeds.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  auto& store = Store();
  auto path = store.PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
  handheld::RegistryKey* found = store.Data().FindKey(*path);
  handheld::RegistryValue* value = found == nullptr ? nullptr : found->Find(View(valueName));
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (type != nullptr) *type = value->type;
  auto size = static_cast<DWORD>(value->data.size());
  // Nothing is copied when the buffer is short. A 4-byte value read into 2 bytes sets *dataSize to
  // 4 and returns ERROR_MORE_DATA, so the caller can try again with enough room; the type is
  // already written by then.
  if (data != nullptr && *dataSize < size) {
    *dataSize = size;
    return ERROR_MORE_DATA;
  }
  if (data != nullptr && size > 0) std::memcpy(data, value->data.data(), size);
  if (dataSize != nullptr) *dataSize = size;
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  auto& store = Store();
  auto path = store.PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  // Null data with size 0 passes, and leaves the value with no bytes.
  if (data == nullptr && dataSize > 0) return ERROR_INVALID_PARAMETER;
  std::u16string_view name = View(valueName);
  for (char16_t c : name) {
    if (c == 0) return ERROR_INVALID_PARAMETER;
  }
  // CreateKey rather than FindKey, because a root can have a valid handle and yet no entry until
  // its first value is set.
  handheld::RegistryKey& target = store.Data().CreateKey(*path, nullptr);
  handheld::RegistryValue* value = target.Find(name);
  if (value == nullptr) {
    target.values.push_back(handheld::RegistryValue{std::u16string(name), 0, {}});
    // Taken after push_back, which may move the vector's elements.
    value = &target.values.back();
  }
  // An existing value keeps its name as first written; its type and bytes are replaced.
  value->type = type;
  value->data.assign(data, data + dataSize);
  store.Save();
  return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  auto& store = Store();
  auto path = store.PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  handheld::RegistryKey* found = store.Data().FindKey(*path);
  handheld::RegistryValue* value = found == nullptr ? nullptr : found->Find(View(valueName));
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  // Find returns a pointer into this same vector, so the difference is the index: 2 for the third
  // value.
  found->values.erase(found->values.begin() + (value - found->values.data()));
  store.Save();
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  auto& store = Store();
  if (store.CloseHandle(key)) return ERROR_SUCCESS;
  // The roots are not in the table of opened handles, so CloseHandle finds nothing to erase, but
  // PathOf still knows them and closing one succeeds. An opened handle closed a second time fails
  // both tests.
  return store.PathOf(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
