/*
 * Refuses a module that the game's player and other players would play differently, then measures
 * how long it runs and where it loops. The layout is checked first, because the checks of single
 * cells index through it; only a module that passes both is followed row by row along its order
 * list. That walk carries pitch, glide and vibrato state for each channel, which catches faults
 * that depend on earlier rows. A broken rule throws ModuleError at once, so the first one found is
 * the one reported.
 */
#include "module_rules.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "module_periods.h"

namespace toolkit::audio {

namespace {

// The classic trackers keep periods between these (C-1 and B-3).
constexpr int kLowestPeriod = 113;
constexpr int kHighestPeriod = 856;
// The sample length is counted in two-byte words, and a 16-bit count reaches 65535 * 2 bytes.
constexpr std::size_t kMaxSampleBytes = 131070;
constexpr int kMaxPatterns = 64;

[[noreturn]] void Fail(const std::string& message) { throw ModuleError(message); }

// Patterns and rows are numbered from 0 but channels from 1, so channel index 0 is reported as
// channel 1.
std::string Where(int pattern, int row, int channel) {
  return "pattern " + std::to_string(pattern) + " row " + std::to_string(row) + " channel " + std::to_string(channel + 1);
}

// An empty text passes. Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or
// unsigned (above 0x7E).
bool PrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// The order of these checks matters: later ones, and the cell checks after them, index with values
// that earlier ones have bounded.
void CheckLayout(const Module& m) {
  if (m.channels != 4 && m.channels != 6 && m.channels != 8) {
    Fail(std::to_string(m.channels) + " channels: a module has 4, 6 or 8");
  }
  if (m.title.size() > 20 || !PrintableAscii(m.title)) Fail("the title must be at most 20 plain ASCII characters");
  if (m.samples.size() > kMaxSamples) Fail(std::to_string(m.samples.size()) + " samples: at most 31");
  for (std::size_t i = 0; i < m.samples.size(); ++i) {
    const ModuleSample& s = m.samples[i];
    const std::string name = "sample " + std::to_string(i + 1);
    if (s.name.size() > 22 || !PrintableAscii(s.name)) Fail(name + ": the name must be at most 22 plain ASCII characters");
    if (s.data.size() > kMaxSampleBytes) Fail(name + ": longer than 131070 bytes");
    if (s.volume < 0 || s.volume > 64) Fail(name + ": volume outside 0 .. 64");
    if (s.finetune < -8 || s.finetune > 7) Fail(name + ": finetune outside -8 .. 7");
    // Length 0 means the sample plays once, so the loop rules below do not apply to it.
    if (s.loopLength == 0) {
      if (s.loopStart != 0) Fail(name + ": a loop start without a loop length");
      continue;
    }
    if (s.loopStart % 2 || s.loopLength % 2) Fail(name + ": loop points must be even (the file counts words)");
    // A two-byte loop plays once in other players but loops in the game's.
    if (s.loopLength < 4) Fail(name + ": a loop must be at least 4 bytes long");
    // A loop may end exactly at the sample's end: start 2 and length 4 fit 6 bytes.
    if (s.loopStart + s.loopLength > s.data.size()) Fail(name + ": the loop runs past the sample's end");
  }
  // The empty list must be refused before the next lines dereference the largest and smallest
  // entries.
  if (m.order.empty() || m.order.size() > kMaxOrder) Fail("the order list needs 1 to 128 entries");
  const int highest = *std::max_element(m.order.begin(), m.order.end());
  if (*std::min_element(m.order.begin(), m.order.end()) < 0 || highest >= int(m.patterns.size())) {
    Fail("the order list names a pattern that does not exist");
  }
  // The loader reads as many patterns as the highest order entry names; a pattern past
  // that would be read as sample data.
  if (int(m.patterns.size()) > highest + 1) {
    // With order {0, 2}, three patterns pass although pattern 1 is not played, while a fourth is
    // refused as pattern 3.
    Fail("pattern " + std::to_string(m.patterns.size() - 1) + " is not in the order list and nothing after it is");
  }
  if (m.patterns.size() > kMaxPatterns) Fail("at most 64 patterns");
  for (const Pattern& p : m.patterns) {
    // A pattern finds its cells by its own channel count: with 4 against the module's 6, channel
    // index 5 of row 0 would read row 1, channel index 1.
    if (p.channels() != m.channels) Fail("a pattern's channel count differs from the module's");
  }
}

// Instruments count from 1. No instrument, one beyond the sample list and an empty sample all give
// 0, so callers need a single test.
std::size_t SampleLength(const Module& m, int instrument) {
  return instrument >= 1 && instrument <= int(m.samples.size()) ? m.samples[std::size_t(instrument - 1)].data.size() : 0;
}

// Judges a cell by itself, in every pattern whether or not the song reaches it. Rules that depend
// on what sounded before are left to SongFollower.
void CheckCell(const Module& m, int pattern, int row, int channel) {
  const Cell& c = m.patterns[std::size_t(pattern)].at(row, channel);
  const auto fail = [&](std::string_view what) { Fail(Where(pattern, row, channel) + ": " + std::string(what)); };
  if (c.note < -1 || c.note >= kNoteCount) fail("note outside C-1 .. B-3");
  if (c.instrument < 0 || c.instrument > kMaxSamples) fail("instrument outside 1 .. 31");
  // The game's player restarts a note whenever its cell names an instrument, and plays a
  // note without one from the old position: every note carries its instrument and an
  // instrument comes only with a note.
  if ((c.note >= 0) != (c.instrument > 0)) fail("a note and its instrument go together");
  // This also catches a number up to 31 that exceeds the module's sample list, which lets
  // SongFollower index the samples without a test of its own.
  if (c.instrument > 0 && SampleLength(m, c.instrument) == 0) fail("the instrument has no sample data");

  const int x = c.param >> 4;
  const int y = c.param & 0x0F;
  switch (c.effect) {
    case kPortamentoSlide:
    case kVibratoSlide:
    case kVolumeSlide:
      if (x && y) fail("a volume slide both up and down: players disagree on which wins");
      break;
    case kPanning:
      fail("panning (8xx) is ignored by the game's mono player");
      break;
    case kSampleOffset:
      if (c.param == 0) fail("sample offset 900 means 'the last offset' elsewhere");
      if (c.note < 0) fail("a sample offset needs a note in its cell");
      // For a 512-byte sample, 901 starts at byte 256 and passes; 902 would start at 512, where no
      // data is left.
      if (std::size_t(c.param) * 256 >= SampleLength(m, c.instrument)) fail("sample offset past the sample's end");
      break;
    case kPositionJump:
      if (c.param >= m.order.size()) fail("position jump past the end of the order list");
      break;
    case kSetVolume:
      if (c.param > 64) fail("volume above 64");
      break;
    case kPatternBreak:
      // The digits are read as decimal: D63 is row 63. D64 passes both digit limits and is refused
      // by the sum, D3F by its second digit.
      if (x > 6 || y > 9 || 10 * x + y > 63) fail("pattern break to a row outside 0 .. 63 (written as decimal digits)");
      break;
    case kExtended:
      if (x == kNoteCut && y == 0) fail("note cut EC0 cuts at once elsewhere but never in the game's player");
      // This is a list of what is allowed, so a command added to Extended is refused until it is
      // named here; kSetFinetune is refused already.
      if (x != kFineSlideUp && x != kFineSlideDown && x != kFineVolumeUp && x != kFineVolumeDown && x != kNoteCut) {
        fail(std::string("E") + "0123456789ABCDEF"[x] + "y is not played alike by the game's player");
      }
      break;
    case kSetSpeed:
      if (c.param == 0) fail("F00 stops other players and is speed 1 in the game's");
      break;
    // Arpeggio, pitch slides, glides, vibrato and tremolo need the channel's state, so
    // SongFollower checks them.
    default:
      break;
  }
}

// Vibrato or tremolo settings. The game's player clears them at every note; other
// players keep them. Both views are kept so that a cell leaning on an old value is caught.
struct Wobble {
  int speed = 0, depth = 0;          // as the game's player has them
  int keptSpeed = 0, keptDepth = 0;  // as other players remember them
  bool on = false;                   // used since the last note

