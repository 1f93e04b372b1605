// The craft: the weapon table over craft and level, its states from flying in to the
// respawn, and the control of the craft and the camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "fixture_pictures.h"
#include "objects_fixture.h"
#include "shooter/world/later_parts.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAreArray;

// Drives the craft directly: tests call FireWeapon, ControlPlayer, OnMessage, Move and Think
// themselves and count the ticks, so an expected value belongs to a known tick. The state under
// test sits largely in globals such as gPlayerShip, gPlayView and gInputState, which is why a test
// sets the ones it depends on before the call. The class adds nothing to ObjectsTest.
class CraftTest : public ObjectsTest {};

// One row of the weapon table. shotX and shotVx run in parallel: entry i of both belongs to the
// i-th shot spawned, so they must have the same length.
struct WeaponCase {
  std::int32_t craft, level;
  std::int32_t shotKind;
  std::vector<std::int32_t> shotX;   // relative to the craft's centre x, in spawn order
  std::vector<std::int32_t> shotVx;
  std::int32_t missileKind;          // 0: none at age 0
};

TEST_F(CraftTest, EachCraftAndLevelFiresItsVolleyAndMissile) {
  const WeaponCase cases[] = {
      {0, 0, 30008, {-30}, {0}, 0},
      {0, 1, 30008, {-45}, {0}, 30011},
      {0, 2, 30008, {5 - 60, -5}, {0, 0}, 30011},
      {0, 4, 30008, {-30, -60, 0}, {0, 0, 0}, 30011},
      {1, 0, 30009, {-15, -15, -15}, {0, -11, 11}, 0},
      {1, 4, 30009, {-30, -30, -30, -30, -30}, {0, -11, 11, -19, 19}, 30012},
      {2, 0, 30010, {-15}, {0}, 0},
      {2, 3, 30010, {-30}, {0}, 30013},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "craft " << c.craft << " level " << c.level);
    // Empties the shot list, or the volley of the row before would be counted with this one.
    ResetWorld();
    PlayerShip& ship = ActiveCraft(c.craft, c.level);
    ship.age = 0;  // a multiple of every period
    FireWeapon(ship);
    std::vector<std::int32_t> xs, vxs;
    int missiles = 0;
    for (GameObject* o : InGroup(kGroupPlayerShots)) {
      // Missiles share the list with the shots and are set aside before the shot checks. A row
      // with missileKind 0 never comes in here, so an unexpected missile fails the kind check
      // below.
      if (o->kind == c.missileKind && c.missileKind != 0) {
        ++missiles;
        continue;
      }
      ASSERT_EQ(o->kind, c.shotKind);
      EXPECT_EQ(o->width, ship.shotSize);
      EXPECT_EQ(o->depth, ship.shotSpeed);
      EXPECT_EQ(o->vz, ship.shotSpeed);
      EXPECT_EQ(o->damage, ship.shotDamage);
      EXPECT_EQ(o->state, kActive);
      xs.push_back(o->x - CentreX(ship));
      vxs.push_back(o->vx);
    }
    // The list holds the newest first.
    std::reverse(xs.begin(), xs.end());
    // Reversed together with xs, so that one index still means the same shot in both.
    std::reverse(vxs.begin(), vxs.end());
    // The craft jitters by up to 3 after the volley: compare with the centre before it.
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.shotX[i], 3) << i;
    // Matching the whole array checks the number of shots too, since xs and vxs grow together.
    EXPECT_THAT(vxs, ElementsAreArray(c.shotVx));
    EXPECT_EQ(missiles, c.missileKind != 0 ? 1 : 0);
  }
}

