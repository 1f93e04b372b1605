// The desktop keys and what they are on the handheld: one table, which the README lists.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace handheld {

// The handheld's virtual-key code for a desktop key; nothing for keys the handheld had
// no counterpart of (Shift, Ctrl and Alt on the right act as modifiers only).
std::optional<std::uint32_t> DeviceKeyFor(SDL_Keycode key);

// InputEvent::kShift / kCtrl / kAlt of SDL's modifier state.
std::uint32_t ModifiersOf(Uint16 sdlModifiers);

}  // namespace handheld
