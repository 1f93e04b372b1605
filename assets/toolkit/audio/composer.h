// Turns a song written in the composer's notation (see notation.h) into a module with
// synthesised instruments, ready for WriteModule:
//
//   Module tune = Compose(R"(
//     title "Title theme"
//     instrument bass bass
//     instrument kick kick
//     pattern a
//       1: @bass (C2/8 G1/8)*4
//       2: (kick/16)*4
//     order a
//   )");
//
// Patterns are numbered in the order they first appear in the order list, every note
// carries its instrument, rests silence their channel, and the song loops cleanly: it
// wraps to the start of the order list (or to its '|' mark) at the speed and tempo it
// started with.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "instrument.h"
#include "module.h"
#include "notation.h"

namespace toolkit::audio {

// Instruments a program makes itself and a song names with "instrument NAME".
using InstrumentLibrary = std::map<std::string, Instrument, std::less<>>;

// Throws CompositionError naming the line, or the pattern and row, of the fault.
Module Compose(std::string_view text, const InstrumentLibrary& library = {});

}  // namespace toolkit::audio
