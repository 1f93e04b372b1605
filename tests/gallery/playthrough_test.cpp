// The whole gallery played as a player would, through the program's own loop: the intro,
// Start Game, and then every stage the stage select offers, each played with its own
// plain aim (taps where the targets are, no change to the game's state), until the
// all-cleared screen. A failed stage costs a life and is played again. Stages the program
// does not have yet are left out as passed, and named in the test's output.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/stage_module.h"
#include "gallery/shell/stage_select_scene.h"
#include "gallery/shell/stage_select_sheet.h"
#include "gallery/stages/apple_catch_stage.h"
#include "gallery/stages/apple_shot_stage.h"
#include "gallery/stages/asteroids_stage.h"
#include "gallery/stages/bee_swarm_stage.h"
#include "gallery/stages/bullseye_targets_stage.h"
#include "gallery/stages/clay_pigeons_stage.h"
#include "gallery/stages/comet_shot_stage.h"
#include "gallery/stages/countdown_faces_stage.h"
#include "gallery/stages/cross_targets_stage.h"
#include "gallery/stages/find_sample_stage.h"
#include "gallery/stages/gull_catch_stage.h"
#include "gallery/stages/hamburger_stage.h"
#include "gallery/stages/jumping_fish_stage.h"
#include "gallery/stages/lane_runners.h"
#include "gallery/stages/lane_timing_stage.h"
#include "gallery/stages/lava_bombs_stage.h"
#include "gallery/stages/meteor_shot_stage.h"
#include "gallery/stages/mixed_lane_timing_stage.h"
#include "gallery/stages/numbered_balloons_stage.h"
#include "gallery/stages/octopus_stage.h"
#include "gallery/stages/robot_bombs_stage.h"
#include "gallery/stages/robot_missiles_stage.h"
#include "gallery/stages/seagulls_stage.h"
#include "gallery/stages/sliding_targets_stage.h"
#include "gallery/stages/small_fish_stage.h"
#include "gallery/stages/tree_birds_stage.h"
#include "gallery/stages/turning_targets_stage.h"
#include "gallery/stages/ufo_formation_stage.h"
#include "gallery/stages/volcano_birds_stage.h"
#include "gallery/stages/world_four_sheet.h"
#include "gallery/stages/world_ten_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

// Gives the plain aim functions access to the fixture's taps. An aim runs once after each 10 ms of
// play, reads the stage's public state and taps what it finds there.
class PlaythroughTest : public GalleryTest {
 public:
  // A shot: the gun is reloaded in the top right corner first when it is empty.
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
  // A tap with no reload before it, for aims whose tap should leave the reload corner alone
  // whatever the bullet count.
  void Touch(int x, int y) { Tap(x, y); }
  // Set to 0 by the test before each stage and raised by 10 per pass; some aims wait on it before
  // their first tap.
  int msInStage = 0;
};

using Aim = void (*)(PlaythroughTest&);

// ---- World 1: the booth ------------------------------------------------------------

void AimTurningTargets(PlaythroughTest& p) {
  for (const auto& t : TurningTargetsStage::targets) {
    // Requires drawn as well as the state, so a target that has turned but is not on the screen
    // yet is left for a later pass.
    if (t.state == TurningTargetsStage::kFaceUp && t.drawn != 0) p.Shoot(t.x + 1, t.y + 12);
  }
}
void AimSlidingTargets(PlaythroughTest& p) {
  for (const auto& r : SlidingTargetsStage::rails) {
    if (r.state == SlidingTargetsStage::kStanding) p.Shoot(r.x + 11, r.y + 12);
  }
}
void AimCrossTargets(PlaythroughTest& p) {
  for (const auto& post : CrossTargetsStage::posts) {
    if (post.state == CrossTargetsStage::kRound && post.drawn != 0) p.Shoot(post.x + 11, post.y + 10);
  }
}
void AimBullseyes(PlaythroughTest& p) {
  for (const auto& b : BullseyeTargetsStage::boards) {
    // The limits on x keep the tap, 18 pixels further right, between 18 and 221 and so on the 240
    // pixel wide screen.
    if (b.state == BullseyeTargetsStage::kMoving && b.x >= 0 && b.x <= 203) p.Shoot(b.x + 18, b.y + 19);
  }
}

