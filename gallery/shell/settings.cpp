/*
 * Moves the settings between the registry and the working copy in gFront, with one table giving
 * each value's name, range, default and field. Both ReadSettings and WriteSettings finish by
 * deriving the level and sound in force from that copy.
 */
#include "gallery/shell/settings.h"

#include <cstdint>

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "handheld/registry.h"

namespace tumbalo {
namespace {

constexpr const WCHAR* kKey = u"Software\\Marnix\\Tumbalo";

// Both low and high are accepted values. The pointer to member lets one loop serve different
// fields of gFront.
struct SettingValue {
  const WCHAR* name;
  std::int32_t low;
  std::int32_t high;
  std::int32_t fallback;
  std::int32_t FrontEndState::*field;
};

constexpr SettingValue kValues[] = {
    {u"Level", 1, 3, 2, &FrontEndState::optionLevel},
    {u"Sound", 0, 1, 0, &FrontEndState::optionSound},
    {u"RPosition", 1, 4, 2, &FrontEndState::optionReloadCorner},
};

// Creates the key when it does not exist. A null result is allowed for: each query then fails, the
// defaults are used and WriteValues does nothing.
HKEY OpenKey() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, 0, nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return nullptr;
  }
  return key;
}

// The value, or false when it is missing, of another type or size, or out of range.
bool QueryInRange(HKEY key, const SettingValue& value, std::int32_t& out) {
  DWORD type = 0;
  DWORD data = 0;
  // Holds the buffer size going in and the bytes stored coming out; a longer value fails the
  // query, a shorter one fails the size test.
  DWORD size = sizeof data;
  if (key == nullptr ||
      RegQueryValueExW(key, value.name, nullptr, &type, reinterpret_cast<LPBYTE>(&data), &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof data) {
    return false;
  }
  const auto number = static_cast<std::int32_t>(data);
  if (number < value.low || number > value.high) return false;
  out = number;
  return true;
}

void WriteValues(HKEY key) {
  if (key == nullptr) return;
  for (const SettingValue& value : kValues) {
    const auto data = static_cast<DWORD>(gFront.*value.field);
    RegSetValueExW(key, value.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  }
}

void ApplyWorkingCopy() {
  g.level = gFront.optionLevel;
  // The stored value runs the other way round: 0 turns the sound on, 1 turns it off.
  g.soundOn = gFront.optionSound == 0 ? 1 : 0;
}

}  // namespace

void ReadSettings() {
  HKEY key = OpenKey();
  bool repaired = false;
  for (const SettingValue& value : kValues) {
    if (!QueryInRange(key, value, gFront.*value.field)) {
      gFront.*value.field = value.fallback;
      repaired = true;
    }
  }
  if (repaired) WriteValues(key);
  if (key != nullptr) RegCloseKey(key);
  ApplyWorkingCopy();
  g.reloadCorner = gFront.optionReloadCorner;
}

void WriteSettings() {
  HKEY key = OpenKey();
  WriteValues(key);
  if (key != nullptr) RegCloseKey(key);
  ApplyWorkingCopy();
}

}  // namespace tumbalo
