// A level from its first tick to the screen after it: set-up, the intro, the countdown,
// the flow, the outcome and the result or Game Over animation.
#pragma once

#include <cstdint>

namespace conduo {

// Milliseconds and ticks of the play screen.
inline constexpr int kFastForwardBonusMs = 450;  // per tick held before the flow
inline constexpr int kFastForwardExtraProgress = 12;  // per tick held during the flow
inline constexpr int kSlowCellFactor = 8;

// Prepares a level of the current state (mission, challenge or demonstration game).
void SetupLevel();
// Tick handler of the mission and challenge play states.
void PlayTick();
// The blinking Start and End labels of the intro, one step of them.
void DrawStartEndLabels(int step);

// Parts of the play tick the demonstration game runs too.
// The intro's screens, by the state's tick counter before it is incremented.
void RunIntroPhases(std::int32_t counter);
// The end of the intro: the countdown starts and the play screen shows.
void BeginPlay();
// One tick of a level in play: countdown, arrow, animations, fast forward, the flow.
void RunPlayingTick();
// Board cells the flow passed both ways (crosses).
std::int32_t CountCrossesPassedBothWays();
// Half a second in ticks, never 0.
std::int32_t HalfSecondTicks();

}  // namespace conduo
