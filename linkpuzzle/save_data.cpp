/*
 * Keeps the best scores and saved games in memory and turns them into the save file's text and
 * back. WriteSaveFile formats the data and splits it into bytes; ReadSaveFile decodes the bytes
 * and parses the text into the same fields. Both directions walk kTables and SlotFields, so these
 * two alone set the order of the values. Parsing overwrites just what it can read, so the data
 * should hold defaults beforehand. InsertBestScore changes the tables in memory, and saving them
 * is a separate call.
 */
#include "linkpuzzle/save_data.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "handheld/files.h"
#include "handheld/handles.h"
#include "linkpuzzle/board.h"
#include "linkpuzzle/play_state.h"

namespace conduo {

SaveData saveData;

namespace {

constexpr std::u16string_view kDefaultName = u"GAMER";
constexpr std::int32_t kMissionLevels = kMissionCount * kLevelsPerMission;

// The tables in the file's order, and whether each row has a score besides its links.
struct TableLayout {
  // A pointer to member, so that one list serves both the const data being written and the data
  // being read.
  ScoreTable SaveData::*table;
  bool withScore;
};
// The file has no field labels, so a value is known by its position alone. Reordering these rows
// or changing a flag would make existing files read into the wrong fields.
constexpr std::array<TableLayout, 4> kTables = {{
    {&SaveData::missionScores, true},
    {&SaveData::missionLinks, false},
    {&SaveData::challengeScores, true},
    {&SaveData::challengeLinks, false},
}};

void AppendValue(std::u16string& text, std::int32_t value) {
  std::string digits = std::to_string(value);
  text.append(digits.begin(), digits.end());
  text += u',';
}

// The file's values one after another: fields separated by commas, empty ones skipped.
class TokenReader {
 public:
  // Keeps a view, not a copy: the text must outlive the reader.
  explicit TokenReader(std::u16string_view text) : text_(text) {}

  std::optional<std::u16string_view> Next() {
    while (at_ < text_.size() && text_[at_] == u',') ++at_;
    if (at_ >= text_.size()) return std::nullopt;
    std::size_t end = text_.find(u',', at_);
    if (end == std::u16string_view::npos) end = text_.size();
    std::u16string_view token = text_.substr(at_, end - at_);
    // Stops on the comma that ended the token; the loop at the start of the next call steps over
    // it.
    at_ = end;
    return token;
  }
  void Name(NameField& field) {
    if (std::optional<std::u16string_view> token = Next()) SetName(field, *token);
  }
  // The token is used up even when it is no number, so one unreadable value does not shift the
  // fields after it.
  void Number(std::int32_t& field) {
    std::optional<std::u16string_view> token = Next();
    if (!token) return;
    if (std::optional<std::int32_t> value = ReadNumber(*token)) field = *value;
  }

 private:
  // A decimal number after optional blanks and sign, read up to the first other
  // character and kept within 32 bits; nothing when no digit comes.
  static std::optional<std::int32_t> ReadNumber(std::u16string_view token) {
    std::size_t i = 0;
    while (i < token.size() && (token[i] == u' ' || token[i] == u'\t')) ++i;
    bool negative = false;
    // The index moves past either sign, but only a minus sets the flag.
    if (i < token.size() && (token[i] == u'-' || token[i] == u'+')) negative = token[i++] == u'-';
    std::int64_t value = 0;
    bool digits = false;
    for (; i < token.size() && token[i] >= u'0' && token[i] <= u'9'; ++i) {
      digits = true;
      // Capping at 2^32 after each digit keeps the next multiplication by ten far from overflowing
      // 64 bits. The cap lies beyond the 32-bit range, so the final clamp still sees the excess:
      // 99999999999 reads as 2147483647.
      value = std::min<std::int64_t>(value * 10 + (token[i] - u'0'), std::int64_t{1} << 32);
    }
    if (!digits) return std::nullopt;
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }

