// The sound and the tune of the sample resource set, shared by their generator and the
// test that loads them back: the test makes them again and expects the same bytes.
#pragma once

#include "toolkit/audio/effects.h"

namespace sample_resources {

// "WAVE" 3: an item pick-up chirp, 8-bit mono at 11025 Hz as the shooter's effects are.
inline constexpr int kSoundId = 3;
inline toolkit::audio::Sound SampleSound() { return toolkit::audio::Pickup(); }

// "MOD" 4: a short four-channel loop.
inline constexpr int kTuneId = 4;
inline constexpr const char* kSampleTune = R"(
  title "Sample loop"
  speed 6
  tempo 125
  instrument bass bass
  instrument lead pluck
  instrument kick kick
  instrument hat hat

  pattern loop rows=32                           # C minor: Cm Ab Bb G
    1: @bass C2/4 C3 Ab1 Ab2 Bb1 Bb2 G1 G2
    2: @lead G4/2 C5 Eb5 C5 Ab4 C5 Eb5 C5 | Bb4 D5 F5 D5 B4 D5 G5 D5
    3: (kick/8)*4
    4: (-/2 hat)*8
  order loop
)";

}  // namespace sample_resources
