// Stage 43, apple catch: where the apples hang, a falling apple's catch test, the
// catcher's walk, hop and fidget, the early end, a result that stays settled, and the
// stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/apple_catch_stage.h"
#include "gallery/stages/world_five_sheet.h"
#include "handheld/gdi.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = AppleCatchStage;
namespace sheet = world_five_sheet;

// Plays stage 43 through taps and timed runs, and also step by step on its own data. Each test
// starts with the stage already running and the sound log emptied. Some tests write apples and the
// catcher straight into the stage's arrays and then call MoveApples or Step, so that one rule
// shows without waiting for chance. The closing tests let time run and read the verdict from g,
// which the stage and the shared frame both write. The helpers keep the gun loaded, plant a
// falling apple and predict the catcher's walk.
class AppleCatchTest : public GalleryTest {
 protected:
  AppleCatchTest() {
    StartAndPlay(43);
    TakeSounds();
  }
  // With no bullets left, the tap near the top right corner comes first, so that the aimed tap has
  // a bullet to spend.
  void Shoot(int x, int y) {
    if (g.bullets == 0) Tap(220, 10);
    Tap(x, y);
  }
  // Overwrites whatever the slot held and leaves applesLeft as it was. The returned reference lets
  // a test follow the same apple while the stage moves it.
  stage::Apple& Falling(int slot, int x, int y) {
    stage::Apple& a = stage::apples[static_cast<std::size_t>(slot)];
    a.state = stage::kFalling;
    a.x = x;
    a.y = y;
    a.srcX = sheet::kFallingApple.x;
    return a;
  }
  // Where the catcher walking with no pause will be after `steps` steps.
  static int CatcherXAfter(int steps) {
    int x = stage::catcher.x;
    int state = stage::catcher.state;
    // In a hop or a fidget the state holds no direction, so the one to resume is taken from
    // walkedLeft.
    if (state != stage::kWalkingRight && state != stage::kWalkingLeft) state = stage::catcher.walkedLeft != 0 ? 2 : 1;
    for (int i = 0; i < steps; ++i) {
      x += state == stage::kWalkingRight ? 10 : -10;
      // The turn is tested after the move, so the walk overshoots: from 195 a step right gives
      // 205, which turns it, and the next step gives 195 again.
      if (state == stage::kWalkingRight && x >= 204) state = stage::kWalkingLeft;
      if (state == stage::kWalkingLeft && x <= 0) state = stage::kWalkingRight;
    }
    return x;
  }
};

TEST_F(AppleCatchTest, FortyNineApplesHangInTheCrownWithoutOverlapping) {
  int hanging = 0;
  for (int i = 0; i < stage::kSlots; ++i) {
    const stage::Apple& a = stage::apples[static_cast<std::size_t>(i)];
    if (a.state != stage::kHanging) continue;
    ++hanging;
    EXPECT_TRUE(a.x >= 39 && a.x < 209 && a.y >= 31 && a.y < 212) << a.x << "," << a.y;
    for (int j = 0; j < i; ++j) {
      const stage::Apple& b = stage::apples[static_cast<std::size_t>(j)];
      // Neighbours may share one pixel line: with a.x at 50, b.x at 61 counts as apart (62 <= 62),
      // but 60 does not.
      const bool apart = a.x + 12 <= b.x + 1 || b.x + 12 <= a.x + 1 || a.y + 12 <= b.y + 1 || b.y + 12 <= a.y + 1;
      EXPECT_TRUE(apart) << i << " meets " << j;
    }
  }
  EXPECT_EQ(hanging, 49);
  // The last slot starts out empty, which is why other tests plant their own apple there.
  EXPECT_EQ(stage::apples[49].state, stage::kFree);
}

TEST_F(AppleCatchTest, AShotAppleFallsAndIsCaughtAtAnyStepFrom240OnIncludingThePast280One) {
  struct Case {
    int startY;
    int catcherY;
    bool caught;
  };
  // The apple falls 15 px a step; the basket's box is y to y + 34.
  const std::vector<Case> cases{{225, 240, true}, {270, 260, true}, {180, 300, false}};
  for (const Case& c : cases) {
    // Only MoveApples runs below, so the catcher stays put and the height alone decides. From 225
    // the first step reaches 240, the top of a box from 240 to 274; from 270 it reaches 285,
    // inside 260 to 294.
    stage::catcher.x = 100;
    stage::catcher.y = c.catcherY;
    stage::Apple& a = Falling(49, 110, c.startY);
    // The totals carry over from case to case, so each catch is measured as a difference.
    const int loaded = g.loadedCount;
    const int score = g.score;
    TakeSounds();
    while (a.state == stage::kFalling) stage::MoveApples();
    EXPECT_EQ(a.state, stage::kGone);
    EXPECT_EQ(g.loadedCount - loaded, c.caught ? 1 : 0) << c.startY;
    EXPECT_EQ(g.score - score, c.caught ? 40 : 0);
    EXPECT_EQ(TakeSounds() == std::vector<int>{SoundId::Loaded}, c.caught);
  }
}