  std::u16string_view text_;
  std::size_t at_ = 0;
};

// The pointers lead into the slot passed in, so they serve both reading and writing and are valid
// only while that slot lives. Their order is the file's order.
std::array<std::int32_t*, 8> SlotFields(SaveSlot& slot) {
  return {&slot.played[0], &slot.played[1], &slot.played[2], &slot.played[3],
          &slot.mission,   &slot.levelCounter, &slot.score, &slot.linksTotal};
}

ScoreEntry DefaultEntry(std::int32_t score, std::int32_t links) {
  ScoreEntry entry;
  SetName(entry.name, kDefaultName);
  entry.score = score;
  entry.links = links;
  return entry;
}

// One table's insertion: from the last row up, every row the value equals or beats
// moves down one (the last row drops out) and the new entry takes its place.
std::int32_t InsertInto(ScoreTable& table, std::int32_t value, std::int32_t ScoreEntry::*key, const ScoreEntry& entry) {
  // Stays kNoRow when the value is below every row.
  std::int32_t row = kNoRow;
  for (int n = kTableRows - 1; n >= 0; --n) {
    auto index = static_cast<std::size_t>(n);
    // Relies on the rows being sorted from high to low. With 85000 against 100000, 90000, 80000,
    // 70000 and 60000, the entry is written to row 4, then 3, then 2, each time after the old row
    // has moved down; rows 1 and 0 are skipped. The table ends as 100000, 90000, 85000, 80000,
    // 70000 and the result is 2.
    if (value < table[index].*key) continue;
    if (n + 1 < kTableRows) table[index + 1] = table[index];
    table[index] = entry;
    row = n;
  }
  return row;
}

}  // namespace

void SetName(NameField& field, std::u16string_view name) {
  // Clearing first leaves a zero after the name, since at most eight of the nine characters are
  // copied. It also means that the name passed in must not be a view of this same field.
  field.fill(0);
  std::size_t length = std::min<std::size_t>(name.size(), kNameLength);
  std::copy_n(name.begin(), length, field.begin());
}

std::u16string_view NameOf(const NameField& field) {
  // If no zero is found, the view covers the whole field. It points into the field, so it must not
  // outlive it.
  auto end = std::find(field.begin(), field.end(), u'\0');
  return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

void ResetSaveData(SaveData& data) {
  // Fills each table from high to low, the order InsertInto depends on: mission scores run from
  // 100000 to 60000 and challenge scores from 50000 to 30000. The link tables get score 0, which
  // the file does not store.
  for (int i = 0; i < kTableRows; ++i) {
    auto row = static_cast<std::size_t>(i);
    data.missionScores[row] = DefaultEntry(100000 - 10000 * i, 100 - 10 * i);
    data.missionLinks[row] = DefaultEntry(0, 100 - 10 * i);
    data.challengeScores[row] = DefaultEntry(50000 - 5000 * i, 50 - 5 * i);
    data.challengeLinks[row] = DefaultEntry(0, 50 - 5 * i);
  }
  data.slots.fill({});
}

std::u16string FormatSaveText(const SaveData& data) {
  std::u16string text;
  for (const TableLayout& layout : kTables) {
    for (const ScoreEntry& entry : data.*layout.table) {
      text += NameOf(entry.name);
      text += u',';
      if (layout.withScore) AppendValue(text, entry.score);
      AppendValue(text, entry.links);
    }
  }
  // Takes a copy of each slot because SlotFields needs one it may change, and the data here is
  // const.
  for (SaveSlot slot : data.slots) {
    for (std::int32_t* value : SlotFields(slot)) AppendValue(text, *value);
  }
  return text;
}

void ParseSaveText(std::u16string_view text, SaveData& data) {
  // Text that ends early leaves the remaining fields as they were, and text beyond the last slot
  // is ignored.
  TokenReader reader(text);
  for (const TableLayout& layout : kTables) {
    for (ScoreEntry& entry : data.*layout.table) {
      reader.Name(entry.name);
      if (layout.withScore) reader.Number(entry.score);
      reader.Number(entry.links);
    }
  }
  for (SaveSlot& slot : data.slots) {
    for (std::int32_t* value : SlotFields(slot)) reader.Number(*value);
  }
}

std::u16string DecodeSaveText(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first, so the bytes 0x47 0x00 give the letter G.
    auto c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c == u'\0') break;
    text += c;
  }
  return text;
}

