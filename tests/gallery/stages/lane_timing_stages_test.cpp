// Stages 91 and 92, lane timing: the nest on exactly one step, the buttons' boxes and the
// remembered pressed button, the runners' frames, burst and exit, the mixed spawn and
// what never scores there, and both stages played to a pass and to a fail.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/lane_timing_stage.h"
#include "gallery/stages/mixed_lane_timing_stage.h"
#include "gallery/stages/world_ten_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace sheet = world_ten_sheet;
namespace lanes = LaneTimingStage;
namespace mixed = MixedLaneTimingStage;

// Checks that a press scores when a runner of the lane's own kind stands on its nest, and at no
// other step. Stages 91 and 92 each have their own runner table and remembered button, but count
// hits, shots and lives in the same g. A test calls Play first, since the fixture starts no stage
// by itself. Then it either places runners and steps them by hand, or lets the idle scheduler run
// the play and taps by what the table shows.
class LaneTimingTest : public GalleryTest {
 protected:
  void Play(int code) {
    StartAndPlay(code);
    TakeSounds();
  }
  // Buttons are numbered from 1 and the table of their columns from 0; 14 px in is the middle of a
  // 29 px button.
  void PressButton(int k) { Tap(sheet::kButtonX[static_cast<std::size_t>(k - 1)] + 14, 245); }
  // Taps the lane of every runner of the lane's own kind standing on its nest.
  void TapWhatIsOnItsNest(RunnerTable& runners) {
    for (const Runner& r : runners) {
      // A running runner's state is its kind, so comparing it with the lane leaves out foreign
      // runners. The stage is checked again for each runner because a press may have ended it.
      if (g.stageOver == 0 && r.state == r.lane && OnNest(r, r.lane)) PressButton(r.lane);
    }
  }
};

TEST_F(LaneTimingTest, ARunnerStandsOnItsNestForExactlyTheEighthStep) {
  Play(91);
  for (int kind = 1; kind <= 4; ++kind) {
    // Seven and nine steps bracket the one that counts, so a nest that is one step too wide on
    // either side fails here.
    for (int steps : {7, 8, 9}) {
      // Clears the runner of the round before, which could otherwise still be in the lanes.
      lanes::Reset();
      Runner& r = lanes::runners[3];
      PlaceRunner(r, kind, kind);
      for (int i = 0; i < steps; ++i) lanes::Step();
      const int hits = g.hits;
      const int shots = g.shots;
      PressButton(kind);
      // A press counts as a shot even when nothing stands on the nest.
      EXPECT_EQ(g.shots, shots + 1);
      EXPECT_EQ(g.hits - hits, steps == 8 ? 1 : 0) << "kind " << kind << " after " << steps << " steps";
    }
  }
  // One hit for each of the four kinds at 70 points; the eight mistimed presses cost nothing and
  // are no misses.
  EXPECT_EQ(g.score, 4 * 70);
  EXPECT_EQ(g.misses, 0);
}

TEST_F(LaneTimingTest, TheButtonBoxesAndTheRememberedPressedButton) {
  Play(91);
  struct Case {
    int dx, y, button;
  };
  const int x2 = sheet::kButtonX[1];
  // The box reaches from 3 px left of the button to 32 px right of its left edge, and from row 228
  // to 263. Each edge is tried with the last pixel inside and the first outside.
  const std::vector<Case> cases{{-3, 245, 2}, {-4, 245, 0}, {32, 245, 2}, {33, 245, 0},
                                {14, 228, 2}, {14, 227, 0}, {14, 263, 2}, {14, 264, 0}};
  for (const Case& c : cases) {
    // Button 2 is remembered as 1, so a 3 that is still there afterwards proves the tap hit no
    // button.
    lanes::lastPressed = 3;
    Tap(x2 + c.dx, c.y);
    EXPECT_EQ(lanes::lastPressed, c.button == 0 ? 3 : c.button - 1) << c.dx << "," << c.y;
  }
  PressButton(3);
  EXPECT_TRUE(ShowsScene(sheet::kPressedButton, sheet::kButtonX[2], sheet::kButtonY));
  PressButton(1);
  // Pressing another button puts the background back where the last pressed one was drawn.
  EXPECT_TRUE(ShowsBackground(sheet::kButtonX[2], sheet::kButtonY, 29, 29));
  // The eight taps and two presses each give the shot sound, also those beside the buttons.
  EXPECT_TRUE(TakeSounds() == std::vector<int>(cases.size() + 2, SoundId::Shot));
  // The pressed button outlives the play; stage 92 keeps its own.
  Play(91);
  EXPECT_EQ(lanes::lastPressed, 0);
  EXPECT_EQ(mixed::lastPressed, 0);
  Play(92);
  PressButton(4);
  EXPECT_EQ(mixed::lastPressed, 3);
  EXPECT_EQ(lanes::lastPressed, 0);
}

