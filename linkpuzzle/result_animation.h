// The lines of a won level's result and the letters of Game Over, one step at a time:
// each paint draws what its step adds, and the frame buffer keeps the earlier steps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "handheld/types.h"

namespace conduo {

// What a challenge level's link total is worth, by tens of links.
struct ChallengeRating {
  std::string_view grade;
  std::string_view word;
};
const ChallengeRating& RatingOf(std::int32_t links);

// Pixels of each Game Over letter within its 24-pixel cell, side by side from x 42.
inline constexpr std::array<int, 8> kGameOverLetterWidths = {21, 17, 23, 24, 21, 15, 15, 18};
inline constexpr int kGameOverX = 42;
inline constexpr int kGameOverY = 130;

// Step 0 darkens the box and frames it; then every half second (h ticks) one line
// more, with the result-line sound.
void ResultAnimationStep(HDC dc, std::int32_t step);
// One letter every half second.
void GameOverStep(HDC dc, std::int32_t step);
// The eight letters, top-down, for the Game Over sprite.
void LoadGameOverLetters();

}  // namespace conduo
