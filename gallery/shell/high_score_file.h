// The high-score file "Tmbl.dat": eleven 20-byte records, little-endian, no header.
// Records 0 to 9 are the table, best first; record 10 is the pending record (the last
// game's score waiting for a name) and is never shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tumbalo {

struct HighScoreRecord {
  std::int32_t score = 0;
  char level = 0;                // 'E', 'N' or 'H' (UTF-16 and a NUL in the file)
  std::array<char, 5> name{};    // up to four capitals, NUL-terminated
};

inline constexpr int kHighScoreRows = 10;
inline constexpr int kHighScoreRecords = 11;
inline constexpr std::size_t kHighScoreRecordBytes = 20;
inline constexpr std::size_t kHighScoreFileBytes = kHighScoreRecordBytes * kHighScoreRecords;  // 220

using HighScoreTable = std::array<HighScoreRecord, kHighScoreRecords>;
using HighScoreImage = std::array<std::uint8_t, kHighScoreFileBytes>;

// The table of a new file: 1000, 900, ... 100, level N, names AAA, BBB, ... JJJ; record
// 10 as given.
void FillDefaultHighScores(HighScoreTable& table);

// The file's bytes for a table.
HighScoreImage EncodeHighScores(const HighScoreTable& table);
// Reads whole records from `bytes` (at most eleven) over `table`; a short file leaves the
// rest as it was. Letters outside A to Z (level, name) are not kept: a level other than
// E, N or H becomes N, and a name ends at its first character that is not a capital, so
// that nothing read can name a glyph the sheet does not have.
void DecodeHighScores(std::span<const std::uint8_t> bytes, HighScoreTable& table);

// Record 10 <- g.score and the level letter of g.level; g.score <- 0.
void SetPendingScore(HighScoreTable& table);
// True when the pending record's score is at least one shown row's.
bool PendingQualifies(const HighScoreTable& table);
// Eleven bubble passes, swapping neighbours only when the upper score is smaller: equal
// scores keep their order.
void SortHighScores(HighScoreTable& table);

// Loads "Tmbl.dat" into `table`, creating it with the default table when there is none.
// Rows 0 to 9 that the file does not hold whole are the default table's; a short file
// leaves record 10 as it was.
void LoadHighScoreFile(HighScoreTable& table);
// Writes the whole table to "Tmbl.dat". The platform's file layer replaces the file only
// when the handle closes after a complete write, so a failure leaves the old file.
void SaveHighScoreFile(const HighScoreTable& table);

}  // namespace tumbalo