TEST_F(LaneTimingTest, FramesRunZeroOneTwoOneTwoAndARunnerLeavesOnTheEleventhStep) {
  Play(91);
  Runner& r = lanes::runners[0];
  PlaceRunner(r, 1, 1);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    // Works out the picture from the draw counter before DrawRunner moves it on: 0 gives 0, 1
    // gives 1, 2 gives 2 and 3 gives 1 again.
    frames.push_back(r.frames == 0 ? 0 : 1 + (r.frames - 1) % 2);
    DrawRunner(r);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 2}));
  for (int i = 0; i < 10; ++i) lanes::Step();
  EXPECT_EQ(r.state, 1);
  lanes::Step();
  EXPECT_EQ(r.state, 0);
}

TEST_F(LaneTimingTest, AStruckRunnerBurstsInFiveFramesAndIsErased) {
  Play(91);
  Runner& r = lanes::runners[0];
  PlaceRunner(r, 3, 3);
  // Eight steps bring the runner onto its nest, where the press can strike it.
  for (int i = 0; i < 8; ++i) lanes::Step();
  PressButton(3);
  EXPECT_EQ(r.state, kRunnerBursting);
  int drawn = 0;
  while (r.state == kRunnerBursting) {
    lanes::Step();
    ++drawn;
  }
  EXPECT_EQ(drawn, 5);
  // The burst is over after its fifth step; it takes one more to free the slot and restore the
  // background.
  lanes::Step();
  EXPECT_EQ(r.state, 0);
  EXPECT_TRUE(ShowsBackground(r.x, r.y, r.width, r.height));
}

TEST_F(LaneTimingTest, AMixedSpawnFillsTheUpperLanesFirstWithOneLaneOfItsOwnKind) {
  Play(92);
  for (int round = 0; round < 20; ++round) {
    // Empties the table so that the spawn fills slots 0 to 3 and each slot can be matched with its
    // lane. The twenty rounds are there because the kinds vary.
    mixed::Reset();
    mixed::Spawn();
    bool own = false;
    for (int lane = 1; lane <= 4; ++lane) {
      const Runner& r = mixed::runners[static_cast<std::size_t>(lane - 1)];
      EXPECT_EQ(r.lane, lane);
      own = own || r.state == lane;
    }
    EXPECT_TRUE(own);
  }
  mixed::Reset();
  // Leaves just the last two slots free, so the spawn runs out of room after lanes 1 and 2.
  for (int i = 0; i < kRunnerSlots - 2; ++i) mixed::runners[static_cast<std::size_t>(i)].state = 1;
  mixed::Spawn();
  EXPECT_EQ(mixed::runners[18].lane, 1);
  EXPECT_EQ(mixed::runners[19].lane, 2);
}

TEST_F(LaneTimingTest, AForeignRunnerOnANestNeverScores) {
  Play(92);
  mixed::Reset();
  Runner& foreign = mixed::runners[0];
  PlaceRunner(foreign, 2, 1);  // a kind-2 runner in lane 1
  Runner& strayed = mixed::runners[1];
  PlaceRunner(strayed, 3, 4);  // a kind-3 runner in lane 4
  for (int i = 0; i < 8; ++i) mixed::Step();
  // Both strays are on a nest at this step, yet no button scores for them.
  for (int k = 1; k <= 4; ++k) PressButton(k);
  EXPECT_EQ(g.hits, 0);
  EXPECT_EQ(g.shots, 4);
  // The counterpart: a runner of lane 4's own kind, pressed at the same step, does score.
  Runner& own = mixed::runners[2];
  PlaceRunner(own, 4, 4);
  for (int i = 0; i < 8; ++i) mixed::Step();
  PressButton(4);
  EXPECT_EQ(g.hits, 1);
}

TEST_F(LaneTimingTest, TappingEachRunnerOnItsNestPassesBothStages) {
  for (int code : {91, 92}) {
    Play(code);
    RunnerTable& runners = code == 91 ? lanes::runners : mixed::runners;
    for (int ms = 0; ms < 45000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      TapWhatIsOnItsNest(runners);
    }
    EXPECT_GE(g.hits, g.requirement) << code;
    // Equal counts show that no press was wasted, as each was made with a runner on its nest.
    EXPECT_EQ(g.shots, g.hits) << code;
    EXPECT_EQ(g.stagePassed, 1) << code;
    EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245)) << code;
  }
}

TEST_F(LaneTimingTest, TappingAStepLateFailsBothStages) {
  for (int code : {91, 92}) {
    Play(code);
    // Lives are compared with their number at the start of each play, because this loop loses one
    // per stage.
    const int lives = g.lives;
    RunnerTable& runners = code == 91 ? lanes::runners : mixed::runners;
    for (int ms = 0; ms < 45000 && g.stageOver == 0; ms += 10) {
      Wait(10);
      RunIdleTick();
      for (const Runner& r : runners) {
        // Waits for the position just past the nest, so each press comes too late for the runner
        // it is meant for.
        if (g.stageOver == 0 && r.state >= 1 && r.state == r.lane && r.x == sheet::kKinds[static_cast<std::size_t>(r.lane - 1)].xOffset + 216) {
          PressButton(r.lane);
        }
      }
    }
    EXPECT_EQ(g.hits, 0) << code;
    // Makes sure the fail came from late presses and not from pressing nothing.
    EXPECT_GT(g.shots, 0) << code;
    EXPECT_EQ(g.stagePassed, 0) << code;
    EXPECT_EQ(g.lives, lives - 1) << code;
  }
}

}  // namespace
}  // namespace tumbalo::testing
