/*
 * Collects a module's parts through chained setters, then writes them out in one pass. The setters
 * only store, so they can be called in whatever order, and a second call for the same part
 * replaces the first. Build fills whatever was not set with empty headers and zero cells, and
 * takes the number of instrument headers from the tag and the number of patterns from the order
 * table.
 */
#include "module_builder.h"

#include <algorithm>

#include "tracker/period_table.h"

namespace korvane::testing {

// The table is read eight entries to a semitone starting from entry 8, so semitone 12 takes entry
// 104.
int NotePeriod(int semitone) { return tracker::PeriodAt(8 + 8 * semitone); }

TestInstrument FlatInstrument(int level, int length, bool loops, int volume) {
  TestInstrument instrument;
  instrument.data.assign(std::size_t(length), std::int8_t(level));
  instrument.volume = volume;
  if (loops) instrument.loopLength = length;
  return instrument;
}

ModuleBuilder::ModuleBuilder(std::string tag, int channels) : tag_(std::move(tag)), channels_(channels) {}

ModuleBuilder& ModuleBuilder::Title(std::string title) {
  title_ = std::move(title);
  return *this;
}

ModuleBuilder& ModuleBuilder::Instrument(int number, TestInstrument instrument) {
  instruments_[number] = std::move(instrument);
  return *this;
}

ModuleBuilder& ModuleBuilder::Order(std::vector<int> order, int songLength) {
  order_ = std::move(order);
  songLength_ = songLength;
  return *this;
}

ModuleBuilder& ModuleBuilder::Cell(int pattern, int row, int channel, TestCell cell) {
  cells_[{pattern, row, channel}] = cell;
  return *this;
}

std::vector<std::uint8_t> ModuleBuilder::Build() const {
  std::vector<std::uint8_t> out;
  const auto put = [&out](int byte) { out.push_back(std::uint8_t(byte)); };
  const auto putWord = [&put](int value) {
    put((value >> 8) & 0xFF);
    put(value & 0xFF);
  };
  const auto putText = [&put](const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) put(i < text.size() ? text[i] : 0);
  };

  const int instrumentCount = tag_.empty() ? 15 : 31;
  putText(title_, 20);
  for (int i = 1; i <= instrumentCount; ++i) {
    const auto found = instruments_.find(i);
    const TestInstrument empty;
    const TestInstrument& instrument = found != instruments_.end() ? found->second : empty;
    putText("", 22);
    const int length = instrument.lengthBytes >= 0 ? instrument.lengthBytes : int(instrument.data.size());
    putWord(length / 2);
    put(instrument.finetune & 0x0F);
    put(instrument.volume);
    putWord(instrument.loopStart / 2);
    // A loop length of 0 is stored as one word, the value for a sample that plays once.
    putWord(instrument.loopLength > 0 ? instrument.loopLength / 2 : 1);
  }
  put(songLength_ >= 0 ? songLength_ : int(order_.size()));
  put(127);
  for (int i = 0; i < 128; ++i) put(i < int(order_.size()) ? order_[std::size_t(i)] : 0);
  if (!tag_.empty()) putText(tag_, 4);

  // The highest order entry sets the count, even past songLength: {0, 1, 5} writes six patterns.
  // The order must not be empty.
  const int patternCount = *std::max_element(order_.begin(), order_.end()) + 1;
  for (int pattern = 0; pattern < patternCount; ++pattern) {
    for (int row = 0; row < 64; ++row) {
      for (int channel = 0; channel < channels_; ++channel) {
        const auto found = cells_.find({pattern, row, channel});
        const TestCell cell = found != cells_.end() ? found->second : TestCell{};
        // The instrument number is split around the period: 31 (0x1F) puts 0x10 here and 0xF0 in
        // the third byte.
        put((cell.instrument & 0xF0) | ((cell.period >> 8) & 0x0F));
        put(cell.period & 0xFF);
        put(((cell.instrument & 0x0F) << 4) | (cell.effect & 0x0F));
        put(cell.parameter);
      }
    }
  }
  // No offsets are stored, so the samples must follow in the same order as their headers.
  for (int i = 1; i <= instrumentCount; ++i) {
    const auto found = instruments_.find(i);
    if (found == instruments_.end()) continue;
    for (std::int8_t byte : found->second.data) put(std::uint8_t(byte));
  }
  return out;
}

}  // namespace korvane::testing
