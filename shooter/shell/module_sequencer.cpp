// The module sequencer: one call a tick, the row's cells on its first tick and their
// running effects on the others. Its rules are the shooter's own where they differ from
// other players: a new note forgets vibrato and tremolo settings, an instrument alone
// restarts its sample, slides up stop at period 54 and down have no floor, and the last
// jump of a row decides both the position and the row.
#include <algorithm>

#include "shooter/shell/sound_engine.h"
#include "tracker/period_table.h"

namespace korvane {

namespace {

enum Effect : std::int32_t {
  kArpeggio = 0x0,
  kSlideUp = 0x1,
  kSlideDown = 0x2,
  kTonePortamento = 0x3,
  kVibrato = 0x4,
  kPortamentoVolumeSlide = 0x5,
  kVibratoVolumeSlide = 0x6,
  kTremolo = 0x7,
  kPanning = 0x8,
  kSampleOffset = 0x9,
  kVolumeSlide = 0xA,
  kPositionJump = 0xB,
  kSetVolume = 0xC,
  kPatternBreak = 0xD,
  kExtended = 0xE,
  kSetSpeed = 0xF,
};

// The high half of a kExtended parameter; the low half is the amount. The parameter 0xC3 is a note
// cut at tick 3, and values not listed do nothing.
enum ExtendedEffect : std::int32_t {
  kFineSlideUp = 0x1,
  kFineSlideDown = 0x2,
  kSetFinetune = 0x5,
  kSetPanning = 0x8,
  kFineVolumeUp = 0xA,
  kFineVolumeDown = 0xB,
  kNoteCut = 0xC,
};

constexpr int kSlideUpFloor = 54;
// Slides down and fine slides have no musical limit; this one only keeps a hostile module
// that slides for hours from overflowing the period (far below audible long before).
constexpr int kPeriodLimit = 1 << 20;

int LimitPeriod(int period) { return std::clamp(period, -kPeriodLimit, kPeriodLimit); }

int HighNibble(int parameter) { return (parameter >> 4) & 0x0F; }
int LowNibble(int parameter) { return parameter & 0x0F; }

// Under these effects a new note is the place to slide to, so ProcessRow leaves the period and the
// sample position alone.
bool KeepsSliding(int effect) { return effect == kTonePortamento || effect == kPortamentoVolumeSlide; }

// The next step of the wave shared by vibrato and tremolo.
void AdvanceWave(ModuleChannel& channel, int speed) {
  // The position covers half a cycle and waveSign, flipping between 0 and -1, tells which half.
  // Speeds come from a nibble, so one subtraction is enough: 31 + 15 leaves 14.
  channel.wavePosition += speed;
  if (channel.wavePosition >= 32) {
    channel.wavePosition -= 32;
    channel.waveSign = ~channel.waveSign;
  }
}

// The caller applies the sign. At depth 4 a table value of 128 gives 4 with vibrato's shift of 7
// and 8 with tremolo's shift of 6.
int WaveDelta(const ModuleChannel& channel, int depth, int shift) {
  return (depth * tracker::VibratoWave[std::size_t(channel.wavePosition & 31)]) >> shift;
}

}  // namespace

// Has no range check: the loader turns cell numbers beyond the instruments into 0, and index 0 is
// an empty instrument.
const ModuleInstrument& SoundEngine::Instrument(int number) const {
  return module_.instruments[std::size_t(number)];
}

// At speed 6, tick 0 plays the row through ProcessRow and ticks 1 to 5 run ProcessTick on the same
// cells, which currentRow_ still points to.
void SoundEngine::StepSequencer() {
  if (!moduleLoaded_) return;
  if (sequencer_.tick != 0) {
    ProcessTick();
  } else {
    const ModulePattern& pattern = module_.patterns[module_.orderTable[std::size_t(sequencer_.orderPos)]];
    const int fetched = sequencer_.row;
    currentRow_ = &pattern.notes[std::size_t(fetched) * std::size_t(module_.channelCount)];
    sequencer_.playedOrder = sequencer_.orderPos;
    sequencer_.playedRow = fetched;
    // The next row is settled before ProcessRow, so a position jump or pattern break there can
    // overwrite it.
    sequencer_.row = fetched + 1;
    if (fetched >= kRowsPerPattern - 1) {
      sequencer_.row = 0;
      sequencer_.orderPos = sequencer_.orderPos + 1 >= module_.songLength ? 0 : sequencer_.orderPos + 1;
    }
    ProcessRow();
  }
  // Speed 0 makes every tick a row tick, as speed 1 does.
  sequencer_.tick = sequencer_.tick + 1 >= sequencer_.speed ? 0 : sequencer_.tick + 1;
}

// Within a cell the order counts: instrument, then note, then effect, with later steps overriding
// earlier ones, and last the frequency from the resulting period. There must be no more channels
// than module_.channelCount, or currentRow_[c] reads past the row.
void SoundEngine::ProcessRow() {
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    ModuleChannel& channel = channels_[c];
    const ModuleNote& cell = currentRow_[c];
    const int x = HighNibble(cell.parameter);
    const int y = LowNibble(cell.parameter);

    if (cell.instrument >= 1) {
      channel.instrument = cell.instrument;
      channel.volume = channel.mixVolume = Instrument(cell.instrument).volume;
      if (!KeepsSliding(cell.effect)) channel.position = 0;
    }
    if (cell.note >= 0) {
      channel.note = cell.note;
      if (!KeepsSliding(cell.effect)) {
        channel.period = tracker::PeriodAt(cell.note + Instrument(channel.instrument).finetune);
        // With an instrument the sample was restarted above. Without one, a note that carries an
        // effect takes its new pitch while the sample plays on.
        if (cell.instrument == 0 && !cell.HasEffect()) channel.position = 0;
      }
      channel.vibratoSpeed = channel.vibratoDepth = 0;
      channel.tremoloSpeed = channel.tremoloDepth = 0;
      channel.wavePosition = channel.waveSign = 0;
    }

    switch (cell.effect) {
      case kTonePortamento:
      case kPortamentoVolumeSlide:
        channel.portamentoTarget = tracker::PeriodAt(channel.note + Instrument(cell.instrument).finetune);
        // A zero parameter keeps the earlier speed. kPortamentoVolumeSlide does not set it, as its
        // parameter holds the volume amounts.
        if (cell.effect == kTonePortamento && cell.parameter >= 1) channel.portamentoSpeed = cell.parameter;
        break;
      case kVibrato:
        if (x >= 1) channel.vibratoSpeed = x;
        if (y >= 1) channel.vibratoDepth = y;
        break;
      case kTremolo:
        if (x >= 1) channel.tremoloSpeed = x;
        if (y >= 1) channel.tremoloDepth = y;
        break;
      case kPanning:
        // The max keeps parameters below 8 from giving -1; 0x40 gives 7 and 0x80 gives 15.
        channel.panning = cell.parameter == 0xA4 ? 7 : std::max(0, (cell.parameter >> 3) - 1);
        break;
      case kSampleOffset:
        // The byte offset goes above ten low bits: parameter 2 is byte 512, stored as 524288. This
        // follows the instrument's reset to 0, so the offset wins.
        channel.position = (cell.parameter * 256) << 10;
        break;
      case kPositionJump:
        sequencer_.orderPos = cell.parameter >= module_.songLength ? 0 : cell.parameter;
        sequencer_.row = 0;
        break;
      case kSetVolume:
        channel.volume = channel.mixVolume = std::min(cell.parameter, kMaxVolume);
        break;
      case kPatternBreak: {
        // The halves are decimal digits: 0x32 is row 32, not 50, and 0x64 is past the last row and
        // gives 0.
        const int row = 10 * x + y;
        sequencer_.row = row >= kRowsPerPattern ? 0 : row;
        // Counted from the played position, because after row 63 or an earlier jump in this row
        // orderPos has already moved.
        const int next = sequencer_.playedOrder + 1;
        sequencer_.orderPos = next >= module_.songLength ? 0 : next;
        break;
      }
      case kExtended:
        switch (x) {
          case kFineSlideUp: channel.period = LimitPeriod(channel.period - y); break;
          case kFineSlideDown: channel.period = LimitPeriod(channel.period + y); break;
          case kSetFinetune:
            // Changes the instrument itself, for every later note it plays.
            if (cell.instrument >= 1) module_.instruments[std::size_t(cell.instrument)].finetune = y >= 8 ? y - 16 : y;
            break;
          case kSetPanning: channel.panning = y; break;
          case kFineVolumeUp:
            SlideVolume(channel, y);
            channel.mixVolume = channel.volume;
            break;
          case kFineVolumeDown:
            SlideVolume(channel, -y);
            channel.mixVolume = channel.volume;
            break;
          default: break;
        }
        break;
      case kSetSpeed:
        if (cell.parameter < 32) {
          sequencer_.speed = cell.parameter;
        } else {
          sequencer_.tempo = cell.parameter;
        }
        break;
      default: break;  // arpeggio, slides and volume slides act on the later ticks
    }

    // A period driven to 0 or below by fine slides keeps the last pitch.
    if (channel.period >= 1) channel.frequency = tracker::FrequencyOfPeriod(channel.period);
  }
}