  // Leaves the kept values alone: their difference from the cleared ones is what later reveals a
  // cell that relies on an old setting.
  void NewNote() {
    speed = depth = 0;
    on = false;
  }
};

// One channel's state while following the song.
struct ChannelTrack {
  int instrument = 0;
  // The last note written, which is also the target of a glide; -1 until the channel's first note.
  int note = -1;
  // The pitch actually reached after slides and glides; a larger period is a lower pitch.
  int period = 0;
  // Outlives notes, so 300 and 5xy can carry on at the speed an earlier 3xx gave.
  int glideSpeed = 0;
  Wobble vibrato, tremolo;
};

// Needs a module that CheckModule has passed, since it indexes samples and patterns unchecked, and
// rows handed over in playing order, since each builds on the state left by the last.
class SongFollower {
 public:
  explicit SongFollower(const Module& m) : m_(m), tracks_(std::size_t(m.channels)) {}

  // Applies one cell as it plays at this speed; throws where the players part ways.
  void Play(int pattern, int row, int channel, int speed) {
    const Cell& c = m_.patterns[std::size_t(pattern)].at(row, channel);
    ChannelTrack& t = tracks_[std::size_t(channel)];
    const auto fail = [&](std::string_view what) { Fail(Where(pattern, row, channel) + ": " + std::string(what)); };
    const bool glide = c.effect == kTonePortamento || c.effect == kPortamentoSlide;
    // Slides and glides move on each tick but a row's first: 104 at speed 6 moves 4 * 5 = 20
    // units, and at speed 1 nothing.
    const int laterTicks = speed - 1;
    const int x = c.param >> 4;
    const int y = c.param & 0x0F;

    if (c.note >= 0) {
      // A glide's note is a target, not a new start, so the period stays where it was and moves in
      // the effect step below.
      if (glide) {
        if (t.note < 0) fail("a glide needs a note sounding before it");
        if (c.instrument != t.instrument) fail("a glide must keep the sounding instrument");
      } else {
        t.instrument = c.instrument;
        t.period = PlayerPeriod(8 + 8 * c.note + Finetune(t));
      }
      t.note = c.note;
      // Cleared before the effect is applied, so settings in the note's own cell count as given
      // after it.
      t.vibrato.NewNote();
      t.tremolo.NewNote();
    }

    switch (c.effect) {
      case kArpeggio:
        // The higher of the two added notes decides: note 30 with 047 reaches 37, past the last
        // note, 35.
        if (c.param != 0 && t.note >= 0 && t.note + std::max(x, y) >= kNoteCount) fail("arpeggio above B-3");
        break;
      case kSlideUp:
        // Raising the pitch lowers the period, hence the minus sign.
        Slide(t, -int(c.param) * laterTicks, fail);
        break;
      case kSlideDown:
        Slide(t, int(c.param) * laterTicks, fail);
        break;
      case kTonePortamento:
      case kPortamentoSlide: {
        // Catches a glide row without a note; a row with one has already set t.note above.
        if (t.note < 0) fail("a glide needs a note sounding before it");
        if (c.instrument == 0 && Finetune(t) != 0) {
          fail("a glide row without its instrument loses the finetune in the game's player");
        }
        // The digits of 5xy are a volume slide and must not be taken for a glide speed.
        if (c.effect == kTonePortamento && c.param != 0) t.glideSpeed = c.param;
        if (t.glideSpeed == 0) fail("a glide without a speed");
        const int target = PlayerPeriod(8 + 8 * t.note + Finetune(t));
        const int step = t.glideSpeed * laterTicks;
        // The glide stops at its target: from 428 towards 404 with a step of 30 it ends at 404,
        // not 398.
        t.period = t.period < target ? std::min(target, t.period + step) : std::max(target, t.period - step);
        break;
      }
      case kVibrato:
      case kVibratoSlide:
        // For 6xy the digits are a volume slide, so they are not passed on as new settings.
        Wobbles(t.vibrato, t.tremolo, c.effect == kVibrato, x, y, "vibrato", fail);
        break;
      case kTremolo:
        Wobbles(t.tremolo, t.vibrato, true, x, y, "tremolo", fail);
        break;
      case kExtended:
        // A fine slide acts once a row, so its amount is not multiplied by the ticks.
        if (x == kFineSlideUp) Slide(t, -y, fail);
        if (x == kFineSlideDown) Slide(t, y, fail);
        break;
      default:
        break;
    }
  }

