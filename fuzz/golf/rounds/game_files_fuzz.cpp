// Teevale2's three files ("\demo.sav", "\golfdm.sav", "\demo.lst"): whatever they hold,
// the records taken from them have bounded names and in-range values, and every saved
// round left in use can be resumed safely. The first input byte picks the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "golf/rounds/record_reading.h"

namespace {

using namespace teevale2;

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckProfiles(const PlayerProfile (&profiles)[kProfileCount]) {
  for (const PlayerProfile& p : profiles) {
    Check(p.used == 0 || p.used == 1);
    Check(p.character >= 0 && p.character < kCharacterCount);
    Check(p.name[kLongNameRoom - 1] == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t* bytes = data + 1;
  std::size_t length = size - 1;
  PlayerProfile profiles[kProfileCount];
  switch (data[0] % 3) {
    case 0:
      TakeProfiles(bytes, length, profiles);
      CheckProfiles(profiles);
      break;
    case 1: {
      // The first profile-sized part gives the player list the rounds are checked against.
      std::size_t split = length < sizeof(PlayerProfile) ? length : sizeof(PlayerProfile);
      TakeProfiles(bytes, split, profiles);
      SavedRound rounds[kSavedRoundCount];
      TakeSavedRounds(bytes + split, length - split, profiles, rounds);
      for (const SavedRound& round : rounds) {
        Check(round.used == 0 || SavedRoundIsSound(round, profiles));
        for (const RoundPlayer& seat : round.players) Check(seat.name[kSeatNameRoom - 1] == 0);
      }
      break;
    }
    default: {
      auto choices = std::make_unique<RoundChoices>();
      TakeRecords(bytes, length, *choices);
      for (const CourseSlot& slot : choices->slots) {
        for (const RecordTable& table : slot.tables) {
          for (const CourseRecordEntry& entry : table.entries) {
            Check(entry.value >= 0 && entry.character >= 0 && entry.character < kCharacterCount);
            Check(entry.name[kLongNameRoom - 1] == 0);
          }
        }
      }
    }
  }
  return 0;
}