bool ReadSaveFile(SaveData& data, const char16_t* fileName) {
  HANDLE file = CreateFileW(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_ARCHIVE,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<std::uint8_t> bytes(kMaxSaveFileBytes);
  DWORD total = 0;
  DWORD got = 0;
  // ReadFile may deliver less than asked for, so it is called again until the buffer is full, the
  // file ends (0 bytes) or a read fails. Whatever has arrived by then is parsed.
  while (total < bytes.size() &&
         ReadFile(file, bytes.data() + total, static_cast<DWORD>(bytes.size() - total), &got, nullptr) != 0 &&
         got != 0) {
    total += got;
  }
  CloseHandle(file);
  // Only the bytes really read are decoded, not the unused rest of the buffer. The decoded string
  // lives until ParseSaveText returns, which the reader's view requires.
  ParseSaveText(DecodeSaveText(std::span(bytes).first(total)), data);
  return true;
}

bool WriteSaveFile(const SaveData& data, const char16_t* fileName) {
  HANDLE file = CreateFileW(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::u16string text = FormatSaveText(data);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    // Low byte, then high byte, whatever the processor's own order: the counterpart of
    // DecodeSaveText.
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // A write that succeeds but stores fewer bytes than asked counts as a failure.
  return ok != 0 && written == bytes.size();
}

void CreateSaveFileIfMissing(SaveData& data, const char16_t* fileName) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(fileName, &found);
  if (search != INVALID_HANDLE_VALUE) {
    // The search handle is needed just to learn that the file exists, and it has to be closed on
    // this path.
    FindClose(search);
    return;
  }
  // Also resets the caller's data, so memory and the new file agree.
  ResetSaveData(data);
  WriteSaveFile(data, fileName);
}

void InsertBestScore(SaveData& data, std::int32_t score, std::int32_t links, std::int32_t& scoreRow,
                     std::int32_t& linkRow, std::int32_t tableKind) {
  // Both rows are set before the kind is checked, so an unknown kind reports no entry and leaves
  // the tables alone.
  scoreRow = kNoRow;
  linkRow = kNoRow;
  if (tableKind != MissionTables && tableKind != ChallengeTables) return;
  ScoreTable& scores = tableKind == MissionTables ? data.missionScores : data.challengeScores;
  ScoreTable& linkTable = tableKind == MissionTables ? data.missionLinks : data.challengeLinks;
  // The two insertions are independent: a game may enter one table and miss the other, or take
  // different rows in them.
  scoreRow = InsertInto(scores, score, &ScoreEntry::score, DefaultEntry(score, links));
  linkRow = InsertInto(linkTable, links, &ScoreEntry::links, DefaultEntry(0, links));
}

bool IsEmptySlot(const SaveSlot& slot) {
  // The score and link total are not looked at; a slot with only those set still counts as empty.
  return slot.levelCounter == 0 && slot.mission == 0 &&
         std::all_of(slot.played.begin(), slot.played.end(), [](std::int32_t f) { return f == 0; });
}

bool IsResumableSlot(const SaveSlot& slot) {
  // This range check must stay ahead of the last test, which uses the mission as an index into the
  // played flags.
  if (slot.mission < 0 || slot.mission >= kMissionCount) return false;
  // Counter 0 is refused as a game not yet begun, and so is a counter that has reached the number
  // of mission levels.
  if (slot.levelCounter < 1 || slot.levelCounter >= kMissionLevels) return false;
  if (!std::all_of(slot.played.begin(), slot.played.end(), [](std::int32_t f) { return f == 0 || f == 1; })) {
    return false;
  }
  auto playedCount = std::count(slot.played.begin(), slot.played.end(), 1);
  // With ten levels to a mission, counter 12 gives 12 / 10 + 1 = 2, so exactly two flags must be
  // set: one finished mission and the current one.
  return slot.played[static_cast<std::size_t>(slot.mission)] == 1 &&
         playedCount == slot.levelCounter / kLevelsPerMission + 1;
}

}  // namespace conduo
