// The stage result card: on its first showing the lines come one by one with a sound
// and a pause, the accuracy bonus is added, a passed stage (and a world with no stage
// left) is closed, a failed one costs a life, and the game may end; later showings draw
// the same card silently.
#pragma once

namespace tumbalo {

inline constexpr unsigned kResultPauseMs = 700;
inline constexpr unsigned kFlashPauseMs = 100;
inline constexpr unsigned kGameEndPauseMs = 1500;

// Called from a stage's ShowResult inside its paint, after it set stagePassed.
void ShowStageResult();

// The accuracy in percent, 0 without shots.
int HitRate();

}  // namespace tumbalo
