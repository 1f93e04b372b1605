#include "instrument.h"

#include <cmath>
#include <stdexcept>

namespace toolkit::audio {

int ModuleNoteFor(const Instrument& instrument, int pitch) {
  const int note = instrument.rootNote + pitch - instrument.rootPitch;
  return note >= 0 && note < kNoteCount ? note : -1;
}

ModuleSample ToModuleSample(const Instrument& instrument, const std::string& name) {
  ModuleSample s;
  s.name = name;
  s.data = ToSigned8(instrument.sample);
  s.volume = instrument.volume;
  s.loopStart = instrument.loopStart;
  s.loopLength = instrument.loopLength;
  return s;
}

ToneLoop ChooseToneLoop(double frequency, double rate, std::size_t minLength) {
  if (!(frequency > 0) || !(rate > 0)) throw std::invalid_argument("ChooseToneLoop: frequency and rate must be positive");
  minLength = std::max<std::size_t>(minLength + (minLength & 1), 2);
  // Longer loops tune more finely; look on until the tone is within a fifth of a cent
  // (nobody hears that), at most to a length that still leaves room in a module sample.
  const std::size_t longest = std::max<std::size_t>(minLength, 32768);
  ToneLoop best;
  double bestError = 1e9;
  for (std::size_t length = minLength; length <= longest; length += 2) {
    const long cycles = std::lround(double(length) * frequency / rate);
    if (cycles < 1) continue;
    const double error = std::fabs(std::log2(double(cycles) * rate / (double(length) * frequency)));
    if (error < bestError) {
      best = ToneLoop{length, int(cycles)};
      bestError = error;
    }
    if (error < 0.2 / 1200) break;
  }
  return best;
}

}  // namespace toolkit::audio
