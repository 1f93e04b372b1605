// The head-up display: lives, score, attack level, super bombs and the health bar, the
// stage title that types itself at the start of a stage, and the game-over caption or
// stage-clear text at its end.
#pragma once

#include <cstdint>

namespace korvane {

// Segments of the health bar for `hitPoints`: one per 20 points begun, at most five.
std::int32_t HealthSegments(std::int32_t hitPoints);
// The title a stage types at its start (null outside 0 to 7), and the stage-clear text.
const char16_t* StageTitle(std::int32_t stageIndex);
extern const char16_t kStageClearText[];
// The game-over caption's growth over its natural size at status text count n.
std::int32_t CaptionZoom(std::int32_t n);

}  // namespace korvane
