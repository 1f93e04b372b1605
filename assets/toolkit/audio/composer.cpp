/*
 * Turns a song's text into a playable module. Compose parses the text, builds the samples, numbers
 * the patterns by first use in the order list, and has LayOutVoice fill each channel. Only then
 * does PlaceGlobal put speed, tempo, break and jump commands into effect columns the voices left
 * free, so that order of steps matters. Faults end as a CompositionError, with a source line where
 * one is known; the finished module goes through FollowSong before it is returned.
 */
#include "composer.h"

#include <algorithm>
#include <charconv>

#include "instrument_kit.h"
#include "module_rules.h"
#include "pitch.h"

namespace toolkit::audio {

namespace {

// Never returns, so callers use the value they have just checked without an else branch.
[[noreturn]] void Fail(int line, const std::string& what) {
  throw CompositionError("line " + std::to_string(line) + ": " + what);
}

struct SongInstrument {
  int number = 0;  // 1 .. 31
  Instrument instrument;
};

// Adds one sample to the module per declaration and returns the instruments by name. With distinct
// names, an instrument's number is its sample's place in module.samples counted from 1, which
// needs a module that starts without samples.
std::map<std::string, SongInstrument, std::less<>> BuildInstruments(const Score& score,
                                                                     const InstrumentLibrary& library, Module& module) {
  std::map<std::string, SongInstrument, std::less<>> out;
  for (const InstrumentDeclaration& d : score.instruments) {
    if (out.size() == kMaxSamples) Fail(d.line, "more than 31 instruments");
    if (d.name.size() > 22) Fail(d.line, "an instrument name is at most 22 characters");
    Instrument instrument;
    const auto own = library.find(d.name);
    // A library instrument is taken only when the declaration gives no kind; with a kind, the kit
    // is used even if the library has that name.
    if (d.kind.empty() && own != library.end()) {
      instrument = own->second;
      for (const auto& [key, value] : d.settings) {
        // The whole value must be a number: "64x" stops short of the end and is refused, and "-1"
        // parses but fails the range check.
        int volume = -1;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), volume);
        if (key != "volume" || error != std::errc() || end != value.data() + value.size() || volume < 0 || volume > 64) {
          Fail(d.line, "the program's instrument '" + d.name + "' takes only volume=0..64");
        }
        instrument.volume = volume;
      }
    } else {
      try {
        instrument = MakeKitInstrument(d.kind.empty() ? d.name : d.kind, d.settings);
      } catch (const std::invalid_argument& e) {
        Fail(d.line, e.what());
      }
    }
    // Has to come before the next line, which moves the instrument away.
    module.samples.push_back(ToModuleSample(instrument, d.name));
    out.emplace(d.name, SongInstrument{int(out.size()) + 1, std::move(instrument)});
  }
  return out;
}

