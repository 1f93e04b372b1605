// Tumbalo's high-score file: whatever "Tmbl.dat" holds, reading it over the table in
// memory keeps every level and name letter one the sheet has a glyph for, leaves the
// records past a short file as they were, and what is read writes back and reads again
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "gallery/shell/high_score_file.h"

namespace {

using namespace tumbalo;

bool Same(const HighScoreRecord& a, const HighScoreRecord& b) {
  return a.score == b.score && a.level == b.level && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HighScoreTable before{};
  FillDefaultHighScores(before);
  HighScoreTable table = before;
  DecodeHighScores(std::span<const std::uint8_t>(data, size), table);
  const std::size_t records = size / kHighScoreRecordBytes;
  for (std::size_t r = 0; r < table.size(); ++r) {
    const HighScoreRecord& record = table[r];
    if (r >= records) {
      if (!Same(record, before[r])) std::abort();
      continue;
    }
    if (record.level != 'E' && record.level != 'N' && record.level != 'H') std::abort();
    if (record.name[4] != '\0') std::abort();
    bool ended = false;
    for (char c : record.name) {
      if (c == '\0') ended = true;
      else if (ended || c < 'A' || c > 'Z') std::abort();
    }
  }
  const HighScoreImage image = EncodeHighScores(table);
  HighScoreTable again{};
  DecodeHighScores(image, again);
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (r < records && !Same(table[r], again[r])) std::abort();
  }
  SortHighScores(table);
  for (std::size_t r = 0; r + 1 < table.size(); ++r) {
    if (table[r].score < table[r + 1].score) std::abort();
  }
  return 0;
}
