/*
 * Turns the raw bytes of a tracker module into a ModuleData in one pass. ParseModule looks ahead
 * at the layout tag to fix the instrument and channel counts, then moves a single ModuleReader
 * through the title, instrument headers, order table, patterns and samples in stored order. The
 * helpers share that reader, so each must consume exactly its field's bytes or all that follows is
 * misread.
 */
#include "shooter/shell/module_loader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "tracker/period_table.h"

namespace korvane {

namespace {

constexpr std::size_t kTitleBytes = 20;
constexpr std::size_t kInstrumentNameBytes = 22;
constexpr std::size_t kTagOffset = 1080;
constexpr std::size_t kTagBytes = 4;

struct LayoutTag {
  std::string_view tag;
  int channels;
};
// "FLT8" modules are read as plain eight-channel rows, like "8CHN".
constexpr LayoutTag kLayoutTags[] = {
    {"M.K.", 4}, {"FLT4", 4}, {"6CHN", 6}, {"8CHN", 8}, {"FLT8", 8},
};

std::string ReadText(ModuleReader& reader, std::size_t count) {
  std::string text(count, '\0');
  reader.Bytes(reinterpret_cast<std::uint8_t*>(text.data()), count);
  text.resize(std::strlen(text.c_str()));
  return text;
}

ModuleInstrument ReadInstrument(ModuleReader& reader) {
  ModuleInstrument instrument;
  instrument.name = ReadText(reader, kInstrumentNameBytes);
  instrument.length = ReadLengthWord(reader);
  const int finetune = reader.Byte() & 0x0F;
  // The low four bits are a signed number: 7 stays 7, 8 becomes -8 and 15 becomes -1.
  instrument.finetune = finetune >= 8 ? finetune - 16 : finetune;
  instrument.volume = std::min<std::int32_t>(reader.Byte(), 64);
  const std::int32_t loopStart = ReadLengthWord(reader);
  const std::int32_t loopLength = ReadLengthWord(reader);
  // The loop is kept inside the sample, so the mixer's wrap never leaves it.
  instrument.loopStart = std::min(loopStart, instrument.length);
  // With length 100, start 80 and a stored loop of 40, the end is cut to 100 and the loop to 20.
  instrument.loopEnd = std::min(instrument.loopStart + loopLength, instrument.length);
  instrument.loopLength = instrument.loopEnd - instrument.loopStart;
  return instrument;
}

ModuleNote ReadNote(ModuleReader& reader, int instrumentCount) {
  std::uint8_t cell[4];
  reader.Bytes(cell, sizeof cell);
  ModuleNote note;
  const int period = ((cell[0] & 0x0F) << 8) | cell[1];
  // The instrument number is split over two bytes. The cell 11 AC 2C 20 in hexadecimal gives
  // period 0x1AC (428), instrument 0x12 (18), effect 0xC and parameter 0x20 (32).
  const int instrument = (cell[0] & 0xF0) | (cell[2] >> 4);
  // A number beyond the module's instruments (a corrupt cell, or 16-31 in a
  // 15-instrument module) changes nothing, like an empty instrument column.
  note.instrument = instrument <= instrumentCount ? instrument : 0;
  note.note = tracker::NoteFromPeriod(period);
  note.effect = cell[2] & 0x0F;
  note.parameter = cell[3];
  return note;
}

void ReadSamples(ModuleReader& reader, ModuleInstrument& instrument) {
  if (instrument.length <= 0) return;
  const std::size_t length = std::size_t(instrument.length);
  instrument.samples.resize(length + 1);
  reader.Bytes(reinterpret_cast<std::uint8_t*>(instrument.samples.data()), length);
  instrument.samples[length] = instrument.samples[length - 1];
  if (instrument.loopLength > 2) {
    // The byte at the loop's end repeats the loop's first, so a read landing there already has the
    // wrapped sound. The index is valid because loopEnd is at most length and the vector holds
    // length + 1 bytes.
    instrument.samples[std::size_t(instrument.loopEnd)] =
        instrument.samples[std::size_t(instrument.loopStart)];
  }
}

}  // namespace

std::uint8_t ModuleReader::Byte() {
  const std::uint8_t value = position_ < bytes_.size() ? bytes_[position_] : 0;
  // Moves on even past the end, so the position keeps matching the layout of a truncated module.
  ++position_;
  return value;
}

void ModuleReader::Bytes(std::uint8_t* out, std::size_t count) {
  const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  const std::size_t copied = std::min(count, available);
  if (copied > 0) std::memcpy(out, bytes_.data() + position_, copied);
  std::fill(out + copied, out + count, std::uint8_t{0});
  position_ += count;
}

std::int32_t ReadLengthWord(ModuleReader& reader) {
  // Two statements, since the order of two calls within one expression is not fixed.
  const int high = reader.Byte();
  const int low = reader.Byte();
  return ((high << 8) | low) * 2;
}

int ChannelsOfTag(std::span<const std::uint8_t, 4> tag) {
  const std::string_view text(reinterpret_cast<const char*>(tag.data()), tag.size());
  for (const LayoutTag& layout : kLayoutTags) {
    if (layout.tag == text) return layout.channels;
  }
  return 0;
}

ModuleData ParseModule(std::span<const std::uint8_t> bytes) {
  ModuleData module;
  int instrumentCount = 15;
  if (bytes.size() >= kTagOffset + kTagBytes) {
    const int channels = ChannelsOfTag(bytes.subspan(kTagOffset).first<kTagBytes>());
    if (channels != 0) {
      instrumentCount = 31;
      module.channelCount = channels;
    }
  }

  ModuleReader reader(bytes);
  module.title = ReadText(reader, kTitleBytes);
  module.instruments.resize(std::size_t(instrumentCount) + 1);
  for (int i = 1; i <= instrumentCount; ++i) module.instruments[std::size_t(i)] = ReadInstrument(reader);

  // A song of no positions plays its first one.
  module.songLength = std::clamp<std::int32_t>(reader.Byte(), 1, kOrderTableSize);
  reader.Skip(1);
  reader.Bytes(module.orderTable.data(), module.orderTable.size());
  // Counts from all 128 entries, even those past songLength: the samples start after the last
  // stored pattern, and every entry then indexes an existing one.
  const int patternCount = *std::max_element(module.orderTable.begin(), module.orderTable.end()) + 1;
  // Only the 31-instrument layout has the tag between the order table and the patterns: 20 + 31 *
  // 30 + 2 + 128 is 1080.
  if (instrumentCount == 31) reader.Skip(kTagBytes);

  const std::size_t notesPerPattern = std::size_t(kRowsPerPattern) * std::size_t(module.channelCount);
  module.patterns.resize(std::size_t(patternCount));
  for (ModulePattern& pattern : module.patterns) {
    pattern.notes.resize(notesPerPattern);
    for (ModuleNote& note : pattern.notes) note = ReadNote(reader, instrumentCount);
  }
  for (int i = 1; i <= instrumentCount; ++i) ReadSamples(reader, module.instruments[std::size_t(i)]);
  return module;
}

}  // namespace korvane