// ---- World 2: the sea --------------------------------------------------------------

void AimJumpingFish(PlaythroughTest& p) {
  for (const auto& f : JumpingFishStage::fish) {
    if (f.state >= 1 && f.state <= 7 && f.x >= 4 && f.x <= 200 && f.y <= 200) p.Shoot(f.x + f.width / 2, f.y + f.height / 2);
  }
}
void AimSeagulls(PlaythroughTest& p) {
  for (const Flier& f : SeagullsStage::fliers) {
    // Accepts states 1 to 4 and 11 to 14: 12 % 10 is 2 and passes, while 22 gives 2 as well but is
    // stopped by the limit of 20.
    const bool flying = f.state % 10 >= 1 && f.state % 10 <= 4 && f.state < 20;
    if (flying && f.x >= 4 && f.x <= 210) p.Shoot(f.x + f.width / 2, f.y + f.height / 2);
  }
}
void AimAppleOnTheBoat(PlaythroughTest& p) {
  if (p.msInStage > 1000) p.Touch(AppleShotStage::boat.appleX + 5, AppleShotStage::boat.appleY + 5);
}
// True when a gull struck now falls into the boat's hold (two burst steps, then 20 px a
// step down to the hold), the boat shuttling 10 px a step between its ends.
bool GullWouldLand(const Flier& f) {
  // Counts the steps until the gull reaches the hold. From y 100 it passes 120, 140, 160 and 180
  // and stops at 200, as 200 + 16 is over 213; that is five falling steps and seven in all.
  int steps = 2;
  int y = f.y;
  do {
    y += 20;
    ++steps;
  } while (y + 16 <= 213);
  // A copy, so looking ahead does not move the stage's own boat.
  GullCatchStage::Boat b = GullCatchStage::boat;
  for (int n = 0; n < steps; ++n) {
    b.x += b.direction == 1 ? 10 : -10;
    // Turns at the ends as part of the same step: from 180 going right the boat reaches 190, is
    // set back to 185 and goes left, to 175 on the next step.
    if (b.direction == 1 && b.x >= 185) {
      b.x = 185;
      b.direction = 2;
    } else if (b.direction == 2 && b.x <= 0) {
      b.x = 0;
      b.direction = 1;
    }
  }
  // With the boat predicted at 100, a gull from x 79 to 144 counts as landing.
  return f.x > b.x - 22 && f.x < b.x + 45;
}
void AimGullsOverTheBoat(PlaythroughTest& p) {
  for (const Flier& f : GullCatchStage::fliers) {
    const bool gull = (f.state >= 1 && f.state <= 4) || (f.state >= 11 && f.state <= 14);
    // Gulls that would miss the boat are passed over and judged again on the next pass, when the
    // boat has moved.
    if (gull && f.x >= 4 && f.x <= 210 && GullWouldLand(f)) p.Shoot(f.x + f.width / 2, f.y + f.height / 2);
  }
}

// ---- World 3: the robots' yard -----------------------------------------------------

void AimClayPigeons(PlaythroughTest& p) {
  for (const auto& d : ClayPigeonsStage::discs) {
    // The lower limit on y keeps the shot well under the height where Shoot taps to reload, y 10.
    if (d.state == 1 && d.x >= 4 && d.x <= 220 && d.y >= 30) p.Shoot(d.x + d.width / 2, d.y + d.height / 2);
  }
}
void AimRobotMissiles(PlaythroughTest& p) {
  for (const auto& m : RobotMissilesStage::missiles) {
    if (m.state != 1 && m.state != 2) continue;
    // In state 1 the missile's extent is in sourceWidth and sourceHeight, in state 2 in width and
    // height, so the centre is worked out from the matching pair.
    p.Shoot(m.x + (m.state == 1 ? m.sourceWidth : m.width) / 2, m.y + (m.state == 1 ? m.sourceHeight : m.height) / 2);
  }
  // Robots come after the missiles, so missiles already in the air get the first shots of a pass.
  for (const auto& r : RobotMissilesStage::robots) {
    if (r.state == 1 && r.x >= 0 && r.x <= 208) p.Shoot(r.x + 16, r.y + 8);
  }
}
void AimRobotBombs(PlaythroughTest& p) {
  for (const auto& b : RobotBombsStage::bombs) {
    if (b.state >= 1 && b.state <= 3) p.Shoot(b.x + b.size / 2, b.y + b.size / 2);
  }
  for (const auto& r : RobotBombsStage::robots) {
    if (r.state >= 3 && r.state <= 5) p.Shoot(r.x + 16, r.y + 4);
  }
}

