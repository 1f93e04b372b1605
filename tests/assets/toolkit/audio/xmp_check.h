// Plays a module through libxmp, the reference player, from its first row until it loops.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "toolkit/audio/module.h"
#include "toolkit/audio/module_rules.h"

namespace toolkit::audio::testing {

struct XmpRun {
  std::string error;           // empty when it loaded and played to its loop
  int channels = 0;
  int patterns = 0;
  int length = 0;              // order list entries
  std::string type;            // the format libxmp recognised
  double seconds = 0.0;        // played before the first loop
  std::set<int> positions;     // order positions played
  int peak = 0;                // loudest output sample (16-bit)
  std::vector<int> firstNotes; // libxmp's note numbers of pattern 0, channel 0, rows 0 .. 63 (0 = none)
};

XmpRun PlayInXmp(const std::vector<std::uint8_t>& file);

// Writes the module and checks that libxmp loads it with its layout and plays every order
// position for as long as the song lasts before it loops. Returns the file.
std::vector<std::uint8_t> WriteAndPlay(const Module& module);

}  // namespace toolkit::audio::testing
