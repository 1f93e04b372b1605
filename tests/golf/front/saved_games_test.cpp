// The load and save screens: a round saved into a slot and resumed from it (through the
// file too), which rows each screen takes, and slots that are empty, damaged or freed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"
#include "golf/front/load_game_screen.h"
#include "golf/front/save_game_screen.h"
#include "record_screens_fixture.h"

namespace teevale2::testing {
namespace {

// Row i of the list, and the two buttons.
constexpr int kRowX = 100;
int RowY(int slot) { return 76 + 20 * slot + 8; }
constexpr int kCancelX = 60, kActionX = 176, kButtonY = 275;

class SavedGamesTest : public RecordScreensTest {
 protected:
  // A round of three seats on hole 5 (index 4), the balls on the fairway.
  void PlayRound() {
    SetUpRound(3, 4);
    for (int seat = 0; seat < 3; ++seat) {
      float* ball = data().seats[seat].ball;
      ball[0] = 100.0f * seat;
      ball[2] = 400.0f + 50.0f * seat;
    }
    data().seats[1].strokes[4] = 2;
    data().seats[2].cpu = 1;
    choices().holeSkip[7] = 1;
    Show(kRoundScreen);
  }
  // Saves the round in play into `slot` from the round's menu.
  void SaveInto(int slot) {
    Show(kSaveGameScreen);
    Tap(kRowX, RowY(slot));
    Tap(kActionX, kButtonY);
    Tick();
  }
  LoadGameScreen& Load() { return *static_cast<LoadGameScreen*>(app().loadGameScreen); }
  std::vector<char> File() const {
    std::ifstream in(folder_.path() / "golfdm.sav", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(SavedGamesTest, ASavedRoundIsResumedWhereItWasLeftAlsoAfterARestart) {
  PlayRound();
  const RoundPlayer before[3] = {data().seats[0], data().seats[1], data().seats[2]};
  SaveInto(2);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(data().savedRounds[2].used, 1);
  Shot("save-game");

  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    if (restart) Start();
    // Another game in between: everything the load brings back is changed.
    data().ClearRoundPlayers();
    app().holeIndex = 0;
    for (std::int32_t& skip : choices().holeSkip) skip = 1;
    choices().gameMode = kModePro;
    Show(kTitleScreen);
    Show(kLoadGameScreen);
    Tap(kRowX, RowY(2));
    Tick();
    Shot("load-game");
    Tap(kActionX, kButtonY);

    EXPECT_EQ(app().currentId, kRoundScreen);
    EXPECT_EQ(app().holeIndex, 4);
    EXPECT_EQ(choices().gameMode, kModeNormal);
    EXPECT_EQ(choices().holeSkip[7], 1);
    EXPECT_EQ(choices().holeSkip[6], 0);
    for (int seat = 0; seat < 3; ++seat) {
      EXPECT_EQ(std::memcmp(&data().seats[seat], &before[seat], sizeof(RoundPlayer)), 0) << seat;
    }
    // The seat farthest from the pin plays; a retake goes back to where its ball lies.
    EXPECT_EQ(data().currentSeat, data().FarthestFromPin(app().scene->pin));
    const RoundPlayer& seat = data().seats[data().currentSeat];
    EXPECT_EQ(app().ball->motion.position.x, seat.ball[0]);
    EXPECT_EQ(app().ball->shotStart.position.z, app().ball->motion.position.z);
    EXPECT_EQ(app().strokesBeforeShot, seat.strokes[4]);
    EXPECT_EQ(gInputs.course.par, choices().slots[0].par);
  }
  EXPECT_EQ(turnsStarted, 2);
}

TEST_F(SavedGamesTest, TheLoadScreenTakesOnlyRowsThatHoldAGame) {
  PlayRound();
  SaveInto(1);
  Show(kLoadGameScreen);
  Tap(kRowX, RowY(3));  // "Empty"
  EXPECT_EQ(Load().selectedSlot, -1);
  Tap(kActionX, kButtonY);  // nothing chosen: stays
  EXPECT_EQ(app().currentId, kLoadGameScreen);
  EXPECT_EQ(turnsStarted, 0);
  // The row's edges: 11 < x <= 220, strictly between the row's lines.
  Tap(11, RowY(1));
  EXPECT_EQ(Load().selectedSlot, -1);
  Tap(220, 96);
  EXPECT_EQ(Load().selectedSlot, 1);
  // Cancel goes back to where the screen was opened from, the choice kept.
  Tap(kCancelX, kButtonY);
  EXPECT_EQ(app().currentId, kRoundScreen);
  Show(kLoadGameScreen);
  EXPECT_EQ(Load().selectedSlot, 1);
}

TEST_F(SavedGamesTest, SavingWithoutAChoiceGoesBackAndSavingOverAGameReplacesIt) {
  PlayRound();
  const std::vector<char> empty = File();
  Show(kSaveGameScreen);
  Tap(kRowX, 300);
  Tap(kActionX, kButtonY);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(File(), empty);
  // The save screen's choice is its own, and kept: saving again needs no tap on a row.
  SaveInto(0);
  app().holeIndex = 9;
  Show(kSaveGameScreen);
  Tap(kActionX, kButtonY);
  EXPECT_EQ(data().savedRounds[0].hole, 9);
  EXPECT_EQ(File().size(), 4680u);
}

TEST_F(SavedGamesTest, AGameFreedWithItsPlayerCannotBeLoaded) {
  PlayRound();
  choices().gameMode = kModePro;
  int profile = data().CreateProfile(u"Ada", 1);
  for (RoundPlayer& seat : data().seats) seat.profile = profile, seat.cpu = 0;
  SaveInto(3);
  Show(kLoadGameScreen);
  Tap(kRowX, RowY(3));
  EXPECT_EQ(Load().selectedSlot, 3);
  Show(kTitleScreen);
  data().DeleteProfile(profile);
  Show(kLoadGameScreen);
  EXPECT_EQ(Load().selectedSlot, -1);
  Tap(kRowX, RowY(3));
  Tap(kActionX, kButtonY);
  EXPECT_EQ(app().currentId, kLoadGameScreen);
  // Even with the choice still standing (freed while the screen is up), load checks again.
  Load().selectedSlot = 3;
  Tap(kActionX, kButtonY);
  EXPECT_EQ(app().currentId, kLoadGameScreen);
  EXPECT_EQ(turnsStarted, 0);
}

TEST_F(SavedGamesTest, DamagedSavedGamesReadAtStartUpCountAsEmpty) {
  PlayRound();
  SaveInto(0);
  std::vector<char> file = File();
  SavedRound good;
  std::memcpy(&good, file.data(), sizeof good);
  auto put = [&](int slot, SavedRound round) { std::memcpy(file.data() + 936 * slot, &round, sizeof round); };
  SavedRound badHole = good;
  badHole.hole = 40;
  put(1, badHole);
  SavedRound badBall = good;
  badBall.players[0].ball[0] = std::numeric_limits<float>::quiet_NaN();
  put(2, badBall);
  SavedRound nobody = good;
  for (RoundPlayer& seat : nobody.players) seat.playing = 0;
  put(3, nobody);
  put(4, good);
  file.resize(936 * 4 + 500);  // the last one cut short
  Put("golfdm.sav", file.data(), file.size());
  Start();

  Show(kLoadGameScreen);
  Shot("load-game-damaged");
  for (int slot = 1; slot < 5; ++slot) {
    Tap(kRowX, RowY(slot));
    EXPECT_EQ(Load().selectedSlot, -1) << slot;
  }
  Tap(kRowX, RowY(0));
  Tap(kActionX, kButtonY);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(app().holeIndex, 4);
}

TEST_F(SavedGamesTest, WithoutTheRoundScreenLoadSaysSoAndChangesNothing) {
  PlayRound();
  SaveInto(0);
  data().ClearRoundPlayers();
  Load().startTurn = nullptr;
  Show(kLoadGameScreen);
  Tap(kRowX, RowY(0));
  Tap(kActionX, kButtonY);
  EXPECT_EQ(app().currentId, kLoadGameScreen);
  EXPECT_EQ(app().message.shown, 1);
  EXPECT_EQ(std::u16string(app().message.text), u"It is not available");
  EXPECT_EQ(data().seats[0].active, 0);
}

}  // namespace
}  // namespace teevale2::testing
