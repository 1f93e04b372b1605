// The nine sound cues of Teevale2 (WAVE 210 to 218), as synthesised signals.
#pragma once

#include "toolkit/audio/signal.h"

namespace teevale2_sounds {

inline constexpr int kSoundRate = 22050;
inline constexpr int kFirstCue = 210;
inline constexpr int kCueCount = 9;

// Cue 0 sand thud, 1 a shot struck from water, 2 the cup's rattle, 3 a putt's tap, 4 the
// crowd's applause for a long shot, 5 the ball in a tree, 6 a splash, 7 a driver's crack,
// 8 an iron's click.
toolkit::audio::Signal CueSound(int cue);

}  // namespace teevale2_sounds
