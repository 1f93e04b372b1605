// The course slots' record tables and "\demo.lst".
#include "golf/rounds/course_records.h"

#include <vector>

#include "golf/rounds/record_files.h"
#include "golf/rounds/record_reading.h"

namespace teevale2 {

namespace {

// Keeps the best drives and scores of each course slot in memory and mirrors them to one file.
// ReadRecords fills the tables at the start, InsertRecord changes one table in memory, and
// WriteRecords must follow to save it.
constexpr const char* kRecordsFile = "\\demo.lst";

}  // namespace

void ClearSlot(CourseSlot& slot) {
  slot = CourseSlot{};
  CopyName(slot.name, kLongNameRoom, u"-NONE-");
  for (RecordTable& table : slot.tables) {
    for (CourseRecordEntry& entry : table.entries) entry = ClearedRecordEntry();
  }
}

void ClearAllSlots(RoundChoices& choices) {
  for (CourseSlot& slot : choices.slots) ClearSlot(slot);
}

bool ReadRecords(RoundChoices& choices) {
  std::vector<std::uint8_t> bytes;
  bool found = ReadWholeFile(kRecordsFile, kRecordsFileSize, bytes);
  // Runs even when nothing was read, so the tables end up cleared before WriteRecords creates the
  // file.
  TakeRecords(bytes.data(), bytes.size(), choices);
  if (!found) WriteRecords(choices);
  return found;
}

void WriteRecords(const RoundChoices& choices) {
  std::vector<RecordTable> file;
  file.reserve(kCourseSlotCount * kRecordTableCount);
  // The tables are written slot by slot with no labels, so this order is the file's format.
  for (const CourseSlot& slot : choices.slots) {
    for (const RecordTable& table : slot.tables) file.push_back(table);
  }
  WriteRecordFile(kRecordsFile, file.data(), kRecordsFileSize);
}

void InsertRecord(RecordTable& table, bool drives, std::int32_t value, std::int32_t character, const WCHAR* name) {
  int place = 0;
  for (; place < kRecordEntries; ++place) {
    std::int32_t held = table.entries[place].value;
    // Both tests are strict, so an equal value goes below the older one: 72 put into 70, 72, 0
    // takes the third place.
    if (drives ? held < value : (held == 0 || held > value)) break;
  }
  if (place == kRecordEntries) return;
  // Moves from the bottom up, so no entry is overwritten before it is copied.
  for (int i = kRecordEntries - 1; i > place; --i) table.entries[i] = table.entries[i - 1];
  CourseRecordEntry& entry = table.entries[place];
  entry.value = value;
  entry.character = character;
  CopyName(entry.name, kLongNameRoom, name);
}

}  // namespace teevale2
