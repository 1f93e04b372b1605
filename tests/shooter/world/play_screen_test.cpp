// The play screen: its first frame, the order of a tick, the extra life and the end of a
// stage with where play goes next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "shooter/shell/game_window.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/shell/world_links.h"
#include "shooter/world/install_world.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/play_screen.h"
#include "shooter/world/stage_end.h"
#include "core/device.h"
#include "fixture_pictures.h"
#include "support/bundled_resources.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// Empty screens that stand in for the shell's. The tests compare gCurrentScreen with their
// addresses to see where play went.
void TitleScreen() {}
void HallOfFameScreen() {}
void BriefingScreen() {}
void EndingScreen() {}

// Puts the shell's globals into a known state with the play screen current, then undoes that
// afterwards. Tests may overwrite entries of gPlaySteps freely, since the table is copied before
// the constructor body and put back by the destructor.
class PlayTest : public WorldTest {
 protected:
  PlayTest() : savedSteps_(gPlaySteps) {
    device_.emplace(std::vector<FixturePicture>{});
    gMixRate = 0;  // no sound: no engine is ever made
    gGameProgress = {};
    gPlayerShip = PlayerShip{};
    gStageEndCounter = 0;
    gScreenLinks = {TitleScreen, PlayScreen, TitleScreen, HallOfFameScreen, BriefingScreen, EndingScreen};
    SwitchScreen(PlayScreen);
  }
  ~PlayTest() override {
    gPlaySteps = savedSteps_;
    gScreenLinks = {nullptr, nullptr, nullptr};
    SwitchScreen(nullptr);
    gMixRate = 11025;
  }

 private:
  std::array<PlayStep, kPlayStepCount> savedSteps_;
  // Destroyed after the destructor's body has run, so the device is still there while the screen
  // is switched off.
  std::optional<FixturePictures> device_;
};

// One ending: the stage index (from 0) and status play ends with, then the screen and stage index
// expected after the hand-over.
struct EndCase {
  std::int32_t stage;
  std::int32_t status;
  ScreenFunction next;
  std::int32_t nextStage;
};

TEST_F(PlayTest, AnEndedStageHandsOverAfter176TicksToWhereItsMissionLeads) {
  // Clearing index 2, 4 or 6 leads to a briefing and index 7 to the ending, each with the index
  // moved on by one. A lost game keeps its index, here 3.
  const EndCase cases[] = {
      {0, kStageClear, PlayScreen, 1},     {1, kStageClear, PlayScreen, 2},     {2, kStageClear, BriefingScreen, 3},
      {3, kStageClear, PlayScreen, 4},     {4, kStageClear, BriefingScreen, 5}, {5, kStageClear, PlayScreen, 6},
      {6, kStageClear, BriefingScreen, 7}, {7, kStageClear, EndingScreen, 8},   {3, kGameOver, HallOfFameScreen, 3},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " status " << c.status);
    SwitchScreen(PlayScreen);
    // Any count but 0 would do: it lets the check at the end show that the hand-over itself set
    // the counter back.
    gFrameCounter = 500;
    gStageEndCounter = 0;
    gGameProgress.stageIndex = c.stage;
    gPlayView.status = c.status;
    Add("enemy", kGroupEnemies);
    for (int k = 0; k < kStageEndTicks; ++k) UpdateStageEnd();
    EXPECT_EQ(gCurrentScreen, PlayScreen);
    EXPECT_EQ(gPlayView.status, c.status);
    // The calls so far left screen and status alone; this one more makes the hand-over, clears the
    // objects and returns the status to kPlaying.
    UpdateStageEnd();
    EXPECT_EQ(gCurrentScreen, c.next);
    EXPECT_EQ(gGameProgress.stageIndex, c.nextStage);
    EXPECT_EQ(gPlayView.status, kPlaying);
    EXPECT_EQ(gFrameCounter, 0);  // play that stays loads the next stage on its next tick
    EXPECT_EQ(GroupList(kGroupEnemies), nullptr);
  }
}

