// The score book: four best-score tables and four saved games, kept in "\conduo.sav" as
// UTF-16 text (little-endian, no byte-order mark, every value followed by a comma).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace conduo {

inline constexpr int kNameLength = 8;
inline constexpr int kTableRows = 5;
inline constexpr int kSlotCount = 4;
// Rows of InsertBestScore that got no entry.
inline constexpr std::int32_t kNoRow = 50;

// A name of at most eight characters in a nine-character field.
using NameField = std::array<char16_t, kNameLength + 1>;

struct ScoreEntry {
  NameField name{};
  std::int32_t score = 0;  // unused in the link tables
  std::int32_t links = 0;
};
using ScoreTable = std::array<ScoreEntry, kTableRows>;

struct SaveSlot {
  std::array<std::int32_t, 4> played{};  // mission-played flags
  std::int32_t mission = 0;
  std::int32_t levelCounter = 0;
  std::int32_t score = 0;
  std::int32_t linksTotal = 0;
};

struct SaveData {
  ScoreTable missionScores;
  ScoreTable missionLinks;
  ScoreTable challengeScores;
  ScoreTable challengeLinks;
  std::array<SaveSlot, kSlotCount> slots{};
};

extern SaveData saveData;
inline constexpr const char16_t* kSaveFileName = u"\\conduo.sav";
// The most of the file that is read; the longest file the game writes is well below it.
inline constexpr std::size_t kMaxSaveFileBytes = 4096;

// Copies at most eight characters of `name` and ends the field there.
void SetName(NameField& field, std::u16string_view name);
std::u16string_view NameOf(const NameField& field);

void ResetSaveData(SaveData& data);
// The file's text, the eight pieces one after another.
std::u16string FormatSaveText(const SaveData& data);
// Takes the values in the file's order; a value the text does not reach, or a number
// that does not read as one, keeps what the field held.
void ParseSaveText(std::u16string_view text, SaveData& data);

// The text of the file's bytes: UTF-16 little-endian up to the first NUL (an odd last
// byte is no character).
std::u16string DecodeSaveText(std::span<const std::uint8_t> bytes);
// Reads the file (at most kMaxSaveFileBytes); false when it cannot be opened.
bool ReadSaveFile(SaveData& data, const char16_t* fileName);
// Replaces the file by the data's text.
bool WriteSaveFile(const SaveData& data, const char16_t* fileName);
// Writes the defaults when the file is missing.
void CreateSaveFileIfMissing(SaveData& data, const char16_t* fileName);

// Enters a finished game into the pair of tables of `tableKind` (0 mission, 200
// challenge) as "GAMER": the score into the score table and the links into the link
// table, each above the first row it equals or beats, the last row dropping out. The
// rows taken come back in `scoreRow` and `linkRow` (kNoRow for none).
void InsertBestScore(SaveData& data, std::int32_t score, std::int32_t links, std::int32_t& scoreRow,
                     std::int32_t& linkRow, std::int32_t tableKind);

// Whether a slot holds a game that can be resumed: mission 0 to 3, a level counter of
// the forty levels, flags 0 or 1, the slot's mission among the played ones and as many
// missions played as the counter has reached.
bool IsResumableSlot(const SaveSlot& slot);
// A slot that was never saved.
bool IsEmptySlot(const SaveSlot& slot);

}  // namespace conduo