TEST_F(AppleCatchTest, AHangingAppleScoresThirtyAndAFallingOneCannotBeShot) {
  stage::Apple& a = stage::apples[5];
  Shoot(a.x + 6, a.y + 6);
  EXPECT_EQ(a.state, stage::kFalling);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 30);
  // Hanging apples start at x 39 or more, so at x 20 this one is clear of them and the second shot
  // can meet nothing else.
  a.x = 20;
  a.y = 150;
  Shoot(26, 156);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.misses, 0);
}

TEST_F(AppleCatchTest, TheCatcherWalksBetweenTheEdgesHopsAndFidgets) {
  std::set<int> ys;
  std::set<int> frames;
  int minX = 999;
  int maxX = -999;
  for (stage::Apple& a : stage::apples) a.state = stage::kFree;
  for (int i = 0; i < 600; ++i) {
    stage::Step();
    ys.insert(stage::catcher.y);
    frames.insert(stage::catcher.srcX);
    minX = std::min(minX, stage::catcher.x);
    maxX = std::max(maxX, stage::catcher.x);
  }
  // Steps of 10 carry the catcher past the turning points 0 and 204, hence -5 and 205.
  EXPECT_EQ(minX, -5);
  EXPECT_EQ(maxX, 205);
  EXPECT_EQ(ys, (std::set<int>{216, 228, 240}));
  // The landing frame is drawn and left within its own step, so it is never kept.
  EXPECT_EQ(frames, (std::set<int>{0, 36, 72, 144, 180}));

  // A hop goes up 12, up 12, down 24 and walks on the way it came.
  stage::catcher = stage::Catcher{stage::kHopStart, 50, 240, 36, 34, 0, 333, 1};
  std::vector<int> hop;
  for (int i = 0; i < 3; ++i) {
    stage::Step();
    hop.push_back(stage::catcher.y);
  }
  EXPECT_EQ(hop, (std::vector<int>{228, 216, 240}));
  EXPECT_EQ(stage::catcher.state, stage::kWalkingLeft);
}

TEST_F(AppleCatchTest, TheResultStaysSettledWhenTheCardIsPaintedAgain) {
  stage::catcher.x = 100;
  stage::catcher.y = 240;
  // One more step would take this apple from 230 to 245, into the basket's box, so a repaint that
  // moved apples would change the count and the score.
  stage::Apple& a = Falling(49, 110, 230);
  EndStage();
  const int y = a.y;
  const int loaded = g.loadedCount;
  const int score = g.score;
  const int passed = g.stagePassed;
  SendMessageW(g.mainWindow, WM_SETFOCUS, 0, 0);
  SendMessageW(g.mainWindow, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(a.y, y);
  EXPECT_EQ(a.state, stage::kFalling);
  EXPECT_EQ(g.loadedCount, loaded);
  EXPECT_EQ(g.score, score);
  EXPECT_EQ(g.stagePassed, passed);
}

TEST_F(AppleCatchTest, TheStepThatErasesTheLastAppleEndsTheStage) {
  // Erasing the one gone apple brings the count from 2 to 1, and the stage ends there with time
  // still on the clock.
  stage::applesLeft = 2;
  stage::apples[3].state = stage::kGone;
  stage::Step();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GT(g.timeLeft, 0);
}

TEST_F(AppleCatchTest, ShootingApplesAboveWhereTheCatcherWillBePasses) {
  for (int ms = 0; ms < 60000 && g.stageOver == 0; ms += 10) {
    RunFor(10);
    for (const stage::Apple& a : stage::apples) {
      if (a.state != stage::kHanging) continue;
      // Gives the steps that bring the apple to between 251 and 265, inside the standing catcher's
      // box from 240 to 274. From y 100 it is 150 / 15 + 1 = 11 steps, ending at 265.
      const int steps = (250 - a.y) / 15 + 1;
      // The prediction ignores hops and fidgets still to come, so some shots may go wrong; the
      // test asks only that the requirement is met.
      const int basket = CatcherXAfter(steps) + 18;
      if (a.x + 6 >= basket - 4 && a.x + 6 <= basket + 4) {
        Shoot(a.x + 6, a.y + 6);
        break;
      }
    }
  }
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_GE(g.loadedCount, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
}

TEST_F(AppleCatchTest, ShootingNothingFails) {
  // Unshot apples never leave the crown, so the time runs out with nothing loaded and a life is
  // lost.
  RunFor(50000, 50);
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.loadedCount, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStageFail, 16, 245));
}

}  // namespace
}  // namespace tumbalo::testing
