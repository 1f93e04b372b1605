// Start-up of the game data. The course records are read first (the course select screen
// will hold them), then the player list and the saved games.
#include "golf/rounds/round_links.h"

#include <memory>

#include "golf/rounds/course_records.h"
#include "golf/rounds/game_data.h"

namespace teevale2 {

namespace {

// The program builds one application and never frees it; tests build several in turn, so
// each build replaces what the one before had.
struct RoundsState {
  std::unique_ptr<RoundChoices> choices;
  std::unique_ptr<GameData> gameData;
};
RoundsState rounds;

void CreateGameData(GolfApp& app) {
  rounds.gameData.reset();
  rounds.choices = std::make_unique<RoundChoices>();
  ClearAllSlots(*rounds.choices);
  ReadRecords(*rounds.choices);
  rounds.gameData = std::make_unique<GameData>(*rounds.choices, app.holeIndex, app.ball);
  app.gameData = rounds.gameData.get();
}

void DeleteProfile(GolfApp& app, int profile) {
  if (app.gameData != nullptr) app.gameData->DeleteProfile(profile);
}

}  // namespace

void AddRoundLinks(RoundLinks& links) {
  links.createGameData = CreateGameData;
  links.deleteProfile = DeleteProfile;
}

RoundChoices* TheRoundChoices() { return rounds.choices.get(); }

}  // namespace teevale2