TEST_F(PlayTest, AClearedStageBacksTheCraftUpThenSendsItIntoTheScreen) {
  gPlayView.status = kStageClear;
  std::vector<std::int32_t> vz;
  for (int k = 0; k <= 83; ++k) {
    // Set afresh before each call, so a 7 read back means the call left the speed alone. Calls
    // count from k = 0: k = 70 still gives 7, k = 71 to 81 give -45, and from k = 82 it is 350.
    gPlayerShip.vz = 7;
    UpdateStageEnd();
    if (k >= 70) vz.push_back(gPlayerShip.vz);
  }
  EXPECT_THAT(vz, ElementsAre(7, -45, -45, -45, -45, -45, -45, -45, -45, -45, -45, -45, 350, 350));
  // The counter is already past the point where a cleared stage writes 350, so an unchanged 7
  // shows that a lost game does not move the craft.
  gPlayView.status = kGameOver;
  gPlayerShip.vz = 7;
  UpdateStageEnd();
  EXPECT_EQ(gPlayerShip.vz, 7);
}

}  // namespace
}  // namespace korvane::testing

namespace korvane {
// Declared in korvane itself, because the same line inside korvane::testing would name a different
// variable.
extern const handheld::ResourceTable kResources;
}  // namespace korvane

namespace korvane::testing {
namespace {

// With sound: the music fades over eleven ticks and the jingle starts at tick 20.
TEST(StageEndSound, TheMusicFadesAndTheJingleOfTheEndingStarts) {
  struct Case {
    std::int32_t status;
    const char* jingle;
  };
  for (const Case& c : {Case{kStageClear, "music start resource 438"}, Case{kGameOver, "music start resource 387"}}) {
    handheld::testing::HeadlessDevice device(handheld::testing::WithResources(kResources));
    gMixRate = 11025;
    PlayModuleResource(250);
    ASSERT_NE(gSoundEngine, nullptr);
    gSoundEngine->Start();
    gPlayView.status = c.status;
    gStageEndCounter = 0;
    std::vector<int> volumes;
    // The first call already lowers the volume to 60, and each further one takes off 6: k = 3
    // gives 42, k = 10 reaches 0 and k = 11 stays there.
    for (int k = 0; k <= 11; ++k) {
      UpdateStageEnd();
      volumes.push_back(gSoundEngine->masterVolume());
    }
    EXPECT_THAT(volumes, ElementsAre(60, 54, 48, 42, 36, 30, 24, 18, 12, 6, 0, 0));
    // Brings the calls to twenty, k = 0 to 19, with no jingle yet; the next call, k = 20, must log
    // it exactly once.
    for (int k = 12; k < 20; ++k) UpdateStageEnd();
    const auto lines = [] { return handheld::Device::Get().log().Details("sound"); };
    const std::vector<std::string> before = lines();
    EXPECT_EQ(std::count(before.begin(), before.end(), c.jingle), 0);
    UpdateStageEnd();
    const std::vector<std::string> after = lines();
    EXPECT_EQ(std::count(after.begin(), after.end(), c.jingle), 1);
    // Done while this turn's device still exists; the next turn makes a new one.
    StopMusic();
    gPlayView = {};
    gStageEndCounter = 0;
  }
}

TEST_F(PlayTest, NothingEndsWhilePlayingOrWhileTheBossDies) {
  for (std::int32_t status : {kPlaying, kBossDying, kCraftFlyingIn}) {
    gPlayView.status = status;
    // Well beyond the 176 ticks an ended stage takes, so a counter that ran in these states would
    // show.
    for (int k = 0; k < 300; ++k) UpdateStageEnd();
    EXPECT_EQ(gStageEndCounter, 0);
    EXPECT_EQ(gCurrentScreen, PlayScreen);
  }
}

TEST_F(PlayTest, AScorePassingTwoMarksGivesOneLifeATickAndNoneWithoutLives) {
  gGameProgress.extraLifeStep = 40000;
  gGameProgress.nextExtraLife = 40000;
  gGameProgress.score = 85000;
  gPlayerShip.lives = 2;
  // 85000 is past both 40000 and 80000, but a call grants one life and moves the mark one step.
  // The third call finds the mark at 120000 and gives nothing.
  GrantExtraLife();
  EXPECT_EQ(gPlayerShip.lives, 3);
  EXPECT_EQ(gGameProgress.nextExtraLife, 80000);
  GrantExtraLife();
  EXPECT_EQ(gPlayerShip.lives, 4);
  GrantExtraLife();
  EXPECT_EQ(gPlayerShip.lives, 4);
  // Past the mark of 120000, yet with no lives left neither the lives nor the mark may change.
  gGameProgress.score = 200000;
  gPlayerShip.lives = 0;
  GrantExtraLife();
  EXPECT_EQ(gPlayerShip.lives, 0);
  EXPECT_EQ(gGameProgress.nextExtraLife, 120000);
}

// An object that removes itself when it thinks.
class ShortLived : public Probe {
 public:
  using Probe::Probe;
  void Think() override {
    Probe::Think();
    // Sent after the think is logged. The object is still drawn in this tick and deleted only
    // after that, which the expected log below relies on.
    OnMessage(kMsgRemove, 0, 0);
  }
};

// The play steps are plain function pointers and cannot capture the fixture's log, so they reach
// it through this pointer. It must be set before PlayScreen runs.
std::vector<std::string>* tickLog = nullptr;

// A stand-in stage script: on frame 0, one object that lives a single tick.
void SpawnOnFrameZero() {
  if (gFrameCounter == 0) AddToGroup(new ShortLived(tickLog, "spawned", kGroupEnemies));
  tickLog->push_back("script");
}

TEST_F(PlayTest, ATickRunsItsPassesInOrderAndReleasesAfterDrawing) {
  tickLog = &log;
  gPlaySteps[0] = SpawnOnFrameZero;
  // Logs the frame counter, then still runs the stage-end step. It reads 1 on the first tick, so
  // the counter has gone up before this step.
  gPlaySteps[10] = [] {
    tickLog->push_back("end test at " + std::to_string(gFrameCounter));
    UpdateStageEnd();
  };
  gGameProgress.stageIndex = 4;
  PlayScreen();
  EXPECT_THAT(log, ElementsAre("script", "spawned move", "spawned think", "spawned 1004", "spawned draw",
                               "spawned deleted", "end test at 1"));
  // Frame 0 loaded the stage's view.
  EXPECT_EQ((std::array{gPlayView.panX, gPlayView.panY, gPlayView.vanishX, gPlayView.vanishY}),
            (std::array{100, 60, 120, 155}));
  PlayScreen();
  EXPECT_EQ(gFrameCounter, 2);
  // The log belongs to the fixture and goes with it, so the pointer must not outlive the test.
  tickLog = nullptr;
}

TEST_F(PlayTest, TheFirstStageStartsANewGameWithTheScoreReset) {
  gGameProgress.score = 12345;
  gGameProgress.stageIndex = 0;
  PlayScreen();
  EXPECT_EQ(gGameProgress.score, 0);
  EXPECT_EQ(gPlayView.panX, 200);
  gGameProgress.score = 777;
  // Back to frame 0, where a stage is loaded; without it the next call would be a later tick of
  // the first stage.
  SwitchScreen(PlayScreen);
  gGameProgress.stageIndex = 1;
  PlayScreen();
  EXPECT_EQ(gGameProgress.score, 777);  // carried into the next stage
}

TEST_F(PlayTest, PlayPastTheLastStageGoesBackToTheTitle) {
  // One past the last index, 7, and the value that clearing the last stage leaves behind.
  gGameProgress.stageIndex = 8;
  PlayScreen();
  EXPECT_EQ(gCurrentScreen, TitleScreen);
}

TEST_F(PlayTest, TheWorldPlugsIntoTheShellAndGivingUpDeletesEveryObject) {
  // The fixture has already linked the play screen, so the link is emptied first to show that
  // InstallWorld sets it.
  gScreenLinks.play = nullptr;
  InstallWorld();
  EXPECT_EQ(gScreenLinks.play, PlayScreen);
  gPlayerShip.z = 650;
  EXPECT_EQ(gWorldLinks.playerCraftDepth(), 650);
  Add("enemy", kGroupEnemies);
  Add("shot", kGroupEnemyFire);
  QuitToTitle();
  EXPECT_THAT(Only("deleted"), ElementsAre("enemy", "shot"));
  EXPECT_EQ(gCurrentScreen, TitleScreen);
  gWorldLinks = {};
}

}  // namespace
}  // namespace korvane::testing
