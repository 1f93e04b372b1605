// What the item capsule sheet shows, pair of frames by pair of frames. The help page's
// legend reads "P", "H" and "S" beside its three capsules, so each capsule carries the
// letter of what it does; the bonus capsules, which only pay the pick-up, carry a star,
// which no label names.
#pragma once

#include <cstdint>

namespace korvane_play {

struct CapsuleLook {
  std::uint8_t r, g, b;  // the capsule's glass
  char mark;             // the letter on it, or '*' for a star
};

inline constexpr char kStarMark = '*';

// Frames 0-1 weapon up, 2-3 repair, 4-5 bonus, 6-7 super bomb.
inline constexpr CapsuleLook kCapsuleLooks[4] = {
    {236, 120, 24, 'P'}, {40, 190, 70, 'H'}, {40, 110, 230, kStarMark}, {176, 60, 220, 'S'}};

}  // namespace korvane_play
