// Cleared records, bounded names and the checks made on records read from files.
#include "golf/rounds/game_records.h"

#include <cmath>
#include <cstring>

namespace teevale2 {

namespace {

// Cleared records are zero-filled and then given a placeholder name, while records read from files
// are either mended in place or refused whole. Player profiles and course record entries are
// mended field by field, falling back to a cleared record when the used flag or value is bad. A
// saved round only gets a yes or no and is left unchanged. Its seats are judged against the player
// list, so that list must be sanitized before the rounds are checked.
void Ascii(WCHAR* room, int roomUnits, const char* text) {
  int i = 0;
  for (; i < roomUnits - 1 && text[i] != '\0'; ++i) room[i] = static_cast<WCHAR>(text[i]);
  room[i] = 0;
}

// More strokes than anyone plays on a hole: the round's sums and shown counts stay in range.
constexpr std::int32_t kMostStrokesOnAHole = 99999;

bool InRange(std::int32_t value, int low, int high) { return value >= low && value <= high; }
bool IsFlag(std::int32_t value) { return value == 0 || value == 1; }

bool SeatIsSound(const RoundPlayer& seat, std::int32_t mode, const PlayerProfile* profiles) {
  if (!IsFlag(seat.active) || !IsFlag(seat.playing) || !IsFlag(seat.cpu)) return false;
  if (!InRange(seat.character, 0, kCharacterCount - 1)) return false;
  if (!InRange(seat.profile, 0, kProfileCount - 1)) return false;
  // The range check above keeps this lookup inside the list. An inactive seat, or a round in
  // another mode, may still point at a free profile.
  if (mode == kModePro && seat.active == 1 && profiles[seat.profile].used != 1) return false;
  if (!InRange(seat.clubGroup, 0, kClubGroups - 1)) return false;
  // The group has to pass first because it indexes the table: group 3 allows only club 0, group 1
  // allows clubs 0 to 7.
  if (!InRange(seat.club, 0, kClubsInGroup[seat.clubGroup] - 1)) return false;
  if (seat.aimIndex < 0 || seat.retakes < 0 || seat.lastYards < 0) return false;
  for (std::int32_t strokes : seat.strokes) {
    if (strokes < 0 || strokes > kMostStrokesOnAHole) return false;
  }
  for (float value : seat.ball) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

void CopyName(WCHAR* room, int roomUnits, const WCHAR* name) {
  int i = 0;
  // A null name copies nothing, and the next loop then zeroes the entire room, which also clears
  // leftovers behind a shorter name.
  for (; name != nullptr && i < roomUnits - 1 && name[i] != 0; ++i) room[i] = name[i];
  for (int j = i; j < roomUnits; ++j) room[j] = 0;
}

void TerminateName(WCHAR* room, int roomUnits) { room[roomUnits - 1] = 0; }

RoundPlayer ClearedSeat(int seat) {
  RoundPlayer player;
  std::memset(&player, 0, sizeof player);
  char name[] = "player1";
  // Index 6 is the digit, so seat 0 gives "player1" and seat 3 gives "player4".
  name[6] = static_cast<char>('1' + seat);
  Ascii(player.name, kSeatNameRoom, name);
  return player;
}

PlayerProfile ClearedProfile() {
  PlayerProfile profile;
  std::memset(&profile, 0, sizeof profile);
  Ascii(profile.name, kLongNameRoom, "-NONE-");
  return profile;
}

CourseRecordEntry ClearedRecordEntry() {
  CourseRecordEntry entry;
  std::memset(&entry, 0, sizeof entry);
  Ascii(entry.name, kLongNameRoom, "NONE");
  return entry;
}

void SanitizeProfile(PlayerProfile& profile) {
  if (!IsFlag(profile.used)) {
    profile = ClearedProfile();
    return;
  }
  TerminateName(profile.name, kLongNameRoom);
  if (!InRange(profile.character, 0, kCharacterCount - 1)) profile.character = 0;
}

bool SavedRoundIsSound(const SavedRound& round, const PlayerProfile* profiles) {
  if (round.used != 1) return false;
  if (!InRange(round.courseSlot, 0, kCourseSlotCount - 1) || !InRange(round.hole, 0, kHoleCount - 1) ||
      !InRange(round.gameMode, kModeNormal, kModePro)) {
    return false;
  }
  for (std::int32_t skip : round.holeSkip) {
    if (!IsFlag(skip)) return false;
  }
  bool someonePlays = false;
  for (const RoundPlayer& seat : round.players) {
    // One bad seat refuses the whole round, even when that seat is inactive.
    if (!SeatIsSound(seat, round.gameMode, profiles)) return false;
    someonePlays = someonePlays || (seat.active == 1 && seat.playing == 1);
  }
  return someonePlays;
}

void SanitizeRecordEntry(CourseRecordEntry& entry) {
  if (entry.value < 0) {
    entry = ClearedRecordEntry();
    return;
  }
  TerminateName(entry.name, kLongNameRoom);
  if (!InRange(entry.character, 0, kCharacterCount - 1)) entry.character = 0;
}

}  // namespace teevale2
