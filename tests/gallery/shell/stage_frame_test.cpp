// The stage frame: the countdown, the buttons and the reload zone, the bullet holes and
// the taps of a stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

using namespace common_sheet;

int Count(const std::vector<int>& sounds, int id) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

class StageFrameTest : public GalleryTest {
 protected:
  // Starting the stage makes sounds of its own, so the log is emptied here and each test counts
  // only the sounds it causes.
  StageFrameTest() {
    StartAndPlay(1);
    TakeSounds();
  }
};

TEST_F(StageFrameTest, ACountdownOfThirtyShowsThirtyToOneWarnsOnTheLastTenAndEndsOnTheThirtyFirstTick) {
  g.timeLeft = 30;
  for (int tick = 1; tick <= 30; ++tick) {
    TickCountdown();
    // The figure is drawn before the count drops: tick 1 finds 30 and shows 30, tick 30 shows 1.
    // Only the units digit is compared, so 30 expects the glyph cell at 0 and 29 the cell at 9
    // widths.
    const int shown = 31 - tick;
    EXPECT_TRUE(ShowsCommon({kLargeDigitW * (shown % 10), kLargeDigitsY, kLargeDigitW, kLargeDigitH}, 120, 2))
        << "tick " << tick;
    ASSERT_EQ(g.stageOver, 0) << "tick " << tick;
  }
  EXPECT_EQ(Count(TakeSounds(), SoundId::TimeWarning), 9);  // the ticks finding 9 .. 1
  // The count has reached 0 by now. This tick still warns, and it is the one that ends the stage.
  TickCountdown();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_EQ(g.stageRunning, 0);
  EXPECT_EQ(Count(TakeSounds(), SoundId::TimeWarning), 1);  // and the one finding 0
}

TEST_F(StageFrameTest, ButtonsAreHitInsideTheirRectanglesOnly) {
  struct Case {
    int x;
    int y;
    int next;
    int start;
  };
  // The points straddle the edges. Next takes x from 174 to 232 and Start from 179 to 232, both on
  // rows 263 to 277, so a point such as (179, 270) hits both and 178 hits Next alone. That makes
  // five hits on Next and three on Start, the eight sounds counted below.
  const std::vector<Case> cases{{174, 270, 1, 0}, {178, 270, 1, 0}, {179, 270, 1, 1}, {232, 263, 1, 1},
                                {233, 270, 0, 0}, {200, 277, 1, 1}, {200, 278, 0, 0}, {200, 262, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HitNextButton(c.x, c.y), c.next) << c.x << "," << c.y;
    EXPECT_EQ(HitStartButton(c.x, c.y), c.start) << c.x << "," << c.y;
  }
  EXPECT_EQ(Count(TakeSounds(), SoundId::Confirm), 8);  // one a button hit
}

TEST_F(StageFrameTest, TheReloadZoneFollowsTheCorner) {
  struct Case {
    int corner;
    int x;
    int y;
    int hit;
  };
  // Corners run clockwise from the top left, each zone 45 by 25 pixels: corner 1 ends at (44, 24)
  // and corner 3 begins at (195, 270). A corner out of range still gives a zone, 9 answering where
  // 4 does and -2 where 1 does.
  const std::vector<Case> cases{{1, 0, 0, 1},     {1, 44, 24, 1},   {1, 45, 0, 0},     {1, 0, 25, 0},
                                {2, 195, 0, 1},   {2, 194, 0, 0},   {3, 239, 294, 1},  {3, 195, 269, 0},
                                {4, 0, 270, 1},   {4, 45, 294, 0},  {9, 0, 270, 1},    {-2, 0, 0, 1}};
  for (const Case& c : cases) {
    g.reloadCorner = c.corner;
    EXPECT_EQ(HitReloadZone(c.x, c.y), c.hit) << "corner " << c.corner << " at " << c.x << "," << c.y;
  }
}

TEST_F(StageFrameTest, SixHolesAtMostAndAFreedHoleOutsideTheSlotsTouchesNothing) {
  ClearBulletHoles();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(AddBulletHole(100 + 10 * i, 150), i);
  // This field lies outside the hole array and is compared after the two frees, to show that a
  // slot out of range changes nothing there.
  const std::int32_t spawn = g.spawnPeriodMs;
  EXPECT_EQ(AddBulletHole(50, 50), kNoHoleSlot);
  FreeBulletHole(kNoHoleSlot);  // a stage freeing "the shot's hole" when none was added
  FreeBulletHole(-1);
  EXPECT_EQ(g.spawnPeriodMs, spawn);
  for (const BulletHole& hole : g.bulletHoles) EXPECT_EQ(hole.active, 1);
  FreeBulletHole(2);
  EXPECT_EQ(g.bulletHoles[2].active, 0);
  // The freed slot is taken again, and the stored position is the tap less 2 on both axes, which
  // centres the 5 pixel hole: (7, 9) gives (5, 7).
  EXPECT_EQ(AddBulletHole(7, 9), 2);
  EXPECT_EQ(g.bulletHoles[2].x, 5);
  EXPECT_EQ(g.bulletHoles[2].y, 7);
}

