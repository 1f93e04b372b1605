// GameData: the round in play (four seats and whose turn it is), the player list and the
// saved games, with the two files it keeps ("\demo.sav", "\golfdm.sav"), the record
// updates after a shot and a round, and the turn order between shots.
#pragma once

#include <cstdint>

#include "golf/engine/math3d.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/game_records.h"

namespace teevale2 {

class Ball;

class GameData {
 public:
  // Reads the player list, then the saved games. `choices` holds the course slots (their
  // records already read), the mode and the skipped holes; `holeIndex` is the hole in
  // play; `ball` the one ball, whose state each seat keeps between turns.
  GameData(RoundChoices& choices, std::int32_t& holeIndex, Ball* ball);

  void ClearRoundPlayers();
  void ReadSavedRounds();
  void WriteSavedRounds();
  // A saved slot is loadable only when it is used and passed the checks made on reading.
  bool CanRestore(int n) const;
  void RestoreRound(int n);
  void StoreRound(int n);
  void ClearProfile(int profile);
  void ReadProfiles();
  void WriteProfiles();
  int CreateProfile(const WCHAR* name, int character);
  int FindProfile(const WCHAR* name) const;
  void DeleteProfile(int n);
  void RecordDrive(int yards);
  void RecordScore(int strokes);
  // The score category of a holed-out result: 0 for a hole in one, else strokes - par + 4
  // (only 0 to 7 are counted).
  static int ScoreCategory(int strokes, int par);

  void PlaceAllOnTee(const MotionState& tee);
  int FarthestFromPin(const MotionState& pin) const;
  // Returns 1 when nobody is left to play the hole, else 0 with the seat's club and ball
  // put in play.
  int NextPlayer(const MotionState& pin);
  void StoreTurn();
  // The seat whose turn it is, or null between turns.
  RoundPlayer* CurrentSeat();

  std::int32_t currentSeat = 0;
  std::int32_t seatCount = kSeatCount;
  std::int32_t characterCount = kCharacterCount;
  RoundPlayer seats[kSeatCount];
  std::int32_t skinsOn = 0;
  PlayerProfile profiles[kProfileCount];
  std::int32_t proRecordProfile = 0;
  std::int32_t proRecordFromRound = 0;
  std::int32_t savedRoundCount = kSavedRoundCount;
  SavedRound savedRounds[kSavedRoundCount];

 private:
  void InsertForSeat(int table, std::int32_t value, bool drives);

  RoundChoices& choices_;
  std::int32_t& holeIndex_;
  Ball* ball_;
};

}  // namespace teevale2