TEST_F(CraftTest, VolleysComeEverySecondThirdOrEveryTickWithThePhaseRunningDown) {
  struct Period {
    std::int32_t craft, every;
  };
  for (const Period p : {Period{0, 2}, Period{1, 3}, Period{2, 1}}) {
    ResetWorld();
    PlayerShip& ship = ActiveCraft(p.craft, 0);
    std::vector<std::int32_t> phases;
    // Nine periods give nine volleys, one more than the eight phases, so the last one shows the
    // wrap from 0 back to 7. Craft 1, for example, fires at ages 0, 3 and so on up to 24.
    for (ship.age = 0; ship.age < 9 * p.every; ++ship.age) {
      FireWeapon(ship);
      if (GroupList(kGroupPlayerShots) != nullptr) {
        phases.push_back(static_cast<Projectile*>(GroupList(kGroupPlayerShots))->animPhase);
        // With the list emptied after each volley, a non-empty list on a later tick can only mean
        // a new volley.
        DestroyAllObjects();
      }
    }
    EXPECT_THAT(phases, ElementsAreArray({7, 6, 5, 4, 3, 2, 1, 0, 7})) << "craft " << p.craft;
  }
}

TEST_F(CraftTest, MissilesFollowTheirPeriodByLevel) {
  // Craft 1 at level 4 every 6 ticks, craft 2 at level 1 every 5.
  struct Case {
    std::int32_t craft, level, kind, period;
  };
  for (const Case c : {Case{1, 4, 30012, 6}, Case{2, 1, 30013, 5}, Case{0, 3, 30011, 4}}) {
    ResetWorld();
    PlayerShip& ship = ActiveCraft(c.craft, c.level);
    // Starting at age 1 leaves out the missile due at age 0, so the count is a whole division: a
    // period of 4 fires at 4, 8 and so on up to 28, which is 30 / 4 = 7.
    for (ship.age = 1; ship.age <= 30; ++ship.age) FireWeapon(ship);
    EXPECT_EQ(CountKind(kGroupPlayerShots, c.kind), 30 / c.period) << c.craft;
  }
}

TEST_F(CraftTest, FlyingInBlinkingActiveDyingAndRespawnWithDroppedLevels) {
  gGameProgress.bonusLives = 0;
  gDataFile.difficulty = kHard;
  StartNewGame(0);
  PlayerShip& ship = gPlayerShip;
  EXPECT_EQ(ship.lives, 3);
  EXPECT_EQ(gPlayView.status, kCraftFlyingIn);
  EXPECT_EQ(ship.state, kShipFlyingIn);
  EXPECT_EQ(gCraftGlows[0].state, kActive);
  EXPECT_EQ(gCraftGlows[1].state, kInactive) << "the first craft has one glow";
  int ticks = 0;
  // The cap of 100 ends the loop if the state never changes, so the tick count below fails instead
  // of the test hanging.
  while (ship.state == kShipFlyingIn && ticks < 100) {
    ship.Move();
    ship.Think();
    ++ticks;
  }
  EXPECT_EQ(ticks, 13);
  EXPECT_EQ(ship.z, 650);
  EXPECT_EQ(gPlayView.status, kPlaying);
  ticks = 0;
  while (ship.state == kShipBlinking && ticks < 100) {
    ship.Think();
    ++ticks;
  }
  EXPECT_EQ(ticks, 31);
  EXPECT_EQ(ship.state, kActive);

  // Each pass kills the craft with two hits of 20 from 30 hit points (30, 10, dead) and watches
  // the respawn. The levels cover the items dropped: three at level 4, one at level 1, none at
  // level 0.
  for (const std::int32_t level : {4, 1, 0}) {
    SCOPED_TRACE(level);
    // Clears the effects and dropped items of the pass before, which the CountKind checks would
    // otherwise add in.
    DestroyAllObjects();
    SetWeaponLevel(ship, level);
    ship.state = kActive;
    ship.hitPoints = 30;
    ship.OnMessage(kMsgHit, 30003, 20);
    EXPECT_EQ(ship.hitPoints, 10);
    EXPECT_EQ(ship.hitFlash, 1);
    const std::int32_t lives = ship.lives;
    ship.OnMessage(kMsgHit, 30003, 20);
    EXPECT_EQ(ship.state, kShipDying);
    EXPECT_EQ(ship.lives, lives - 1);
    EXPECT_EQ(CountKind(kGroupEffects, 30002), 4);
    for (int t = 0; t < 11; ++t) ship.Think();
    EXPECT_EQ(ship.state, kShipDying) << "respawns only after 11 ticks";
    ship.Think();
    EXPECT_EQ(ship.state, kShipFlyingIn);
    EXPECT_EQ(ship.attackLevel, 0);
    EXPECT_EQ(ship.bombs, 3);
    EXPECT_EQ(CountKind(kGroupEnemyFire, 30016), level == 4 ? 3 : level);
    // Three deaths from 3 lives would reach 0 on the last pass, where the craft does not respawn.
    // Topping up to 2 keeps the respawn checks valid: 3 to 2, 2 to 1 (raised to 2), then 2 to 1.
    ship.lives = std::max(ship.lives, 2);
  }

  ship.state = kActive;
  ship.lives = 1;
  ship.OnMessage(kMsgHit, 30037, 1000);
  EXPECT_EQ(ship.lives, 0);
  EXPECT_EQ(gPlayView.status, kGameOver);
  // Well past the twelfth tick, at which a craft with lives left would have respawned.
  for (int t = 0; t < 30; ++t) ship.Think();
  EXPECT_EQ(ship.state, kShipDying) << "no respawn without lives";
}

