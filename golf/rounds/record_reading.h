// Turning the bytes of the three files into records that are safe to use. Every record
// starts cleared; each whole record the bytes hold is then checked and taken (a saved
// round that fails its checks stays empty); bytes past the file's full size are ignored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "golf/rounds/course_records.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

inline constexpr std::size_t kProfilesFileSize = sizeof(PlayerProfile) * kProfileCount;
inline constexpr std::size_t kSavedRoundsFileSize = sizeof(SavedRound) * kSavedRoundCount;
inline constexpr std::size_t kRecordsFileSize = sizeof(RecordTable) * kRecordTableCount * kCourseSlotCount;

void TakeProfiles(const std::uint8_t* bytes, std::size_t size, PlayerProfile (&profiles)[kProfileCount]);
// `profiles` (already taken) tells which players a saved pro round may name.
void TakeSavedRounds(const std::uint8_t* bytes, std::size_t size, const PlayerProfile* profiles,
                     SavedRound (&rounds)[kSavedRoundCount]);
void TakeRecords(const std::uint8_t* bytes, std::size_t size, RoundChoices& choices);

SavedRound ClearedRound();

}  // namespace teevale2