 private:
  int Finetune(const ChannelTrack& t) const {
    return t.instrument > 0 ? m_.samples[std::size_t(t.instrument - 1)].finetune : 0;
  }

  // A vibrato or tremolo row; sets tells whether its x and y are new settings.
  template <typename FailFn>
  static void Wobbles(Wobble& w, const Wobble& other, bool sets, int x, int y, const std::string& name,
                      const FailFn& fail) {
    // A zero digit keeps the old value. After 484 and a new note, 480 restores the speed but
    // leaves depth 0 against a kept 4, which fails below; 484 passes.
    if (sets && x) w.speed = w.keptSpeed = x;
    if (sets && y) w.depth = w.keptDepth = y;
    if (w.speed != w.keptSpeed || w.depth != w.keptDepth) {
      fail(name + " leans on a speed or depth from before the note: give both after each note");
    }
    if (other.on) fail("vibrato and tremolo on one note share one wave in the game's player");
    w.on = true;
  }

  template <typename FailFn>
  static void Slide(ChannelTrack& t, int amount, const FailFn& fail) {
    // Before the channel's first note there is no pitch to move, so the slide is ignored.
    if (t.note < 0) return;
    // One row slides in a single direction, so testing the period it ends on covers the ticks
    // between.
    t.period += amount;
    // The game's player lets slides run past the ends where other players stop them.
    if (t.period < kLowestPeriod || t.period > kHighestPeriod) fail("pitch slide beyond C-1 .. B-3");
  }

