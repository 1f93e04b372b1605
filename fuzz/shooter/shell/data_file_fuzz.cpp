// The shooter's data file as read at start-up: any bytes give a record whose settings
// are in range and whose letters are ones the fonts draw, and writing that record and
// reading it back gives the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "shooter/shell/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  DataFileRecord record;
  SetDataFileDefaults(record);
  DecodeDataFile(record, std::span(data, size));
  SanitizeDataFile(record);
  if (record.difficulty < kEasy || record.difficulty > kHard) std::abort();
  if (record.soundQuality < kMediumSound || record.soundQuality > kNoSound) std::abort();
  if (record.graphicEffect < kMediumGraphics || record.graphicEffect > kHighGraphics) std::abort();
  for (const HighScoreEntry& entry : record.entries) {
    for (std::int32_t letter : entry.letters) {
      const bool known = (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
      if (!known) std::abort();
    }
  }
  const auto bytes = EncodeDataFile(record);
  DataFileRecord again;
  DecodeDataFile(again, bytes);
  if (EncodeDataFile(again) != bytes) std::abort();
  return 0;
}