TEST_F(StageFrameTest, AHoleShowsItsFiveFramesThenGoes) {
  ClearBulletHoles();
  AddBulletHole(120, 150);
  for (int frame = 0; frame < 5; ++frame) {
    DrawBulletHoles();
    EXPECT_TRUE(ShowsCommon({kHoleFramesX + kHoleSize * frame, kHoleFramesY, kHoleSize, kHoleSize}, 118, 148))
        << "frame " << frame;
    AnimateBulletHoles();
  }
  // The fifth step only marks the hole done. The next draw restores the background and frees the
  // slot, with the source back on the first frame for its next use.
  EXPECT_EQ(g.bulletHoles[0].done, 1);
  DrawBulletHoles();
  EXPECT_EQ(g.bulletHoles[0].active, 0);
  EXPECT_TRUE(ShowsBackground(118, 148, 5, 5));
  EXPECT_EQ(g.bulletHoles[0].srcX, kHoleFramesX);
  EXPECT_EQ(g.bulletHoles[0].srcY, kHoleFramesY);
}

TEST_F(StageFrameTest, AHoleNearTheTopRedrawsTheHeadUpDisplay) {
  ClearBulletHoles();
  // The top strip is wiped first, so the score label found below can only come from the redraw
  // that the holes set off.
  EraseFromScene(0, 0, 240, 30);
  AddBulletHole(100, 30);  // its top row is 28
  AddBulletHole(0, 0);     // a hole reaching past the screen's corner is clipped
  AddBulletHole(239, 294);
  DrawBulletHoles();
  EXPECT_TRUE(ShowsCommon(kScoreLabel, 22, 1));
  // The hole at (0, 0) starts at (-2, -2), so its first two columns and rows are cut and the
  // remaining 3 by 3 pixels begin at source offset 2.
  EXPECT_TRUE(ShowsCommon({kHoleFramesX + 2, kHoleFramesY + 2, 3, 3}, 0, 0));
}

TEST_F(StageFrameTest, TapsShootReloadOrDoNothingWithAnEmptyGun) {
  g.reloadCorner = 2;
  g.bullets = 0;
  Tap(120, 150);
  EXPECT_EQ(g.shots, 0);
  EXPECT_TRUE(TakeSounds().empty());
  Tap(220, 10);  // the reload zone: a full gun, no shot
  EXPECT_EQ(g.bullets, 6);
  EXPECT_EQ(g.shots, 0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::Reload});
  for (int x = 0; x < 6; ++x) EXPECT_TRUE(ShowsCommon(kCartridge, 199 + 7 * x, 1));
  Tap(120, 150);
  EXPECT_EQ(g.bullets, 5);
  EXPECT_EQ(g.shots, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::Shot});
  // Six cartridges stand 7 pixels apart from x 199, and a shot removes the leftmost.
  EXPECT_TRUE(ShowsBackground(199, 1, 7, 19));
}

// This uses the base fixture because StageFrameTest has already played past the rules card.
TEST_F(GalleryTest, TheRulesCardWaitsForStartAndTheResultForNext) {
  StartStage(1);
  EXPECT_EQ(g.scene, 1);
  EXPECT_EQ(g.rulesCardShown, 1);
  EXPECT_EQ(g.stageRunning, 0);
  EXPECT_EQ(g.timeLeft, 30);
  EXPECT_TRUE(ShowsCommon(kStageRules, 23, 20));
  EXPECT_TRUE(ShowsCommon(kStartButton, 179, 263));
  Tap(120, 150);  // no shot while the card is up
  EXPECT_EQ(g.shots, 0);
  Tap(200, 270);
  EXPECT_EQ(g.rulesCardShown, 0);
  EXPECT_EQ(g.stageRunning, 1);
  EndStage();
  EXPECT_EQ(g.stageOver, 1);
  EXPECT_TRUE(ShowsCommon(kNextButton, 174, 263));
  Tap(120, 150);
  EXPECT_EQ(g.shots, 0);
  // Next leads back to the stage select.
  Tap(180, 270);
  EXPECT_EQ(g.stageOver, 0);
  EXPECT_EQ(g.scene, SceneCode::StageSelect);
}

}  // namespace
}  // namespace tumbalo::testing
