// The round's swing pictures: the three golfers' swing and putt frames (135 run-length
// pictures) and the swing gauge.
#pragma once

#include <vector>

#include "shell_pictures.h"

namespace golfers {

inline constexpr int kCharacters = 3;
inline constexpr int kSwingFrames = 33;
inline constexpr int kPuttFrames = 12;

// Where the ball lies in each sequence's frames (the game places the frames by it), by
// character: swing, then putt.
inline constexpr int kBallX[kCharacters][2] = {{63, 42}, {66, 43}, {70, 49}};
inline constexpr int kBallY[kCharacters][2] = {{103, 103}, {106, 105}, {116, 116}};

// The frames of every character, each sequence's frames of one size with their position
// (0, 0): a frame covers the one before it, and the game restores one rectangle.
std::vector<teevale2_art::PackPicture> GolferPictures();

// The gauge: its ring centred at (x + width / 2 + 3, y + height / 2), radii 23 to 30. It
// sits left of the golfer and clear of the status strip in both layouts (the landscape
// layout draws it 56 pixels higher).
teevale2_art::PackPicture GaugePicture();

}  // namespace golfers
