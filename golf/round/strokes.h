// Adding to a seat's stroke count. Counts come back from saved games, so a count already
// at either end of the range stays there rather than wrapping round.
#pragma once

#include <cstdint>
#include <limits>

namespace teevale2 {

inline void AddStrokes(std::int32_t& strokes, std::int32_t count) {
  const std::int64_t sum = std::int64_t{strokes} + count;
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
  strokes = static_cast<std::int32_t>(sum > kMost ? kMost : sum < kLeast ? kLeast : sum);
}

}  // namespace teevale2
