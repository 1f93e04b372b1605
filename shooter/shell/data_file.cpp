/*
 * Keeps the high scores and settings in a file of fixed size, as little-endian 32-bit words.
 * ToWords and FromWords define the order of the fields, and EncodeDataFile and DecodeDataFile turn
 * those words into bytes and back. Reading decodes over the record the caller already holds and
 * then repairs it, so whatever the file lacks keeps its earlier value. Writing first refreshes
 * each entry's check word in the record, then replaces the file.
 */
#include "shooter/shell/data_file.h"

#include <algorithm>
#include <cstddef>

#include "handheld/files.h"
#include "handheld/handles.h"

namespace korvane {
namespace {

// The score, three letters and the check word.
constexpr int kWordsPerEntry = 5;
constexpr int kEntryWords = kHighScoreEntries * kWordsPerEntry;
constexpr int kFileWords = kEntryWords + kSettingsWords;
// Stops the build if the record's layout and the declared file size drift apart.
static_assert(kFileWords * 4 == kDataFileSize);

constexpr std::int32_t kDefaultScores[kHighScoreEntries] = {200000, 180000, 160000, 140000, 120000, 100000, 80000};

// Entry i gets one letter three times, from AAA for 200000 down to GGG for 80000. It is constexpr
// because gDataFile, being constinit, needs a constant initializer.
constexpr DataFileRecord DefaultRecord() {
  DataFileRecord record;
  for (int i = 0; i < kHighScoreEntries; ++i) {
    HighScoreEntry& entry = record.entries[i];
    entry.score = kDefaultScores[i];
    for (std::int32_t& letter : entry.letters) letter = 'A' + i;
    entry.check = 0;
  }
  record.difficulty = kNormal;
  record.soundQuality = kMediumSound;
  record.graphicEffect = kHighGraphics;
  for (std::int32_t& word : record.spare) word = 0;
  return record;
}

using FileWords = std::array<std::uint32_t, kFileWords>;

// The record as the file's sequence of words, and back.
FileWords ToWords(const DataFileRecord& record) {
  // The order of the fields here is the file format. FromWords must take them in the same order,
  // or old files would load into the wrong fields.
  FileWords words{};
  std::size_t i = 0;
  for (const HighScoreEntry& entry : record.entries) {
    words[i++] = static_cast<std::uint32_t>(entry.score);
    for (std::int32_t letter : entry.letters) words[i++] = static_cast<std::uint32_t>(letter);
    words[i++] = entry.check;
  }
  for (std::int32_t setting : {record.difficulty, record.soundQuality, record.graphicEffect, record.spare[0],
                               record.spare[1], record.spare[2], record.spare[3]}) {
    words[i++] = static_cast<std::uint32_t>(setting);
  }
  return words;
}

void FromWords(DataFileRecord& record, const FileWords& words) {
  std::size_t i = 0;
  // Each call moves on one word, so the order of the calls decides which field gets which word.
  auto next = [&] { return static_cast<std::int32_t>(words[i++]); };
  for (HighScoreEntry& entry : record.entries) {
    entry.score = next();
    for (std::int32_t& letter : entry.letters) letter = next();
    entry.check = static_cast<std::uint32_t>(next());
  }
  for (std::int32_t* setting : {&record.difficulty, &record.soundQuality, &record.graphicEffect, &record.spare[0],
                                &record.spare[1], &record.spare[2], &record.spare[3]}) {
    *setting = next();
  }
}

std::uint32_t ReadLittleEndian(const std::uint8_t* bytes) {
  // Each byte is widened to unsigned before its shift, as a byte of 0x80 or more shifted by 24
  // would not fit a signed int. The bytes 40 0D 03 00 give 0x30D40, or 200000.
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteLittleEndian(std::uint32_t value, std::uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool IsNameLetter(std::int32_t letter) {
  return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

void KeepInRange(std::int32_t& setting, std::int32_t highest, std::int32_t fallback) {
  // The highest value is itself allowed.
  if (setting < 0 || setting > highest) setting = fallback;
}

}  // namespace

// Holds the defaults from before the program starts.
constinit DataFileRecord gDataFile = DefaultRecord();

void SetDataFileDefaults(DataFileRecord& record) { record = DefaultRecord(); }

// The 32-bit FNV-1a hash of the score and the three letters, each taken low byte first, so the
// result does not depend on the machine's byte order. The check word itself is left out, so
// hashing an entry again gives the same value.
std::uint32_t CheckWordOf(const HighScoreEntry& entry) {
  std::uint32_t hash = 2166136261u;
  const std::int32_t words[4] = {entry.score, entry.letters[0], entry.letters[1], entry.letters[2]};
  for (std::int32_t word : words) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (static_cast<std::uint32_t>(word) >> (8 * i)) & 0xFF;
      hash *= 16777619u;
    }
  }
  return hash;
}

std::array<std::uint8_t, kDataFileSize> EncodeDataFile(const DataFileRecord& record) {
  std::array<std::uint8_t, kDataFileSize> bytes{};
  const FileWords words = ToWords(record);
  for (std::size_t i = 0; i < words.size(); ++i) WriteLittleEndian(words[i], &bytes[4 * i]);
  return bytes;
}

void DecodeDataFile(DataFileRecord& record, std::span<const std::uint8_t> bytes) {
  // Starting from the record's own words lets a short file change only what it holds: 10 bytes
  // replace two words, and the last 2 bytes are ignored. Bytes beyond the record are ignored too.
  FileWords words = ToWords(record);
  const std::size_t whole = std::min<std::size_t>(bytes.size() / 4, words.size());
  for (std::size_t i = 0; i < whole; ++i) words[i] = ReadLittleEndian(&bytes[4 * i]);
  FromWords(record, words);
}

// Settings out of range go back to their defaults and letters outside A-Z and 0-9 become 'A';
// scores are taken as they are.
void SanitizeDataFile(DataFileRecord& record) {
  const DataFileRecord defaults = DefaultRecord();
  KeepInRange(record.difficulty, kHard, defaults.difficulty);
  KeepInRange(record.soundQuality, kNoSound, defaults.soundQuality);
  KeepInRange(record.graphicEffect, kHighGraphics, defaults.graphicEffect);
  for (HighScoreEntry& entry : record.entries) {
    for (std::int32_t& letter : entry.letters) {
      if (!IsNameLetter(letter)) letter = 'A';
    }
  }
}

// Writes the file only when the search finds none, so existing scores are never overwritten here.
// A search handle is closed with FindClose, not CloseHandle.
void EnsureDataFile(DataFileRecord& record, const char16_t* path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path, &found);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    return;
  }
  WriteDataFile(record, path);
}

void ReadDataFile(DataFileRecord& record, const char16_t* path) {
  // Read access only, so that a file the player made read-only is still read.
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_ARCHIVE, nullptr);
  // Without a file the record keeps what it had, such as the defaults.
  if (file == INVALID_HANDLE_VALUE) return;
  std::array<std::uint8_t, kDataFileSize> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so that case must also end the loop
    // or a short file would keep it running forever.
    if (!ReadFile(file, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read, nullptr) ||
        read == 0) {
      break;
    }
    filled += read;
  }
  CloseHandle(file);
  DecodeDataFile(record, std::span(bytes).first(filled));
  // Has to follow decoding, since the words just read may hold any value.
  SanitizeDataFile(record);
}

void WriteDataFile(DataFileRecord& record, const char16_t* path) {
  // The check words must be set before encoding, which copies them as they stand; this is why the
  // record is not const.
  for (HighScoreEntry& entry : record.entries) entry.check = CheckWordOf(entry);
  const std::array<std::uint8_t, kDataFileSize> bytes = EncodeDataFile(record);
  // Created afresh so the file is exactly the record, even over a longer file.
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace korvane