// Slides change the period or volume itself and so last; arpeggio and vibrato change only the
// frequency, and tremolo only mixVolume, leaving period and volume as they were.
void SoundEngine::ProcessTick() {
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    ModuleChannel& channel = channels_[c];
    const ModuleNote& cell = currentRow_[c];
    const int x = HighNibble(cell.parameter);
    const int y = LowNibble(cell.parameter);

    switch (cell.effect) {
      case kArpeggio:
        if (cell.parameter >= 1) {
          const int base = channel.note + Instrument(channel.instrument).finetune;
          // Parameter 0x47 plays 4 semitones up on ticks 1 and 4, 7 up on ticks 2 and 5, and the
          // channel's own period on tick 3; 8 table steps make a semitone.
          const int step = sequencer_.tick % 3;
          const int period = step == 0 ? channel.period : tracker::PeriodAt(base + 8 * (step == 1 ? x : y));
          channel.frequency = tracker::FrequencyOfPeriod(period);
        }
        break;
      case kSlideUp:
        channel.period = std::max(channel.period - cell.parameter, kSlideUpFloor);
        channel.frequency = tracker::FrequencyOfPeriod(channel.period);
        break;
      case kSlideDown:
        channel.period = LimitPeriod(channel.period + cell.parameter);
        channel.frequency = tracker::FrequencyOfPeriod(channel.period);
        break;
      case kTonePortamento: TonePortamento(channel); break;
      case kVibrato: Vibrato(channel); break;
      case kPortamentoVolumeSlide:
        TonePortamento(channel);
        SlideVolume(channel, x - y);
        channel.mixVolume = channel.volume;
        break;
      case kVibratoVolumeSlide:
        Vibrato(channel);
        SlideVolume(channel, x - y);
        channel.mixVolume = channel.volume;
        break;
      case kTremolo: Tremolo(channel); break;
      case kVolumeSlide:
        SlideVolume(channel, x - y);
        channel.mixVolume = channel.volume;
        break;
      case kExtended:
        // Clearing volume as well as mixVolume keeps the channel silent on later rows until
        // something sets or raises its volume.
        if (x == kNoteCut && sequencer_.tick == y) channel.volume = channel.mixVolume = 0;
        break;
      default: break;
    }
  }
}