// ---- World 4: the volcanoes --------------------------------------------------------

void AimLavaBombs(PlaythroughTest& p) {
  for (const auto& b : LavaBombsStage::bombs) {
    if (b.state == 1 || b.state == 2) p.Shoot(b.x + b.size / 2, b.y + b.size / 2);
  }
}
void AimVolcanoBirds(PlaythroughTest& p) {
  for (const auto& f : VolcanoBirdsStage::fliers) {
    if (f.state == 10 && f.x >= 4 && f.x <= 220 && f.y >= 25) p.Shoot(f.x + f.width / 2, f.y + f.height / 2);
  }
}
void AimMeteorCore(PlaythroughTest& p) {
  const auto& m = MeteorShotStage::meteor;
  // Holds back for the first second and while the meteor is near either side of the screen.
  if (p.msInStage < 1000 || m.x < 20 || m.x > 200) return;
  // The core's place within the picture changes with the animation, so the offset is looked up by
  // the current frame; animFrame must be a valid index into that table.
  const auto& core = world_four_sheet::kMeteorCoreOffsets[static_cast<std::size_t>(m.animFrame)];
  p.Touch(m.x + core.x + 3, m.y + core.y + 3);
}

// ---- World 5: the orchard ----------------------------------------------------------

void AimYellowBirds(PlaythroughTest& p) {
  for (const auto& b : TreeBirdsStage::birds) {
    // Only yellow birds on frame 4 are shot; other kinds are left alone.
    if (b.state == TreeBirdsStage::kShowing && b.kind == TreeBirdsStage::kYellow && b.frame == 4) {
      p.Shoot(b.x + b.width / 2, b.y + b.height - 3);
      // One shot a pass: the next bird is judged on state read afresh after more play.
      return;
    }
  }
}
void AimHiveAndBees(PlaythroughTest& p) {
  namespace stage = BeeSwarmStage;
  // The hive goes first, and the bees are looked at only when it no longer hangs.
  if (stage::hive.state == stage::kHanging) {
    p.Shoot(stage::hive.x + 20, stage::hive.y + 20);
    return;
  }
  for (const auto& b : stage::bees) {
    // A range test on the state constants, so it relies on the states to be shot lying between
    // kResting and kMovedLeft in declaration order.
    if (b.state >= stage::kResting && b.state <= stage::kMovedLeft) {
      p.Shoot(b.x + 5, b.y + 4);
      return;
    }
  }
}
// Where the catcher, walking on without a pause, will be after `steps` steps.
int CatcherXAfter(int steps) {
  namespace stage = AppleCatchStage;
  int x = stage::catcher.x;
  int state = stage::catcher.state;
  // A catcher that is not walking is taken to set off in the direction given by walkedLeft. The
  // literals 2 and 1 have to match kWalkingLeft and kWalkingRight, which the loop compares
  // against.
  if (state != stage::kWalkingRight && state != stage::kWalkingLeft) state = stage::catcher.walkedLeft != 0 ? 2 : 1;
  for (int i = 0; i < steps; ++i) {
    x += state == stage::kWalkingRight ? 10 : -10;
    // Unlike the boat, the catcher is not set back at the end: from 200 it steps to 210, turns,
    // and is at 200 again one step later.
    if (state == stage::kWalkingRight && x >= 204) state = stage::kWalkingLeft;
    if (state == stage::kWalkingLeft && x <= 0) state = stage::kWalkingRight;
  }
  return x;
}
void AimApplesOverTheBasket(PlaythroughTest& p) {
  for (const auto& a : AppleCatchStage::apples) {
    if (a.state != AppleCatchStage::kHanging) continue;
    // An apple falling 15 pixels a step from y 100 takes 150 / 15 + 1 = 11 steps; the basket's
    // middle is taken as 18 pixels right of where the catcher will be by then.
    const int basket = CatcherXAfter((250 - a.y) / 15 + 1) + 18;
    // The apple's middle may be at most 4 pixels off the basket's middle, otherwise the aim waits
    // for a later pass.
    if (a.x + 6 >= basket - 4 && a.x + 6 <= basket + 4) {
      p.Shoot(a.x + 6, a.y + 6);
      return;
    }
  }
}

