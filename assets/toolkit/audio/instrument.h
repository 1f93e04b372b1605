// A module instrument as the composer uses it: a synthesised sample with the pitch it
// sounds at, the module note that plays it at its own rate, its loop and its volume.
#pragma once

#include <cstddef>
#include <string>

#include "module.h"
#include "signal.h"

namespace toolkit::audio {

struct Instrument {
  Signal sample;               // rendered at the rate its root note plays at
  int rootPitch = 60;          // the pitch the sample sounds at its root note (60 = C4)
  int rootNote = 12;           // the module note that plays the sample at its own rate (12 = C-2)
  std::size_t loopStart = 0;   // in samples, even
  std::size_t loopLength = 0;  // in samples, even; 0 = plays once
  int volume = 64;             // 0 .. 64
};

// The module note that sounds the written pitch on this instrument, or -1 when the
// pitch lies outside the three octaves a module can play.
int ModuleNoteFor(const Instrument& instrument, int pitch);

// The instrument as 8-bit module sample data under the given name.
ModuleSample ToModuleSample(const Instrument& instrument, const std::string& name);

// A loop for a steady tone: length samples holding a whole number of cycles, chosen so
// that the tone's pitch lies as close to the wanted one as that allows (well within a
// cent), so the loop repeats without a click and stays in tune.
struct ToneLoop {
  std::size_t length = 0;  // even
  int cycles = 0;
};
ToneLoop ChooseToneLoop(double frequency, double rate, std::size_t minLength);

}  // namespace toolkit::audio