// Lays one channel's events into its rows.
void LayOutVoice(const PatternScore& score, int channel, const std::vector<VoiceEvent>& events,
                 const std::map<std::string, SongInstrument, std::less<>>& instruments, Pattern& pattern) {
  // An empty list must stop here, since the check after the loop reads events.back().
  if (events.empty()) Fail(score.line, "channel " + std::to_string(channel + 1) + " of pattern '" + score.name + "' has no notes");
  int row = 0;
  bool maySound = true;  // a pattern may start while the last one's note still sounds
  std::optional<Fx> running;
  const auto set = [&](int r, const std::optional<Fx>& fx) {
    if (fx) {
      pattern.at(r, channel).effect = fx->effect;
      pattern.at(r, channel).param = fx->param;
    }
  };
  for (const VoiceEvent& e : events) {
    // Checked before any cell is written, so no event reaches past the pattern: 8 rows starting at
    // row 28 of 32 would end at 36 and are refused.
    if (row + e.rows > score.rows) {
      Fail(e.line, "channel " + std::to_string(channel + 1) + " runs past the " + std::to_string(score.rows) +
                       " rows of pattern '" + score.name + "'");
    }
    switch (e.kind) {
      case VoiceEvent::Kind::Note: {
        const auto it = instruments.find(e.instrument);
        if (it == instruments.end()) Fail(e.line, "no instrument '" + e.instrument + "'");
        const Instrument& instrument = it->second.instrument;
        // An event without a pitch plays at the root pitch, which gives the root note.
        const int pitch = e.pitch.value_or(instrument.rootPitch);
        const int note = ModuleNoteFor(instrument, pitch);
        if (note < 0) {
          // The pitch that lands on note 0. With the default root pitch 60 and root note 12 this
          // is 48, or C3.
          const int lowest = instrument.rootPitch - instrument.rootNote;
          Fail(e.line, PitchName(pitch) + " is outside the range of '" + e.instrument + "', " + PitchName(lowest) +
                           " to " + PitchName(lowest + kNoteCount - 1));
        }
        if (int(e.effects.prefix.size()) > e.rows) Fail(e.line, "the note is too short for its effects");
        Cell& cell = pattern.at(row, channel);
        cell.note = note;
        cell.instrument = it->second.number;
        // Each prefix effect takes one row and the continuation fills the rest: two prefix effects
        // on a four-row note leave rows 2 and 3 to the continuation. A row without an effect is
        // left untouched, free for PlaceGlobal.
        for (int r = 0; r < e.rows; ++r) {
          set(row + r, r < int(e.effects.prefix.size()) ? e.effects.prefix[std::size_t(r)] : e.effects.continuation);
        }
        running = e.effects.continuation;
        maySound = true;
        break;
      }
      // Writes no note, only the effect the last note left running; after a rest there is none.
      case VoiceEvent::Kind::Hold:
        for (int r = 0; r < e.rows; ++r) set(row + r, running);
        break;
      case VoiceEvent::Kind::Rest:
        // Only the first rest after a sound writes volume 0, so further rests keep their effect
        // columns free. A rest that opens a pattern also writes it, to cut a note carried over.
        if (maySound) set(row, Fx{kSetVolume, 0});
        maySound = false;
        running.reset();
        break;
    }
    row += e.rows;
  }
  if (row != score.rows) {
    Fail(events.back().line, "channel " + std::to_string(channel + 1) + " of pattern '" + score.name + "' fills " +
                                 std::to_string(row) + " of its " + std::to_string(score.rows) + " rows");
  }
}

// Puts a song-wide effect (speed, tempo, break, jump) into a channel whose effect column
// is free on that row, from the last channel back.
void PlaceGlobal(Pattern& pattern, const std::string& name, int row, Fx fx) {
  for (int ch = pattern.channels() - 1; ch >= 0; --ch) {
    Cell& cell = pattern.at(row, ch);
    if (!cell.HasEffect()) {
      cell.effect = fx.effect;
      cell.param = fx.param;
      return;
    }
  }
  throw CompositionError("pattern '" + name + "' row " + std::to_string(row) +
                         ": every channel has an effect there; leave one free for the speed, tempo or jump");
}

}  // namespace