// Leaves mixVolume alone; the callers copy volume into it afterwards.
void SoundEngine::SlideVolume(ModuleChannel& channel, int amount) {
  channel.volume = std::clamp(channel.volume + amount, 0, kMaxVolume);
}

void SoundEngine::TonePortamento(ModuleChannel& channel) {
  if (channel.period < channel.portamentoTarget) {
    // The min and max stop the slide on the target: from 428 to 400 at speed 20 it goes to 408,
    // then 400.
    channel.period = std::min(channel.period + channel.portamentoSpeed, channel.portamentoTarget);
  } else if (channel.period > channel.portamentoTarget) {
    channel.period = std::max(channel.period - channel.portamentoSpeed, channel.portamentoTarget);
  }
  channel.frequency = tracker::FrequencyOfPeriod(channel.period);
}

void SoundEngine::Vibrato(ModuleChannel& channel) {
  const int delta = WaveDelta(channel, channel.vibratoDepth, 7);
  channel.frequency = tracker::FrequencyOfPeriod(channel.waveSign ? channel.period - delta : channel.period + delta);
  AdvanceWave(channel, channel.vibratoSpeed);
}

void SoundEngine::Tremolo(ModuleChannel& channel) {
  const int delta = WaveDelta(channel, channel.tremoloDepth, 6);
  if (channel.waveSign) {
    // The limits in both branches keep mixVolume within 0 and kMaxVolume: at volume 5 a delta of
    // 10 gives 0 here.
    channel.mixVolume = channel.volume - std::min(delta, channel.volume);
  } else {
    channel.mixVolume = channel.volume + std::min(delta, kMaxVolume - channel.volume);
  }
  AdvanceWave(channel, channel.tremoloSpeed);
}

}  // namespace korvane
