// The pictures of Teevale2's shell: the front-end backdrop, the message boxes with their
// buttons, the About box, the three digit strips and the digit placeholder.
#pragma once

#include <string>
#include <vector>

#include "toolkit/image/image.h"

namespace teevale2_art {

struct PackPicture {
  std::string name;  // its name in the pack, ending in ".txr"
  int x = 0;         // screen position (or a sprite's anchor offset)
  int y = 0;
  toolkit::RgbaImage image;
  bool runLength = false;  // drawn with the run-length drawer
  bool dither = false;     // smooth gradients (backgrounds)
};

// Where the message boxes sit on the portrait screen (their text lies below row 140, as
// the landscape layout needs).
// The small box holds two lines of the system font: the round's messages ("Ball travelled
// 65 yards", a player's turn with a long name) wrap onto a second line.
inline constexpr int kSmallBoxX = 24, kSmallBoxY = 147, kSmallBoxW = 192, kSmallBoxH = 36;
inline constexpr int kMediumBoxX = 20, kMediumBoxY = 150, kMediumBoxW = 200, kMediumBoxH = 100;
inline constexpr int kLargeBoxX = 20, kLargeBoxY = 50, kLargeBoxW = 200, kLargeBoxH = 210;

std::vector<PackPicture> ShellPictures();

// The program's icon, 32 x 32.
toolkit::RgbaImage Icon();

}  // namespace teevale2_art