TEST_F(CraftTest, ItemsRaiseTheLevelHealAndAddBombs) {
  PlayerShip& ship = ActiveCraft(0, 3);
  ship.hitPoints = 40;
  // Items arrive as the same message as hits, told apart by their kind. The second one shows the
  // cap: from level 3 the craft reaches 4 and stays there.
  ship.OnMessage(kMsgHit, 30016, 0);
  ship.OnMessage(kMsgHit, 30016, 0);
  EXPECT_EQ(ship.attackLevel, 4);
  ship.OnMessage(kMsgHit, 30019, 0);
  EXPECT_EQ(ship.hitPoints, 100);
  ship.OnMessage(kMsgHit, 30020, 0);
  EXPECT_EQ(ship.bombs, 4);
  ship.OnMessage(kMsgHit, 30017, 0);
  EXPECT_EQ(ship.hitPoints, 100);
}

TEST_F(CraftTest, LivesAtANewGameFollowDifficultyAndTheHiddenCode) {
  struct Case {
    std::int32_t difficulty, bonus, lives;
  };
  // The bonus is added to the difficulty's own lives: 7 + 70 = 77.
  for (const Case c : {Case{0, 0, 7}, Case{1, 0, 5}, Case{2, 0, 3}, Case{0, 70, 77}}) {
    gDataFile.difficulty = c.difficulty;
    gGameProgress.bonusLives = c.bonus;
    StartNewGame(1);
    EXPECT_EQ(gPlayerShip.lives, c.lives);
  }
  // A following stage keeps lives, bombs and level.
  gPlayerShip.bombs = 1;
  SetWeaponLevel(gPlayerShip, 3);
  // StartNewGame leaves the status at kCraftFlyingIn, so it is changed here to show that
  // SetUpCraft sets it again.
  gPlayView.status = kPlaying;
  SetUpCraft(1);
  EXPECT_EQ(gPlayerShip.lives, 77);
  EXPECT_EQ(gPlayerShip.bombs, 1);
  EXPECT_EQ(gPlayerShip.attackLevel, 3);
  EXPECT_EQ(gPlayView.status, kCraftFlyingIn);
}

struct ViewCase {
  std::int32_t stage;
  const char* key;
  PlayView before;
  PlayView after;
};

