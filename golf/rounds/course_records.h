// The 24 course slots with their record tables, and the round's choices that the setup and
// course select screens make (mode, course slot, skipped holes). "\demo.lst" holds every
// slot's four record tables.
#pragma once

#include <cstdint>

#include "golf/rounds/game_records.h"

namespace teevale2 {

struct TxrPicture;

struct CourseSlot {
  std::int32_t used = 0;
  WCHAR name[kLongNameRoom] = {};
  std::int32_t par[kHoleCount] = {};
  std::int32_t yards[kHoleCount] = {};
  WCHAR description[320] = {};
  const TxrPicture* sky = nullptr;
  const TxrPicture* coursePicture = nullptr;
  const TxrPicture* titlePicture = nullptr;
  const TxrPicture* holeThumbnails[kHoleCount] = {};
  HMODULE module = nullptr;
  RecordTable tables[kRecordTableCount] = {};  // pro drives, pro scores, normal drives, normal scores
};

struct RoundChoices {
  std::int32_t gameMode = kModeNormal;
  std::int32_t practiceKind = 0;
  std::int32_t currentSlot = 0;
  std::int32_t holeSkip[kHoleCount] = {};  // 1 = hole not played
  CourseSlot slots[kCourseSlotCount];
};

void ClearSlot(CourseSlot& slot);
void ClearAllSlots(RoundChoices& choices);
// Reads every slot's record tables; entries a short file does not hold stay cleared. When
// the file does not open, the tables are cleared and the file is created. False then.
bool ReadRecords(RoundChoices& choices);
void WriteRecords(const RoundChoices& choices);

// Puts `value` into a record table in its order: drive tables longest first (a value
// equal to one already there goes below it), score tables lowest first with empty entries
// last. Entries below move down and the last is dropped; nothing changes when the value
// does not make the table.
void InsertRecord(RecordTable& table, bool drives, std::int32_t value, std::int32_t character, const WCHAR* name);

}  // namespace teevale2
