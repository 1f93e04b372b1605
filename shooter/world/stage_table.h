// The eight stages: the name shown, the background picture, the view each starts with
// and the music.
#pragma once

#include <cstdint>

#include "shooter/world/play_pictures.h"

namespace korvane {

inline constexpr int kStageCount = 8;

struct StageEntry {
  const char16_t* name;
  PictureSpec background;
  std::int32_t panX;
  std::int32_t vanishX;
  // The space stages also start the view's vertical part: panY 60, vanishY 155.
  bool setsVertical;
  std::int32_t music;  // "MOD" resource
};

// The entry of a stage index, or null outside 0 to 7.
const StageEntry* StageFor(std::int32_t stageIndex);

}  // namespace korvane
