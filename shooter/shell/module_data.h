// A tracker module as the player keeps it once loaded: instruments with their sample
// bytes, patterns of converted notes and the order table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

inline constexpr int kRowsPerPattern = 64;
inline constexpr int kOrderTableSize = 128;

struct ModuleInstrument {
  std::string name;
  std::int32_t length = 0;      // bytes
  std::int32_t finetune = 0;    // -8 .. 7 eighths of a semitone
  std::int32_t volume = 0;      // 0 .. 64
  std::int32_t loopStart = 0;   // bytes, within the sample
  std::int32_t loopLength = 0;  // bytes, loopEnd - loopStart
  std::int32_t loopEnd = 0;     // bytes, within loopStart .. length
  // length + 1 signed bytes: the extra one repeats the last, so a step that lands on the
  // end still reads the sample's own sound.
  std::vector<std::int8_t> samples;

  // A loop of one word at the start marks a sample that plays once.
  bool Loops() const { return loopEnd >= 3 && loopLength > 0; }
};

struct ModuleNote {
  std::int32_t instrument = 0;  // 0 = none
  std::int32_t note = -1;       // -1 = none, else a period table index at finetune 0
  std::int32_t effect = 0;      // 0 .. 15
  std::int32_t parameter = 0;   // 0 .. 255

  bool HasEffect() const { return effect != 0 || parameter != 0; }
};

// 64 rows of channelCount notes.
struct ModulePattern {
  std::vector<ModuleNote> notes;
};

struct ModuleData {
  std::string title;
  std::int32_t channelCount = 4;
  std::int32_t songLength = 1;  // 1 .. 128 order positions
  std::array<std::uint8_t, kOrderTableSize> orderTable{};
  std::vector<ModulePattern> patterns;
  // Index 0 stands for "no instrument" and stays empty; then 15 or 31 loaded ones.
  std::vector<ModuleInstrument> instruments;
};

}  // namespace korvane
