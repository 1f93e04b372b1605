// Builds small tracker modules byte by byte for the sound tests, the fuzz seeds and the
// comparison with another player: instruments, an order table and the cells that matter.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::testing {

struct TestInstrument {
  std::vector<std::int8_t> data;
  int volume = 64;
  int finetune = 0;      // -8 .. 7
  int loopStart = 0;     // bytes, even
  int loopLength = 0;    // bytes, even; 0 plays once
  int lengthBytes = -1;  // stored length when it should differ from the data's
};

struct TestCell {
  int period = 0;
  int instrument = 0;
  int effect = 0;
  int parameter = 0;
};

// The period of note n semitones above C-1 at finetune 0, as the player's table has it.
int NotePeriod(int semitone);

// A sample of `length` bytes at one level, looping over all of it when `loops`.
TestInstrument FlatInstrument(int level, int length, bool loops, int volume = 64);

class ModuleBuilder {
 public:
  // tag "M.K.", "FLT4", "6CHN", "8CHN", "FLT8" or anything else; an empty tag makes a
  // 15-instrument module.
  explicit ModuleBuilder(std::string tag = "M.K.", int channels = 4);

  ModuleBuilder& Title(std::string title);
  ModuleBuilder& Instrument(int number, TestInstrument instrument);
  // The order table; songLength -1 takes the table's length.
  ModuleBuilder& Order(std::vector<int> order, int songLength = -1);
  ModuleBuilder& Cell(int pattern, int row, int channel, TestCell cell);

  std::vector<std::uint8_t> Build() const;

 private:
  std::string tag_;
  int channels_;
  std::string title_ = "test";
  std::map<int, TestInstrument> instruments_;
  std::vector<int> order_ = {0};
  int songLength_ = -1;
  std::map<std::tuple<int, int, int>, TestCell> cells_;
};

}  // namespace korvane::testing
