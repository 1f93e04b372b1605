/*
 * Converts between semitone numbers, frequencies and note names, with the octave starting at C and
 * C-1 as pitch 0.
 */
#include "pitch.h"

#include <cmath>

namespace toolkit::audio {

double PitchFrequency(double pitch) { return 440.0 * std::exp2((pitch - 69.0) / 12.0); }

std::optional<int> ParsePitch(std::string_view text) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int pitch = kSteps[text[0] - 'A'];
  std::size_t i = 1;
  if (text[i] == '#' || text[i] == 'b') {
    pitch += text[i] == '#' ? 1 : -1;
    ++i;
  }
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Exactly one digit must remain. The length test comes first, so text that ends after its
  // accidental or minus sign is rejected before text[i] is read.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  const int octave = (text[i] - '0') * (negative ? -1 : 1);
  // "Db4" gives 2 - 1 + 12 * 5 = 61.
  return 12 * (octave + 1) + pitch;
}

std::string PitchName(int pitch) {
  static constexpr const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Division truncates towards zero, so negative pitches are shifted by 11 to round down: -1 gives
  // octave -2 and index 11, "B-2".
  const int octave = (pitch >= 0 ? pitch / 12 : (pitch - 11) / 12) - 1;
  return kNames[pitch - 12 * (octave + 1)] + std::to_string(octave);
}

}  // namespace toolkit::audio
