// The player list, the saved games and the records kept after shots and rounds.
#include "golf/rounds/game_data.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "golf/engine/ball.h"
#include "golf/engine/round_inputs.h"
#include "golf/rounds/record_files.h"
#include "golf/rounds/record_reading.h"

namespace teevale2 {

namespace {

// Holds the state of a round in play and keeps it in step with the profiles, saved rounds and
// course records on disk. Seats are the centre: NextPlayer loads a seat's ball and club into the
// live ball and inputs, and StoreTurn puts them back after the turn. Saved rounds refer to
// profiles by number, so profiles are read first and deleting one also drops the rounds that use
// it. The record calls change memory first and then write whole files.
constexpr const char* kSavedRoundsFile = "\\golfdm.sav";
constexpr const char* kProfilesFile = "\\demo.sav";

// The nine floats are position, angles and velocity, in that order; FromMotion must keep the same
// order, as seats are saved in this form.
void ToMotion(const float (&ball)[9], MotionState& motion) {
  motion.position = {ball[0], ball[1], ball[2]};
  motion.angles = {ball[3], ball[4], ball[5]};
  motion.velocity = {ball[6], ball[7], ball[8]};
}

void FromMotion(const MotionState& m, float (&ball)[9]) {
  const float values[9] = {m.position.x, m.position.y, m.position.z, m.angles.x, m.angles.y,
                           m.angles.z, m.velocity.x, m.velocity.y, m.velocity.z};
  std::memcpy(ball, values, sizeof values);
}

}  // namespace

GameData::GameData(RoundChoices& choices, std::int32_t& holeIndex, Ball* ball)
    : choices_(choices), holeIndex_(holeIndex), ball_(ball) {
  ClearRoundPlayers();
  // Must come before ReadSavedRounds, which checks the saved rounds against the profiles.
  ReadProfiles();
  ReadSavedRounds();
}

void GameData::ClearRoundPlayers() {
  for (int seat = 0; seat < kSeatCount; ++seat) seats[seat] = ClearedSeat(seat);
  currentSeat = 0;
  skinsOn = 0;
}

// A saved round that fails the read checks stays empty; the file itself is left as it is.
void GameData::ReadSavedRounds() {
  std::vector<std::uint8_t> bytes;
  bool found = ReadWholeFile(kSavedRoundsFile, kSavedRoundsFileSize, bytes);
  TakeSavedRounds(bytes.data(), bytes.size(), profiles, savedRounds);
  // Only a file that was not found is written anew.
  if (!found) WriteSavedRounds();
}

void GameData::WriteSavedRounds() { WriteRecordFile(kSavedRoundsFile, savedRounds, sizeof savedRounds); }

bool GameData::CanRestore(int n) const {
  // Checked again at each call, since profiles may have changed after the rounds were read.
  return n >= 0 && n < kSavedRoundCount && SavedRoundIsSound(savedRounds[n], profiles);
}

void GameData::RestoreRound(int n) {
  if (!CanRestore(n)) return;
  const SavedRound& round = savedRounds[n];
  choices_.currentSlot = round.courseSlot;
  holeIndex_ = round.hole;
  choices_.gameMode = round.gameMode;
  std::memcpy(choices_.holeSkip, round.holeSkip, sizeof choices_.holeSkip);
  // The current seat is not part of a saved round; NextPlayer chooses it from the restored balls.
  std::memcpy(seats, round.players, sizeof seats);
}

void GameData::StoreRound(int n) {
  if (n < 0 || n >= kSavedRoundCount) return;
  SavedRound& round = savedRounds[n];
  round.used = 1;
  round.courseSlot = choices_.currentSlot;
  round.hole = holeIndex_;
  round.gameMode = choices_.gameMode;
  std::memcpy(round.holeSkip, choices_.holeSkip, sizeof round.holeSkip);
  std::memcpy(round.players, seats, sizeof round.players);
  // Clears the reserved bytes in the saved copy only; the live seats keep theirs.
  for (RoundPlayer& seat : round.players) std::memset(seat.reserved, 0, sizeof seat.reserved);
  WriteSavedRounds();
}

void GameData::ClearProfile(int profile) {
  if (profile >= 0 && profile < kProfileCount) profiles[profile] = ClearedProfile();
}

void GameData::ReadProfiles() {
  std::vector<std::uint8_t> bytes;
  bool found = ReadWholeFile(kProfilesFile, kProfilesFileSize, bytes);
  TakeProfiles(bytes.data(), bytes.size(), profiles);
  if (!found) WriteProfiles();
}

void GameData::WriteProfiles() { WriteRecordFile(kProfilesFile, profiles, sizeof profiles); }

int GameData::CreateProfile(const WCHAR* name, int character) {
  for (int n = 0; n < kProfileCount; ++n) {
    if (profiles[n].used != 0) continue;
    // Wipes what an earlier owner of the place left behind, so a new profile starts without old
    // counts or bests.
    ClearProfile(n);
    profiles[n].used = 1;
    CopyName(profiles[n].name, kLongNameRoom, name);
    profiles[n].character = character >= 0 && character < kCharacterCount ? character : 0;
    WriteProfiles();
    return n;
  }
  // No free place: nothing is changed or written.
  return -1;
}

int GameData::FindProfile(const WCHAR* name) const {
  for (int n = 0; n < kProfileCount; ++n) {
    if (profiles[n].used == 0) continue;
    int i = 0;
    while (i < kLongNameRoom && profiles[n].name[i] != 0 && profiles[n].name[i] == name[i]) ++i;
    // The loop stops at the first difference or at the terminator, so the names match only if both
    // end here: "Al" does not match "Alan". The bound is tested first to keep the index inside the
    // name.
    if (i < kLongNameRoom && profiles[n].name[i] == name[i]) return n;
  }
  return -1;
}

void GameData::DeleteProfile(int n) {
  if (n < 0 || n >= kProfileCount || profiles[n].used == 0) return;
  // Rounds go before the profile does. Otherwise a new profile given the same number would take
  // over the deleted player's seat in them.
  for (SavedRound& round : savedRounds) {
    if (round.used == 0 || round.gameMode != kModePro) continue;
    for (const RoundPlayer& seat : round.players) {
      if (seat.active != 0 && seat.profile == n) round.used = 0;
    }
  }
  WriteSavedRounds();
  ClearProfile(n);
  WriteProfiles();
}

// The seat's name (and, in pro rounds, its profile's golfer) goes into table `table` of
// the current course slot.
void GameData::InsertForSeat(int table, std::int32_t value, bool drives) {
  const RoundPlayer* seat = CurrentSeat();
  int slot = choices_.currentSlot;
  if (seat == nullptr || slot < 0 || slot >= kCourseSlotCount) return;
  std::int32_t character = 0;
  if (choices_.gameMode == kModePro && seat->profile >= 0 && seat->profile < kProfileCount) {
    PlayerProfile& profile = profiles[seat->profile];
    character = profile.character;
    std::int32_t& best = drives ? profile.bestDrive[slot] : profile.bestScore[slot];
    // A best score of 0 means none yet, so the first score always replaces it; a drive needs no
    // such case, as a longer one beats 0.
    if (drives ? value > best : (best == 0 || value < best)) best = value;
  }
  // The table is tried even when the player's own best stands, so one player can hold several
  // entries.
  InsertRecord(choices_.slots[slot].tables[table], drives, value, character, seat->name);
}

void GameData::RecordDrive(int yards) {
  // The shortest drive kept is 210 yards.
  if (yards <= 209) return;
  InsertForSeat(choices_.gameMode == kModePro ? kProDrives : kNormalDrives, yards, true);
  WriteProfiles();
  WriteRecords(choices_);
}

void GameData::RecordScore(int strokes) {
  InsertForSeat(choices_.gameMode == kModePro ? kProScores : kNormalScores, strokes, false);
  WriteProfiles();
  WriteRecords(choices_);
}

// A par on any hole gives 4 and one under gives 3, while a hole in one is 0 whatever the par. The
// result has no upper bound here, so check it before using it as an index.
int GameData::ScoreCategory(int strokes, int par) { return strokes == 1 ? 0 : strokes - par + 4; }

void GameData::PlaceAllOnTee(const MotionState& tee) {
  for (RoundPlayer& seat : seats) {
    if (seat.active == 0) continue;
    seat.playing = 1;
    // Only the position is taken from the tee; the angles and velocity keep MotionState's
    // defaults.
    MotionState start;
    start.position = tee.position;
    FromMotion(start, seat.ball);
    seat.lastYards = 0;
    seat.retakes = 0;
    // Sends the computer back to the hole's first aim point, since RestRules only moves the index
    // forward.
    if (seat.cpu != 0) seat.aimIndex = 0;
  }
}

int GameData::FarthestFromPin(const MotionState& pin) const {
  int farthest = -1;
  // Below any real distance, so a ball lying exactly at the pin's position can still be chosen.
  float best = -100000.0f;
  for (int n = 0; n < kSeatCount; ++n) {
    if (seats[n].active == 0 || seats[n].playing == 0) continue;
    float dx = seats[n].ball[0] - pin.position.x;
    float dz = seats[n].ball[2] - pin.position.z;
    float distance = std::sqrt(dx * dx + dz * dz);
    // On a tie the lower seat number plays first.
    if (distance > best) {
      best = distance;
      farthest = n;
    }
  }
  return farthest;
}

int GameData::NextPlayer(const MotionState& pin) {
  currentSeat = FarthestFromPin(pin);
  // Nobody is left to play. currentSeat stays at -1, so CurrentSeat gives null and the swing panel
  // ignores the pen.
  if (currentSeat == -1) return 1;
  const RoundPlayer& seat = seats[currentSeat];
  gInputs.clubGroup = seat.clubGroup;
  // The group comes from the seat's record and is range-checked before it indexes the inputs.
  if (seat.clubGroup >= 0 && seat.clubGroup < kClubGroups) gInputs.clubIndex[seat.clubGroup] = seat.club;
  if (ball_ != nullptr) ToMotion(seat.ball, ball_->motion);
  return 0;
}

// The counterpart of NextPlayer. It must run before the next seat is loaded, or this seat's ball
// and club are lost.
void GameData::StoreTurn() {
  RoundPlayer* seat = CurrentSeat();
  if (seat == nullptr) return;
  seat->clubGroup = gInputs.clubGroup;
  seat->club = gInputs.CurrentClubIndex();
  if (ball_ != nullptr) FromMotion(ball_->motion, seat->ball);
}

// The pointer leads into the seats array, so changes through it are changes to the live round.
// Null means that no turn is on.
RoundPlayer* GameData::CurrentSeat() {
  return currentSeat >= 0 && currentSeat < kSeatCount ? &seats[currentSeat] : nullptr;
}

}  // namespace teevale2