  const Module& m_;
  std::vector<ChannelTrack> tracks_;
};

}  // namespace

void CheckModule(const Module& module) {
  CheckLayout(module);
  for (int p = 0; p < int(module.patterns.size()); ++p) {
    for (int row = 0; row < kRowsPerPattern; ++row) {
      for (int ch = 0; ch < module.channels; ++ch) CheckCell(module, p, row, ch);
    }
  }
}

// Where the song goes next depends on position and row alone, so each pass must return to a
// visited row within order length * 64 rows, and the walk ends.
PlaybackSummary FollowSong(const Module& module) {
  CheckModule(module);
  const int length = int(module.order.size());
  SongFollower follower(module);
  struct Visit {
    bool seen = false;
    int speed = 0;
    int tempo = 0;
  };
  std::vector<Visit> visits(std::size_t(length) * kRowsPerPattern);
  PlaybackSummary summary;
  int position = 0, row = 0, speed = 6, tempo = 125;
  // The first pass measures the song; the second plays its looping part once more with
  // the channels as the first pass left them, as the player does after wrapping round.
  for (int pass = 0; pass < 2;) {
    const int pattern = module.order[std::size_t(position)];
    const Pattern& cells = module.patterns[std::size_t(pattern)];
    // Speed and tempo are read from the whole row before any cell plays, so a speed in the last
    // channel also governs slides in the first. F06 sets speed 6, F7D tempo 125; the later channel
    // wins.
    for (int ch = 0; ch < module.channels; ++ch) {
      const Cell& c = cells.at(row, ch);
      if (c.effect == kSetSpeed) (c.param < 32 ? speed : tempo) = c.param;
    }
    // Keyed by order position, not pattern, because a pattern may stand in the order list several
    // times.
    Visit& visit = visits[std::size_t(position) * kRowsPerPattern + std::size_t(row)];
    if (visit.seen) {
      if (visit.speed != speed || visit.tempo != tempo) {
        Fail("the song does not loop cleanly: at position " + std::to_string(position) + " row " + std::to_string(row) +
             " it first plays at speed " + std::to_string(visit.speed) + " tempo " + std::to_string(visit.tempo) +
             ", and after its end at speed " + std::to_string(speed) + " tempo " + std::to_string(tempo));
      }
      if (pass == 0) {
        summary.loopPosition = position;
        summary.loopRow = row;
      }
      ++pass;
      // Position and row stay put, so the next turn replays this row as the first of the second
      // pass, which ends on coming back to it.
      std::fill(visits.begin(), visits.end(), Visit{});
      continue;
    }
    visit = Visit{true, speed, tempo};

    int jumps = 0;
    // After the last position the song wraps to 0; this holds for a pattern's final row and is
    // replaced within a pattern or by a jump.
    int nextPosition = position + 1 < length ? position + 1 : 0;
    int nextRow = 0;
    if (row + 1 < kRowsPerPattern) {
      nextPosition = position;
      nextRow = row + 1;
    }
    for (int ch = 0; ch < module.channels; ++ch) {
      follower.Play(pattern, row, ch, speed);
      const Cell& c = cells.at(row, ch);
      if (c.effect == kPositionJump) {
        ++jumps;
        nextPosition = c.param;
        nextRow = 0;
      } else if (c.effect == kPatternBreak) {
        ++jumps;
        nextPosition = position + 1 < length ? position + 1 : 0;
        nextRow = 10 * (c.param >> 4) + (c.param & 0x0F);
      }
    }
    // The game's player lets the last jump or break of a row decide both the position and
    // the row; others combine them.
    if (jumps > 1) {
      Fail("pattern " + std::to_string(pattern) + " row " + std::to_string(row) +
           ": more than one jump or break on one row");
    }
    if (pass == 0) {
      // A jump can return to a position at another row, so each position is listed once, in the
      // order first played.
      if (std::find(summary.positions.begin(), summary.positions.end(), position) == summary.positions.end()) {
        summary.positions.push_back(position);
      }
      ++summary.rows;
      summary.ticks += speed;
      // A tick lasts 2.5 / tempo seconds: at tempo 125 that is 0.02, so a row at speed 6 takes
      // 0.12.
      summary.seconds += speed * 2.5 / tempo;
    }
    position = nextPosition;
    row = nextRow;
  }
  return summary;
}

}  // namespace toolkit::audio
