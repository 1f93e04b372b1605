// The high-score table and the three options, kept in "\korvn.dat": 168 bytes,
// little-endian, no header. Read once at start-up; written whole when the options are
// left and when a new name has been entered.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace korvane {

inline constexpr int kHighScoreEntries = 7;
inline constexpr int kSettingsWords = 7;
inline constexpr std::size_t kDataFileSize = 168;
inline constexpr char16_t kDataFilePath[] = u"\\korvn.dat";

struct HighScoreEntry {
  std::int32_t score = 0;
  std::int32_t letters[3] = {};  // UTF-16 codes of A-Z or 0-9
  std::uint32_t check = 0;       // made from score and letters when written; never verified
};

enum Difficulty : std::int32_t { kEasy = 0, kNormal = 1, kHard = 2 };
enum SoundQuality : std::int32_t { kMediumSound = 0, kHighSound = 1, kNoSound = 2 };
enum GraphicEffect : std::int32_t { kMediumGraphics = 0, kHighGraphics = 1 };

struct DataFileRecord {
  HighScoreEntry entries[kHighScoreEntries];  // best first
  std::int32_t difficulty = kNormal;
  std::int32_t soundQuality = kMediumSound;
  std::int32_t graphicEffect = kHighGraphics;
  std::int32_t spare[4] = {};  // kept at 0, stored with the rest
};

// The program's record, holding the defaults until the file is read.
extern DataFileRecord gDataFile;

void SetDataFileDefaults(DataFileRecord& record);
// Writes the record to `path` when no file is there yet.
void EnsureDataFile(DataFileRecord& record, const char16_t* path);
// Takes every whole 4-byte word the file has, up to its 168th byte; what the file lacks
// keeps its earlier value. Settings outside their ranges become their defaults and
// letters outside A-Z and 0-9 become 'A', so that no table is indexed with them.
void ReadDataFile(DataFileRecord& record, const char16_t* path);
// Recomputes the check words and writes the 168 bytes; a failure is silent.
void WriteDataFile(DataFileRecord& record, const char16_t* path);

// The check word of an entry: FNV-1a over its score and letters as stored.
std::uint32_t CheckWordOf(const HighScoreEntry& entry);
// The file's bytes for the record as it stands (check words as held).
std::array<std::uint8_t, kDataFileSize> EncodeDataFile(const DataFileRecord& record);
// Takes the whole words of `bytes` (at most 168 bytes' worth) into the record.
void DecodeDataFile(DataFileRecord& record, std::span<const std::uint8_t> bytes);
// Replaces settings and letters outside their ranges (see ReadDataFile).
void SanitizeDataFile(DataFileRecord& record);

}  // namespace korvane