// ---- World 6: the house of windows -------------------------------------------------

void AimTheSample(PlaythroughTest& p) {
  namespace stage = FindSampleStage;
  // Acts only while the windows are showing, from counter 3 on and with exactly one bullet left.
  if (stage::turn.state != stage::kShowing || stage::turn.counter < 3 || g.bullets != 1) return;
  // Window 0 holds the sample itself, so the search for its match starts at 1.
  for (std::size_t i = 1; i < stage::windows.size(); ++i) {
    const auto& w = stage::windows[i];
    if (w.item == stage::windows[0].item) p.Touch(w.x + 18, w.y + 24);
  }
}
void AimTheNextPart(PlaythroughTest& p) {
  namespace stage = HamburgerStage;
  // Parts run up to 6; past that there is nothing left to look for.
  if (stage::turn.state != stage::kShowing || stage::turn.nextPart > 6) return;
  for (std::size_t i = 1; i < stage::windows.size(); ++i) {
    const auto& w = stage::windows[i];
    if (w.item == stage::turn.nextPart) p.Shoot(w.x + 20, w.y + 22);
  }
}

// ---- World 7: the stalls -----------------------------------------------------------

void AimBalloonsInOrder(PlaythroughTest& p) {
  for (const auto& b : NumberedBalloonsStage::balloons) {
    // nextNumber is read again for each balloon, so if a hit raises it, a balloon further on in
    // the list can follow in the same pass.
    if (b.state == NumberedBalloonsStage::kStanding && b.number == NumberedBalloonsStage::nextNumber) {
      p.Shoot(b.x + 10, b.y + 14);
    }
  }
}
void AimVillains(PlaythroughTest& p) {
  for (const auto& f : CountdownFacesStage::faces) {
    // Checked before each face, because the shot just fired may have ended the stage.
    if (g.stageOver != 0) return;
    if (f.state == CountdownFacesStage::kUp && f.villain != 0 && f.redraw == 0) p.Shoot(f.x + 10, f.y + 15);
  }
}

// ---- World 8: the lagoon -----------------------------------------------------------

void AimSmallFish(PlaythroughTest& p) {
  for (const auto& f : SmallFishStage::fish) {
    if (g.stageOver == 0 && f.state == SmallFishStage::kSmall && f.x > 0 && f.x < 210) p.Shoot(f.x + 12, f.y + 6);
  }
}
void AimOctopi(PlaythroughTest& p) {
  namespace stage = OctopusStage;
  for (const auto& c : stage::creatures) {
    // Other kinds of creature are not shot, nor is an octopus in any state but rising or sinking.
    const bool target = c.kind == stage::kOctopusKind && (c.state == stage::kRising || c.state == stage::kSinking);
    if (g.stageOver == 0 && target) p.Shoot(c.x + 10, c.y + 10);
  }
}

// ---- World 9: the night sky --------------------------------------------------------

