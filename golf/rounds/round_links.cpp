// Start-up of the game data. The course records are read first (the course select screen
// will hold them), then the player list and the saved games.
#include "golf/rounds/round_links.h"

#include <memory>
#include <string>

#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// The program builds one application and never frees it; tests build several in turn, so
// each build replaces what the one before had.
struct RoundsState {
  std::unique_ptr<RoundChoices> choices;
  std::unique_ptr<GameData> gameData;
  bool madeByScreens = false;  // NewRoundChoices ran for the application being built
};
RoundsState rounds;

void CreateGameData(GolfApp& app) {
  if (!rounds.madeByScreens) {
    ClearAllSlots(NewRoundChoices());
    ReadRecords(*rounds.choices);
  }
  rounds.madeByScreens = false;
  rounds.gameData = std::make_unique<GameData>(*rounds.choices, app.holeIndex, app.ball);
  app.gameData = rounds.gameData.get();
}

// A seat that holds the deleted player (its index and name) no longer has one: its name
// is emptied, so that it must create or load a player again before the round starts,
// rather than playing on under an entry that a new player may take next.
void DeleteProfile(GolfApp& app, int profile) {
  if (app.gameData == nullptr || profile < 0 || profile >= kProfileCount) return;
  GameData& data = *app.gameData;
  const std::u16string name(data.profiles[profile].name);
  data.DeleteProfile(profile);
  for (RoundPlayer& seat : data.seats) {
    if (seat.active && seat.profile == profile && std::u16string(seat.name) == name) seat.name[0] = 0;
  }
}

}  // namespace

void AddRoundLinks(RoundLinks& links) {
  links.createGameData = CreateGameData;
  links.deleteProfile = DeleteProfile;
}

RoundChoices* TheRoundChoices() { return rounds.choices.get(); }

RoundChoices& NewRoundChoices() {
  rounds.gameData.reset();
  rounds.choices = std::make_unique<RoundChoices>();
  rounds.madeByScreens = true;
  return *rounds.choices;
}

}  // namespace teevale2