Module Compose(std::string_view text, const InstrumentLibrary& library) {
  const Score score = ParseScore(text);
  Module module;
  module.title = score.title;
  module.channels = score.channels;
  const auto instruments = BuildInstruments(score, library, module);

  // Patterns take numbers in the order the order list first names them.
  std::vector<const PatternScore*> used;
  std::vector<std::string> names;  // and rows, by pattern number
  std::vector<int> rows;
  for (const std::string& name : score.order) {
    const auto it = std::find_if(score.patterns.begin(), score.patterns.end(),
                                 [&](const PatternScore& p) { return p.name == name; });
    if (it == score.patterns.end()) Fail(score.orderLine, "no pattern '" + name + "'");
    const auto at = std::find(used.begin(), used.end(), &*it);
    // For a pattern not yet in used, this distance equals used.size(), the number it is about to
    // get. Order a b a c becomes 0 1 0 2. It must be worked out before push_back, which can
    // invalidate the iterator.
    module.order.push_back(int(at - used.begin()));
    if (at == used.end()) used.push_back(&*it);
  }

  // If any pattern changes the speed or tempo, the start and loop patterns must state theirs even
  // when the song gives none, or the change would carry over into the next round.
  const bool anySpeed = std::any_of(used.begin(), used.end(), [](const PatternScore* p) { return p->speed; });
  const bool anyTempo = std::any_of(used.begin(), used.end(), [](const PatternScore* p) { return p->tempo; });
  const int startPattern = module.order.front();
  const int loopPattern = module.order[score.loopAt];
  for (std::size_t i = 0; i < used.size(); ++i) {
    const PatternScore& p = *used[i];
    Pattern& pattern = module.AddPattern();
    names.push_back(p.name);
    rows.push_back(p.rows);
    for (const auto& [channel, events] : p.voices) LayOutVoice(p, channel, events, instruments, pattern);
    // The song's own speed and tempo are set again wherever playing starts or resumes,
    // so that the loop comes round exactly as the song began.
    const bool songStart = int(i) == startPattern || int(i) == loopPattern;
    std::optional<int> speed = p.speed, tempo = p.tempo;
    if (!speed && songStart && (score.speed || anySpeed)) speed = score.speed.value_or(6);
    if (!tempo && songStart && (score.tempo || anyTempo)) tempo = score.tempo.value_or(125);
    if (speed) PlaceGlobal(pattern, p.name, 0, Fx{kSetSpeed, std::uint8_t(*speed)});
    // Uses the same effect number as speed: module players read values below 32 as speed and from
    // 32 up as tempo. When both are set, row 0 needs two free channels.
    if (tempo) PlaceGlobal(pattern, p.name, 0, Fx{kSetSpeed, std::uint8_t(*tempo)});
    // The break sits on the last row used, so a 16-row pattern leaves after row 15.
    if (p.rows < kRowsPerPattern) PlaceGlobal(pattern, p.name, p.rows - 1, Fx{kPatternBreak, 0});
  }

  // A loop to anywhere but the start jumps back from the end of the last pattern. That
  // pattern gets a copy of its own when it also plays elsewhere.
  if (score.loopAt != 0) {
    int& last = module.order.back();
    // The jump must act only at the end of the song. With order 0 1 0 and a loop to position 1,
    // the last entry becomes pattern 2, a copy; otherwise the jump would already fire at position
    // 0.
    if (std::count(module.order.begin(), module.order.end(), last) > 1) {
      module.patterns.push_back(module.patterns[std::size_t(last)]);
      names.push_back(names[std::size_t(last)]);
      rows.push_back(rows[std::size_t(last)]);
      last = int(module.patterns.size()) - 1;
    }
    // Taken after the push_back above, which may move the patterns in memory.
    Pattern& pattern = module.patterns[std::size_t(last)];
    const int row = rows[std::size_t(last)] - 1;
    const Fx jump{kPositionJump, std::uint8_t(score.loopAt)};
    bool replaced = false;
    for (int ch = 0; ch < pattern.channels() && !replaced; ++ch) {
      Cell& cell = pattern.at(row, ch);
      // A position jump also ends the pattern, so it can take over the break's cell and needs no
      // further free channel.
      if (cell.effect == kPatternBreak) {
        cell.effect = jump.effect;
        cell.param = jump.param;
        replaced = true;
      }
    }
    if (!replaced) PlaceGlobal(pattern, names[std::size_t(last)], row, jump);
  }

  try {
    FollowSong(module);
  } catch (const ModuleError& e) {
    std::string key;
    // Lists the names beside the numbers, as in "0 = a, 1 = b", since module errors know patterns
    // only by number. A copied pattern shows its name twice.
    for (std::size_t i = 0; i < names.size(); ++i) key += (i ? ", " : "") + std::to_string(i) + " = " + names[i];
    throw CompositionError(std::string(e.what()) + " (patterns: " + key + ")");
  }
  return module;
}

}  // namespace toolkit::audio