void AimAsteroids(PlaythroughTest& p) {
  for (const auto& a : AsteroidsStage::asteroids) {
    // Asteroids are left until they have grown to size 3.
    if (g.stageOver == 0 && a.state == AsteroidsStage::kApproaching && a.size >= 3) p.Shoot(a.x + 4, a.y + 4);
  }
}
void AimCometHead(PlaythroughTest& p) {
  const auto& c = CometShotStage::comet;
  // The head is at the leading end, so the tap depends on the direction: at x 100 it lands at 145
  // for direction 1 and at 105 otherwise.
  if (c.x > 60 && c.x < 160) p.Touch(c.x + (c.direction == 1 ? 45 : 5), c.y + 5);
}
void AimMarkedUfos(PlaythroughTest& p) {
  namespace stage = UfoFormationStage;
  for (const auto& f : stage::formations) {
    if (f.active == 0) continue;
    // One ufo's values are spread over parallel arrays, all indexed by u.
    for (std::size_t u = 0; u < stage::kUfos; ++u) {
      const bool flying = f.state[u] == stage::kRight || f.state[u] == stage::kLeft;
      // Unmarked ufos are left alone, as are marked ones near the sides or low on the screen.
      if (g.stageOver == 0 && flying && f.marked[u] != 0 && f.x[u] > 5 && f.x[u] < 200 && f.y[u] < 250) {
        p.Shoot(f.x[u] + 16, f.y[u] + 18);
      }
    }
  }
}

// ---- World 10: the lanes -----------------------------------------------------------

void PressWhatIsOnItsNest(PlaythroughTest& p, const RunnerTable& runners) {
  for (const Runner& r : runners) {
    // A runner is pressed only when its state equals its lane number and it stands on that lane's
    // nest. Lanes count from 1 and the button table from 0, hence the - 1 below.
    if (g.stageOver == 0 && r.state == r.lane && OnNest(r, r.lane)) {
      p.Touch(world_ten_sheet::kButtonX[static_cast<std::size_t>(r.lane - 1)] + 14, 245);
    }
  }
}
void AimLanes(PlaythroughTest& p) { PressWhatIsOnItsNest(p, LaneTimingStage::runners); }
void AimMixedLanes(PlaythroughTest& p) { PressWhatIsOnItsNest(p, MixedLaneTimingStage::runners); }

struct StageAim {
  int code;
  Aim aim;
};

// A code is ten times the world less one, plus the stage: 43 is stage 3 of world 5. The array size
// is fixed, so a new stage needs both its entry and a larger count.
constexpr std::array<StageAim, 28> kAims{{
    {1, AimTurningTargets},     {2, AimSlidingTargets},  {3, AimCrossTargets},      {4, AimBullseyes},
    {11, AimJumpingFish},       {12, AimSeagulls},       {13, AimAppleOnTheBoat},   {14, AimGullsOverTheBoat},
    {21, AimClayPigeons},       {22, AimRobotMissiles},  {23, AimRobotBombs},       {31, AimLavaBombs},
    {32, AimVolcanoBirds},      {33, AimMeteorCore},     {41, AimYellowBirds},      {42, AimHiveAndBees},
    {43, AimApplesOverTheBasket}, {51, AimTheSample},    {52, AimTheNextPart},      {61, AimBalloonsInOrder},
    {62, AimVillains},          {71, AimSmallFish},      {72, AimOctopi},           {81, AimAsteroids},
    {82, AimCometHead},         {83, AimMarkedUfos},     {91, AimLanes},            {92, AimMixedLanes},
}};

// Returns null for a code without an aim, which the test reports as a failure for that stage.
Aim AimFor(int code) {
  for (const StageAim& a : kAims) {
    if (a.code == code) return a.aim;
  }
  return nullptr;
}

int StageCount(int world) { return StagesPerWorld[static_cast<std::size_t>(world - 1)]; }

// The panel layout depends on how many stages the world has; a count other than 2 or 3 uses the
// four-panel layout.
stage_select_sheet::PanelPlace Panel(int world, int stage) {
  switch (StageCount(world)) {
    case 2: return stage_select_sheet::kTwoPanels[static_cast<std::size_t>(stage - 1)];
    case 3: return stage_select_sheet::kThreePanels[static_cast<std::size_t>(stage - 1)];
    default: return stage_select_sheet::kFourPanels[static_cast<std::size_t>(stage - 1)];
  }
}

