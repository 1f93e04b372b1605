/*
 * Turns the score table into a fixed 220-byte image and back, and keeps that image on disk. After
 * a game the order is load, SetPendingScore, PendingQualifies, then, once a name is entered, sort
 * and save. The sort works on all eleven records, so a good pending score climbs into the shown
 * rows and the lowest one drops into record 10, where the next pending score overwrites it.
 */
#include "gallery/shell/high_score_file.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "handheld/files.h"

namespace tumbalo {
namespace {

constexpr const WCHAR* kFileName = u"Tmbl.dat";
constexpr char kLevelLetters[] = {'E', 'N', 'H'};

void PutU16(std::uint8_t* at, char c) {
  at[0] = static_cast<std::uint8_t>(c);
  at[1] = 0;
}

// Both bytes are joined before the test, so a unit such as 0x0141 is refused instead of passing as
// 'A' by its low byte. The NUL returned for anything else is what ends a name in DecodeHighScores.
char GetCapital(const std::uint8_t* at) {
  const int c = at[0] | (at[1] << 8);
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c) : '\0';
}

}  // namespace

void FillDefaultHighScores(HighScoreTable& table) {
  for (int row = 0; row < kHighScoreRows; ++row) {
    HighScoreRecord& record = table[static_cast<std::size_t>(row)];
    record.score = 1000 - 100 * row;
    record.level = 'N';
    record.name = {};
    for (int i = 0; i < 3; ++i) record.name[static_cast<std::size_t>(i)] = static_cast<char>('A' + row);
  }
}

HighScoreImage EncodeHighScores(const HighScoreTable& table) {
  HighScoreImage image{};
  for (std::size_t r = 0; r < table.size(); ++r) {
    std::uint8_t* at = image.data() + r * kHighScoreRecordBytes;
    const auto score = static_cast<std::uint32_t>(table[r].score);
    // Low byte first whatever the host's byte order: 1000 is 0x3E8 and is stored as E8 03 00 00.
    for (int b = 0; b < 4; ++b) at[b] = static_cast<std::uint8_t>(score >> (8 * b));
    PutU16(at + 4, table[r].level);
    // The level fills bytes 4 and 5 and the name starts at 8, so four letters end at byte 15. The
    // bytes skipped here stay zero from the image's initialisation.
    for (std::size_t i = 0; i < 4 && table[r].name[i] != '\0'; ++i) PutU16(at + 8 + 2 * i, table[r].name[i]);
  }
  return image;
}

void DecodeHighScores(std::span<const std::uint8_t> bytes, HighScoreTable& table) {
  // The division drops a partial record: 50 bytes give two records, and the other rows keep what
  // the caller put there.
  const std::size_t records = std::min<std::size_t>(bytes.size() / kHighScoreRecordBytes, table.size());
  for (std::size_t r = 0; r < records; ++r) {
    const std::uint8_t* at = bytes.data() + r * kHighScoreRecordBytes;
    HighScoreRecord& record = table[r];
    record.score = static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                             static_cast<std::uint32_t>(at[2]) << 16 |
                                             static_cast<std::uint32_t>(at[3]) << 24);
    const char level = GetCapital(at + 4);
    record.level = level == 'E' || level == 'H' ? level : 'N';
    record.name = {};
    for (std::size_t i = 0; i < 4; ++i) {
      const char letter = GetCapital(at + 8 + 2 * i);
      if (letter == '\0') break;
      record.name[i] = letter;
    }
  }
}

// Moves the score out of `g.score`, so a second call would record 0. The name in record 10 is not
// touched here.
void SetPendingScore(HighScoreTable& table) {
  HighScoreRecord& pending = table[kHighScoreRows];
  pending.score = g.score;
  pending.level = kLevelLetters[LevelIndex()];
  g.score = 0;
}

bool PendingQualifies(const HighScoreTable& table) {
  const std::int32_t score = table[kHighScoreRows].score;
  return std::any_of(table.begin(), table.begin() + kHighScoreRows,
                     [score](const HighScoreRecord& row) { return score >= row.score; });
}

void SortHighScores(HighScoreTable& table) {
  // A pass can carry a small score all the way down but lifts a large one by only one place, so a
  // best score in record 10 needs ten passes to reach row 0.
  for (int pass = 0; pass < kHighScoreRecords; ++pass) {
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
      if (table[i].score < table[i + 1].score) std::swap(table[i], table[i + 1]);
    }
  }
}

void LoadHighScoreFile(HighScoreTable& table) {
  HANDLE file = CreateFileW(kFileName, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    FillDefaultHighScores(table);
    SaveHighScoreFile(table);
    return;
  }
  // Rows a short or cut file does not hold are the default table's, so that no empty row
  // of score 0 makes a game of no points ask for a name.
  FillDefaultHighScores(table);
  HighScoreImage image{};
  DWORD read = 0;
  // A failed read counts as zero bytes, so nothing is decoded and the default rows stand.
  if (ReadFile(file, image.data(), static_cast<DWORD>(image.size()), &read, nullptr) == FALSE) read = 0;
  CloseHandle(file);
  DecodeHighScores(std::span<const std::uint8_t>(image.data(), std::min<std::size_t>(read, image.size())), table);
}

void SaveHighScoreFile(const HighScoreTable& table) {
  const HighScoreImage image = EncodeHighScores(table);
  HANDLE file = CreateFileW(kFileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, image.data(), static_cast<DWORD>(image.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace tumbalo
