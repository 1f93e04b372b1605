// The golf program's lasting records, as they lie in its three files: raw little-endian
// images read and written whole. Their sizes and offsets are part of the file formats, so
// each record is checked against them here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "handheld/types.h"

namespace teevale2 {

inline constexpr int kSeatCount = 4;
inline constexpr int kCharacterCount = 3;
inline constexpr int kProfileCount = 8;
inline constexpr int kSavedRoundCount = 5;
inline constexpr int kHoleCount = 18;
inline constexpr int kCourseSlotCount = 24;
inline constexpr int kRecordTableCount = 4;  // pro drives, pro scores, normal drives, normal scores
inline constexpr int kRecordEntries = 5;
inline constexpr int kProfileCourses = 97;   // per-course values a profile keeps
inline constexpr int kScoreCategories = 8;
inline constexpr int kSeatNameRoom = 16;
inline constexpr int kLongNameRoom = 32;
inline constexpr int kClubGroups = 4;
// Clubs in each group: wood, iron, wedge, putter.
inline constexpr int kClubsInGroup[kClubGroups] = {2, 8, 3, 1};

enum GameMode : int { kModeNormal = 0, kModePractice = 1, kModePro = 2 };
enum RecordTableKind : int { kProDrives = 0, kProScores = 1, kNormalDrives = 2, kNormalScores = 3 };

// One seat of the round; kept byte for byte inside each saved round.
struct RoundPlayer {
  std::int32_t active;
  std::int32_t playing;
  std::int32_t cpu;
  std::int32_t character;
  std::int32_t profile;
  std::int32_t clubGroup;
  std::int32_t club;
  std::int32_t aimIndex;
  std::int32_t lastYards;
  std::int32_t retakes;
  WCHAR name[kSeatNameRoom];
  std::int32_t reserved[8];
  std::int32_t strokes[kHoleCount];
  float ball[9];  // position x, y, z; pitch, yaw, roll; velocity x, y, z
};

// One entry of the player list ("\demo.sav").
struct PlayerProfile {
  std::int32_t used;
  WCHAR name[kLongNameRoom];
  std::int32_t character;
  std::int32_t categoryTotals[kScoreCategories];
  std::int32_t categoryCounts[kScoreCategories];
  std::int32_t bestDrive[kProfileCourses];
  std::int32_t bestScore[kProfileCourses];
};

// One saved game ("\golfdm.sav").
struct SavedRound {
  std::int32_t used;
  std::int32_t courseSlot;
  std::int32_t hole;
  std::int32_t gameMode;
  std::int32_t holeSkip[kHoleCount];
  RoundPlayer players[kSeatCount];
};

// One line of a course record table ("\demo.lst").
struct CourseRecordEntry {
  std::int32_t value;      // yards or strokes; 0 = empty
  std::int32_t character;  // golfer of the player (pro tables)
  WCHAR name[kLongNameRoom];
};

struct RecordTable {
  CourseRecordEntry entries[kRecordEntries];
};

static_assert(sizeof(WCHAR) == 2);
static_assert(sizeof(RoundPlayer) == 212 && offsetof(RoundPlayer, name) == 40 &&
              offsetof(RoundPlayer, strokes) == 104 && offsetof(RoundPlayer, ball) == 176);
static_assert(sizeof(PlayerProfile) == 912 && offsetof(PlayerProfile, character) == 68 &&
              offsetof(PlayerProfile, bestDrive) == 136 && offsetof(PlayerProfile, bestScore) == 524);
static_assert(sizeof(SavedRound) == 936 && offsetof(SavedRound, players) == 88);
static_assert(sizeof(CourseRecordEntry) == 72 && sizeof(RecordTable) == 360);

// Cleared records, as a missing file is created with.
RoundPlayer ClearedSeat(int seat);  // named "player1" to "player4"
PlayerProfile ClearedProfile();
CourseRecordEntry ClearedRecordEntry();

// Copies a name into a fixed room, cut to fit and always terminated.
void CopyName(WCHAR* room, int roomUnits, const WCHAR* name);
// Ends a name read from a file within its room.
void TerminateName(WCHAR* room, int roomUnits);

// Read checks. A record read from a file is made safe to use: names are ended within
// their rooms, and a value that would index a table is either brought into range or the
// whole record is refused.
// A profile whose flag is neither 0 nor 1 is taken as free; a bad character becomes 0.
void SanitizeProfile(PlayerProfile& profile);
// A saved round that could not be resumed safely (a slot, hole, mode, character, profile,
// club or aim point out of range, a ball that is not finite, or no seat left to play) is
// false. `profiles` tells which profiles a pro round may use.
bool SavedRoundIsSound(const SavedRound& round, const PlayerProfile* profiles);
// A negative value empties the entry; a bad character becomes 0.
void SanitizeRecordEntry(CourseRecordEntry& entry);

}  // namespace teevale2