TEST_F(PlaythroughTest, EveryWorldPlayedThroughToTheAllClearedScreen) {
  std::string missing;
  for (int world = 1; world <= kWorldCount; ++world) {
    for (int stage = 1; stage <= StageCount(world); ++stage) {
      const int code = 10 * (world - 1) + stage;
      if (FindStageModule(code) == nullptr) missing += " " + std::to_string(code);
    }
  }
  PlayFor(2600);
  ASSERT_EQ(g.scene, SceneCode::TitleMenu);
  PlayFor(1600);
  // The first tap brings up the menu, the second chooses from it.
  Tap(120, 95);
  Tap(120, 95);  // Start Game
  ASSERT_EQ(g.scene, SceneCode::StageSelect);
  // What the program has not got yet counts as passed, so the rest can be cleared.
  for (int world = 1; world <= kWorldCount; ++world) {
    bool open = false;
    for (int stage = 1; stage <= StageCount(world); ++stage) {
      const int code = 10 * (world - 1) + stage;
      // In these flags 1 means still to be played and 0 means passed.
      if (FindStageModule(code) == nullptr) g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))] = 0;
      open = open || g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))] == 1;
    }
    // A world with no stage left to play is closed as well, since the select keeps a separate flag
    // for it.
    if (!open) g.worldOpen[static_cast<std::size_t>(world - 1)] = 0;
  }

  std::string played;
  // A failed stage uses up a round too, so the limit is well above the 28 stages; it also ends the
  // test if the game never leaves the select.
  for (int round = 0; round < 60 && g.scene == SceneCode::StageSelect; ++round) {
    PlayFor(1100);  // the select's lock passes
    int code = 0;
    // Finds the first stage on offer. Once code is set, both loops stop, so each round taps into a
    // single stage.
    for (int world = 1; world <= kWorldCount && code == 0; ++world) {
      if (!StageSelectScene::WorldOffered(world)) continue;
      const POINT at = WorldIconPositions[static_cast<std::size_t>(world - 1)];
      Tap(at.x + 20, at.y + 24);
      for (int stage = 1; stage <= StageCount(world) && code == 0; ++stage) {
        if (!StageSelectScene::StageOffered(10 * (world - 1) + stage)) continue;
        const stage_select_sheet::PanelPlace place = Panel(world, stage);
        Tap(place.x + 40, place.y + 49);
        code = 10 * (world - 1) + stage;
      }
    }
    ASSERT_NE(code, 0) << "the select offers nothing";
    // Scene numbers of stages equal their codes, so this confirms that the tap opened the intended
    // stage.
    ASSERT_EQ(g.scene, code);
    Tap(200, 270);  // Start on the rules card
    const Aim aim = AimFor(code);
    ASSERT_NE(aim, nullptr) << code;
    msInStage = 0;
    // Ten milliseconds of play, then one aim, for at most 70 virtual seconds or until the result
    // is shown.
    for (; msInStage < 70000 && g.scene == code && g.resultShown == 0; msInStage += 10) {
      PlayFor(10);
      // Checked again after the play, which may have ended the stage or left its scene.
      if (g.scene == code && g.stageRunning != 0) aim(*this);
    }
    ASSERT_EQ(g.resultShown, 1) << "stage " << code << " did not end";
    // Noted while the result is still up, before the tap on NEXT moves the game on.
    played += " " + std::to_string(code) + (g.stagePassed != 0 ? "" : "(failed)");
    if (g.scene != code) break;  // the result ended the game
    Tap(200, 270);  // NEXT >
  }
  std::printf("Played:%s\nNot in the program yet:%s\n", played.c_str(), missing.empty() ? " none" : missing.c_str());
  EXPECT_EQ(g.scene, SceneCode::AllCleared) << played;
  EXPECT_GT(g.lives, 0);
}

}  // namespace
}  // namespace tumbalo::testing
