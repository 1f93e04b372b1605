// The end of a stage, won or lost: the music fades, a jingle plays, a winning craft backs
// up and flies off, and after 176 ticks play goes on to the next stage, a briefing, the
// ending or the hall of fame.
#pragma once

#include <cstdint>

namespace korvane {

inline constexpr std::int32_t kStageEndTicks = 176;
inline constexpr std::int32_t kGameOverJingle = 387;
inline constexpr std::int32_t kStageClearJingle = 438;

// Ticks since the stage ended; 0 at stage load.
extern std::int32_t gStageEndCounter;

void UpdateStageEnd();
void AdvanceAfterStage();

}  // namespace korvane
