// Ready-made synthesised instruments for the composer: basses, leads, pads, plucks and
// bells that loop or ring out in tune, and a drum kit. Each kind has sensible defaults
// and a few settings a song may change by name:
//
//   bass   wave=saw|square|triangle|sine duty= cutoff= resonance= decay= sustain= root=C2
//   lead   wave= duty= attack= decay= sustain= cutoff= root=C4
//   pad    wave= detune=cents attack= cutoff= root=C4
//   pluck  wave= duty= decay= cutoff= root=C4
//   bell   decay= root=C5
//   brass  strings  sub  choir    tone kinds like lead, each with its own defaults
//   organ  click=0..1 root=C4      drawbar sines with a key click
//   every tone kind (bass, lead, pad, pluck, brass, strings, sub, choir) also takes
//   voices=1|3|5|7 brightness= (how far the filter starts above its cutoff; below 1 it
//   opens) filter=lowpass|highpass|bandpass|resonant
//   kick, snare, hat, openhat, tom, clap   decay= tone=Hz
//
// Every kind also takes volume=0..64 and root=PITCH (the written pitch that plays the
// sample at its own rate). Numbers are seconds, Hz or fractions as the name says.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "instrument.h"

namespace toolkit::audio {

using KitSettings = std::map<std::string, std::string, std::less<>>;

// Throws std::invalid_argument for an unknown kind, an unknown setting or a value out
// of its range, naming it.
Instrument MakeKitInstrument(std::string_view kind, const KitSettings& settings = {});

std::vector<std::string_view> KitKinds();

}  // namespace toolkit::audio
