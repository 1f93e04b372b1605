// Accelerator tables: the readable text form they are stored in as resources, and the
// match of a key press against an entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/window.h"

namespace handheld {

// Parses the text form documented at LoadAcceleratorsW. On an error, nothing, with
// `error` saying which line and why.
std::optional<std::vector<ACCEL>> ParseAcceleratorTable(std::string_view text, std::string& error);

// Entries as a game may pass them to CreateAcceleratorTableW: a character key (no
// FVIRTKEY) becomes the key that types it. False for a character no key types.
bool NormaliseAccelerator(ACCEL& entry);

// Whether the entry fires for a key-down of `keyCode` with exactly these modifiers
// (InputEvent::kShift, kCtrl, kAlt).
bool AcceleratorMatches(const ACCEL& entry, std::uint32_t keyCode, std::uint32_t modifiers);

}  // namespace handheld