TEST_F(CraftTest, KeysMoveTheCameraWithinEachStageGroupsLimits) {
  auto view = [](std::int32_t vx, std::int32_t vy, std::int32_t px, std::int32_t py) {
    PlayView v;
    v.vanishX = vx, v.vanishY = vy, v.panX = px, v.panY = py;
    return v;
  };
  // The pan moves against the vanishing point, by steps that depend on the stage: "up" in stage 0
  // takes vanishY from 155 to 162 and panY from 100 to 93. Rows whose two views are equal start at
  // a limit, where neither value may move.
  const ViewCase cases[] = {
      {0, "up", view(120, 155, 200, 100), view(120, 162, 200, 93)},
      {0, "up", view(120, 250, 200, 15), view(120, 250, 200, 15)},
      {1, "down", view(120, 155, 200, 100), view(120, 148, 200, 107)},
      {2, "left", view(120, 155, 16, 0), view(125, 155, 11, 0)},
      {2, "right", view(120, 155, 384, 0), view(115, 155, 389, 0)},
      {2, "right", view(70, 155, 385, 0), view(70, 155, 385, 0)},
      {3, "left", view(120, 25, 40, 440), view(125, 25, 37, 440)},
      {3, "right", view(120, 25, 69, 440), view(115, 25, 72, 440)},
      {5, "up", view(120, 155, 100, 60), view(120, 159, 100, 56)},
      {5, "down", view(120, 100, 100, 110), view(120, 100, 100, 110)},
      {7, "left", view(120, 155, 11, 60), view(123, 155, 6, 60)},
      {7, "right", view(120, 155, 189, 60), view(117, 155, 194, 60)},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " " << c.key);
    ActiveCraft();
    gGameProgress.stageIndex = c.stage;
    gPlayView = c.before;
    gInputState = {};
    const std::string key = c.key;
    gInputState.up = key == "up";
    gInputState.down = key == "down";
    gInputState.left = key == "left";
    gInputState.right = key == "right";
    ControlPlayer();
    EXPECT_EQ(gPlayView.vanishX, c.after.vanishX);
    EXPECT_EQ(gPlayView.panX, c.after.panX);
    // In stage 3 the vertical view comes from gFrameCounter, not from the keys, and has its own
    // test below.
    if (c.stage != 3) {
      EXPECT_EQ(gPlayView.vanishY, c.after.vanishY);
      EXPECT_EQ(gPlayView.panY, c.after.panY);
    }
  }
}

TEST_F(CraftTest, TheAtmosphereCameraFollowsTheClock) {
  ActiveCraft();
  gGameProgress.stageIndex = 3;
  gPlayView.panX = 100;
  gFrameCounter = 500;
  ControlPlayer();
  EXPECT_EQ(gPlayView.panX, 70);
  // The product comes before the division, as 500 / 1150 alone would be 0: 117500 / 1150 = 102,
  // and 25 more makes 127.
  EXPECT_EQ(gPlayView.vanishY, 500 * 235 / 1150 + 25);
  EXPECT_EQ(gPlayView.panY, 220);
  gFrameCounter = 1200;
  gPlayView.vanishY = 229;
  ControlPlayer();
  // The formula above would give 270 at frame 1200, so 209 shows that it no longer applies this
  // late.
  EXPECT_EQ(gPlayView.vanishY, 209);
  EXPECT_EQ(gPlayView.panY, 5);
}

TEST_F(CraftTest, OppositeKeysCancelAndABombWithoutBombsOnlyClearsItsKey) {
  PlayerShip& ship = ActiveCraft();
  gInputState.left = gInputState.right = gInputState.up = 1;
  ControlPlayer();
  EXPECT_EQ(ship.vx, 0);
  EXPECT_EQ(ship.vy, -10);
  EXPECT_EQ(gPlayView.vanishX, 120) << "the view steps cancel too";

  gInputState = {};
  ship.bombs = 0;
  gInputState.bomb = 1;
  ControlPlayer();
  // The key is cleared even when no bomb is dropped, and the timer stays at 0. With 2 bombs the
  // same key takes one and starts the timer at 1.
  EXPECT_EQ(gInputState.bomb, 0);
  EXPECT_EQ(ship.bombTimer, 0);
  ship.bombs = 2;
  gInputState.bomb = 1;
  ControlPlayer();
  EXPECT_EQ(ship.bombs, 1);
  EXPECT_EQ(ship.bombTimer, 1);
}

TEST_F(CraftTest, TheAutopilotTakesOverWhileTheCraftFliesInAndAtTheEnd) {
  PlayerShip& ship = ActiveCraft();
  ship.x = 0;
  ship.y = 200;
  gPlayView.status = kStageClear;
  // Both keys are held to show that they are overruled: fire is cleared and no shot appears, and
  // the craft moves right despite the left key.
  gInputState.fire = gInputState.left = 1;
  ControlPlayer();
  EXPECT_EQ(gInputState.fire, 0);
  EXPECT_EQ(ship.vx, 10) << "toward the middle";
  EXPECT_EQ(ship.vy, -10);
  EXPECT_EQ(GroupList(kGroupPlayerShots), nullptr);
}

}  // namespace
}  // namespace korvane::testing
