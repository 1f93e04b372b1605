// What the window procedure has seen of the keys and the stylus, for the screens and the
// player's craft to read. A flag stays set while its key is held or until a screen
// clears it after acting on it, so that one press acts once.
#pragma once

#include <cstdint>

namespace korvane {

struct InputState {
  std::uint8_t left = 0;
  std::uint8_t right = 0;
  std::uint8_t down = 0;
  std::uint8_t up = 0;
  std::uint8_t fire = 0;
  std::uint8_t bomb = 0;
  std::uint8_t stylusDown = 0;
  // The stylus point projected into the depth plane of the player's craft.
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  // The stylus point in screen pixels.
  std::int32_t stylusX = 0;
  std::int32_t stylusY = 0;
};

extern InputState gInputState;

}  // namespace korvane
