// A tracker module in memory, as the shooter's player reads it: up to 31 samples of
// signed 8-bit data, patterns of 64 rows by 4, 6 or 8 channels, and an order list that
// plays the patterns in sequence and wraps round to its start forever.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit::audio {

constexpr int kRowsPerPattern = 64;
constexpr int kMaxSamples = 31;
constexpr int kMaxOrder = 128;
constexpr int kNoteCount = 36;  // three octaves: note 0 is C-1, 12 is C-2, 35 is B-3

// The effect column. The high digit of the parameter is "x", the low one "y".
enum Effect : std::uint8_t {
  kArpeggio = 0x0,          // 0xy: note, +x, +y semitones in turn
  kSlideUp = 0x1,           // 1xx: pitch up xx period units a tick
  kSlideDown = 0x2,         // 2xx
  kTonePortamento = 0x3,    // 3xx: glide to the cell's note at xx a tick
  kVibrato = 0x4,           // 4xy: speed x, depth y
  kPortamentoSlide = 0x5,   // 5xy: glide on, volume slide x up or y down
  kVibratoSlide = 0x6,      // 6xy: vibrato on, volume slide
  kTremolo = 0x7,           // 7xy: speed x, depth y
  kPanning = 0x8,
  kSampleOffset = 0x9,      // 9xx: start xx * 256 bytes into the sample
  kVolumeSlide = 0xA,       // Axy: x up or y down a tick
  kPositionJump = 0xB,      // Bxx: next row is row 0 of order position xx
  kSetVolume = 0xC,         // Cxx: 0 .. 64
  kPatternBreak = 0xD,      // Dxy: next row is row 10x + y of the next position
  kExtended = 0xE,          // Exy: x chooses the command
  kSetSpeed = 0xF,          // Fxx: below 32 ticks a row, from 32 the tempo
};

// Commands of the extended effect (the x digit of Exy).
enum Extended : std::uint8_t {
  kFineSlideUp = 0x1,
  kFineSlideDown = 0x2,
  kSetFinetune = 0x5,
  kFineVolumeUp = 0xA,
  kFineVolumeDown = 0xB,
  kNoteCut = 0xC,
};

struct Cell {
  int note = -1;            // -1 none, else 0 .. 35
  int instrument = 0;       // 0 none, else 1 .. 31
  std::uint8_t effect = 0;
  std::uint8_t param = 0;

  bool HasEffect() const { return effect != 0 || param != 0; }
  bool operator==(const Cell&) const = default;
};

class Pattern {
 public:
  explicit Pattern(int channels) : channels_(channels), cells_(std::size_t(channels) * kRowsPerPattern) {}

  int channels() const { return channels_; }
  Cell& at(int row, int channel) { return cells_.at(std::size_t(row) * channels_ + channel); }
  const Cell& at(int row, int channel) const { return cells_.at(std::size_t(row) * channels_ + channel); }

 private:
  int channels_;
  std::vector<Cell> cells_;
};

struct ModuleSample {
  std::string name;                // up to 22 characters
  std::vector<std::int8_t> data;   // up to 131070 bytes
  int volume = 64;                 // 0 .. 64
  int finetune = 0;                // -8 .. 7 eighths of a semitone
  std::size_t loopStart = 0;       // bytes, even
  std::size_t loopLength = 0;      // bytes, even; 0 = plays once
};

struct Module {
  std::string title;                   // up to 20 characters
  int channels = 4;                    // 4, 6 or 8
  std::vector<ModuleSample> samples;   // sample n is samples[n - 1]
  std::vector<Pattern> patterns;
  std::vector<int> order;              // pattern numbers, 1 .. 128 entries

  Pattern& AddPattern() { return patterns.emplace_back(channels); }
};

}  // namespace toolkit::audio
