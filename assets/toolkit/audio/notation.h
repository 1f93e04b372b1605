// The composer's text notation, parsed into a score. One statement a line; '#' starts
// a comment (at a line's start or after a space, so C#4 stays a pitch).
//
//   title "Stage one"
//   channels 4                     4, 6 or 8
//   speed 6                        ticks a row (1 .. 31)
//   tempo 125                      (32 .. 255); a tick lasts 2.5 / tempo seconds
//   instrument bass bass cutoff=600 volume=50   name, kit kind, settings
//   instrument boom                a name the program supplies, or a kit kind by that name
//   pattern verse rows=32 speed=3  64 rows unless told; speed or tempo from its first row
//     1: @bass C2/4 C2 G1 | A#1/8 F1/4 G1
//     2: @lead C4/8:v40 D#4 F4/16:vib43 ~/8 -/16
//     3: (kick/8 hat/4 hat snare/8 hat/4 hat)*2
//   order intro | verse verse chorus       '|' marks where the song loops back to
//
// A voice line "N:" writes channel N of the pattern; several lines for one channel go
// one after another and together fill the pattern's rows exactly. Its tokens:
//   @name          the instrument for the pitches that follow
//   C4 C#4 Db4     a note (C4 is middle C); name alone hits that instrument at its root
//   -              a rest: silences the channel
//   ~              holds the sounding note, its running effect going on (within the pattern)
//   /N             after any of these: lasts N rows; without it, as long as the last one
//   (...)*N        the group N times;  |  a bar line, for the eye only
// and after a note, effects joined with ':':
//   vN (volume 0..64)  cutN (cut at tick N)  offN (start N*256 bytes in)  fxEPP (a raw effect)
//   glideN (glide from the last note at N a tick)  vibXY / tremXY (speed X, depth Y, hex)
//   arpXY (chord: +X and +Y semitones)  upN / downN (pitch slides)  fadeN / swellN (volume slides)
// Volume, cut, offset and raw effects take the note's first row; the others run on
// every row of the note. fade also combines with vib or glide.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "instrument_kit.h"

namespace toolkit::audio {

class CompositionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Fx {
  std::uint8_t effect = 0;
  std::uint8_t param = 0;
};

// The effects a note puts on its rows: the prefix on its first rows, then the
// continuation on every further row (and on the rows of holds that follow it).
struct NoteEffects {
  std::vector<Fx> prefix;
  std::optional<Fx> continuation;
};

struct VoiceEvent {
  enum class Kind { Note, Rest, Hold };
  Kind kind = Kind::Note;
  std::string instrument;
  std::optional<int> pitch;  // none: the instrument's root
  int rows = 1;
  NoteEffects effects;
  int line = 0;
};

struct InstrumentDeclaration {
  std::string name;
  std::string kind;  // empty: the program's instrument of that name, or the kit kind of that name
  KitSettings settings;
  int line = 0;
};

struct PatternScore {
  std::string name;
  int rows = 64;
  std::optional<int> speed;
  std::optional<int> tempo;
  std::map<int, std::vector<VoiceEvent>> voices;  // by channel, from 0
  int line = 0;
};

struct Score {
  std::string title;
  int channels = 4;
  std::optional<int> speed;
  std::optional<int> tempo;
  std::vector<InstrumentDeclaration> instruments;
  std::vector<PatternScore> patterns;
  std::vector<std::string> order;
  std::size_t loopAt = 0;  // order position the song returns to
  int orderLine = 0;
};

// Throws CompositionError("line N: ...").
Score ParseScore(std::string_view text);

}  // namespace toolkit::audio
