#include "sdl/key_map.h"

#include <array>
#include <utility>

#include "core/backend.h"
#include "handheld/window.h"

namespace handheld {

namespace {

// Keys that keep their own meaning, and the hardware buttons on keys of the left hand
// that type nothing, so the right hand stays on the arrows: Left Shift is button A
// (the shooter's bomb), Left Ctrl button B (fire), Tab button C and Escape Start (pause).
constexpr std::array<std::pair<SDL_Keycode, std::uint32_t>, 51> kKeys{{
    {SDLK_LEFT, VK_LEFT},         {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},       {SDLK_DOWN, VK_DOWN},
    {SDLK_RETURN, VK_RETURN},     {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_BACKSPACE, VK_BACK},    {SDLK_SPACE, VK_SPACE},
    {SDLK_LSHIFT, VK_APP1},       {SDLK_LCTRL, VK_APP2},
    {SDLK_TAB, VK_APP3},          {SDLK_ESCAPE, VK_APP4},
    {SDLK_F1, VK_F1},             {SDLK_F2, VK_F2},
    {SDLK_F3, VK_F3},             {SDLK_F4, VK_F4},
    {SDLK_F5, VK_F5},             {SDLK_F6, VK_F6},
    {SDLK_F7, VK_F7},             {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},             {SDLK_F10, VK_F10},
    {SDLK_F11, VK_F11},           {SDLK_F12, VK_F12},
    {SDLK_DELETE, VK_DELETE},     {SDLK_INSERT, VK_INSERT},
    {SDLK_HOME, VK_HOME},         {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},      {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_SEMICOLON, VK_OEM_1},   {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},   {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},   {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},   {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},       {SDLK_KP_0, '0'},
    {SDLK_KP_1, '1'},             {SDLK_KP_2, '2'},
    {SDLK_KP_3, '3'},             {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'},             {SDLK_KP_6, '6'},
    {SDLK_KP_7, '7'},             {SDLK_KP_8, '8'},
    {SDLK_KP_9, '9'},
}};

}  // namespace

std::optional<std::uint32_t> DeviceKeyFor(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>('0' + (key - SDLK_0));
  for (const auto& [desktop, device] : kKeys) {
    if (desktop == key) return device;
  }
  return std::nullopt;
}

std::uint32_t ModifiersOf(Uint16 sdlModifiers) {
  return ((sdlModifiers & KMOD_SHIFT) ? InputEvent::kShift : 0u) | ((sdlModifiers & KMOD_CTRL) ? InputEvent::kCtrl : 0u) |
         ((sdlModifiers & KMOD_ALT) ? InputEvent::kAlt : 0u);
}

}  // namespace handheld
