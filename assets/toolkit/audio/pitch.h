// Musical pitches as numbers: semitones with C4 (middle C) = 60 and A4 = 440 Hz = 69.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toolkit::audio {

double PitchFrequency(double pitch);

// "C4", "C#4", "Db4", "B-1" ... ; nothing for anything else.
std::optional<int> ParsePitch(std::string_view text);

// The name ParsePitch reads back, with sharps: 61 is "C#4".
std::string PitchName(int pitch);

}  // namespace toolkit::audio
