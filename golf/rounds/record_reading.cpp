// Records taken from file bytes, whole records only, each checked.
#include "golf/rounds/record_reading.h"

#include <algorithm>
#include <cstring>

namespace teevale2 {

namespace {

// File bytes become arrays of records by position: the capped size gives the number of whole
// records, and each is copied out, checked and stored at its own index. Integer division drops a
// partial record at the end, so 2000 bytes of 912-byte profiles yield two and the other six stay
// cleared. Profiles must be taken before saved rounds, whose checks consult them.
template <typename Record>
int WholeRecords(std::size_t size, std::size_t fullSize) {
  return static_cast<int>(std::min(size, fullSize) / sizeof(Record));
}

template <typename Record>
Record RecordAt(const std::uint8_t* bytes, int n) {
  Record record;
  // Copying avoids reading a record through a byte pointer that may not be aligned for it.
  std::memcpy(&record, bytes + sizeof(Record) * static_cast<std::size_t>(n), sizeof record);
  return record;
}

}  // namespace

SavedRound ClearedRound() {
  SavedRound round;
  std::memset(&round, 0, sizeof round);
  for (int seat = 0; seat < kSeatCount; ++seat) round.players[seat] = ClearedSeat(seat);
  return round;
}

void TakeProfiles(const std::uint8_t* bytes, std::size_t size, PlayerProfile (&profiles)[kProfileCount]) {
  for (PlayerProfile& profile : profiles) profile = ClearedProfile();
  int whole = WholeRecords<PlayerProfile>(size, kProfilesFileSize);
  for (int n = 0; n < whole; ++n) {
    profiles[n] = RecordAt<PlayerProfile>(bytes, n);
    SanitizeProfile(profiles[n]);
  }
}

void TakeSavedRounds(const std::uint8_t* bytes, std::size_t size, const PlayerProfile* profiles,
                     SavedRound (&rounds)[kSavedRoundCount]) {
  for (SavedRound& round : rounds) round = ClearedRound();
  int whole = WholeRecords<SavedRound>(size, kSavedRoundsFileSize);
  for (int n = 0; n < whole; ++n) {
    SavedRound round = RecordAt<SavedRound>(bytes, n);
    // A refused round leaves its slot cleared and later rounds keep their positions, so slot
    // numbers still match the file.
    if (!SavedRoundIsSound(round, profiles)) continue;
    for (RoundPlayer& seat : round.players) TerminateName(seat.name, kSeatNameRoom);
    rounds[n] = round;
  }
}

void TakeRecords(const std::uint8_t* bytes, std::size_t size, RoundChoices& choices) {
  int whole = WholeRecords<CourseRecordEntry>(size, kRecordsFileSize);
  int n = 0;
  for (CourseSlot& slot : choices.slots) {
    for (RecordTable& table : slot.tables) {
      for (CourseRecordEntry& entry : table.entries) {
        // The count runs on across slots, tables and entries; with 4 tables of 5 entries, slot 1
        // starts at record 20.
        entry = n < whole ? RecordAt<CourseRecordEntry>(bytes, n) : ClearedRecordEntry();
        SanitizeRecordEntry(entry);
        ++n;
      }
    }
  }
}

}  // namespace teevale2
