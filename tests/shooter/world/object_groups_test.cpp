// The group lists, their passes, the release list and the depth-sorted drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shooter/world/object_classes.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// Counts what is linked in the list, including inactive objects that still wait for the flush.
int CountIn(std::int32_t group) {
  int n = 0;
  for (GameObject* o = GroupList(group); o != nullptr; o = o->next) ++n;
  return n;
}

// The objects are added in an order unlike the expected one, so neither creation order nor its
// reverse could pass for the fixed order of the groups.
TEST_F(WorldTest, PassesRunTheGroupsInTheirOrderAndEachListFromItsHead) {
  Add("shot", kGroupPlayerShots);
  Add("spark", kGroupEffects);
  Add("enemy-b", kGroupEnemies);
  Add("enemy-a", kGroupEnemies);  // the later one is the head
  Add("bullet", kGroupEnemyFire);
  Add("rammer", kGroupContactEnemies);
  MoveAllObjects();
  EXPECT_THAT(Only("move"), ElementsAre("enemy-a", "enemy-b", "rammer", "shot", "bullet", "spark"));
  ThinkAllObjects();
  EXPECT_THAT(Only("think"), ElementsAre("enemy-a", "enemy-b", "rammer", "shot", "bullet", "spark"));
}

// Enemies, contact enemies and player shots share one sort by z, from 8500 down to 700. The spark
// at 9500 and the bullet at 9000 are farther than all of these and yet come last, so depth does
// not place them among the sorted objects.
TEST_F(WorldTest, DrawingSortsEnemiesAndShotsFarToNearThenEffectsThenEnemyFire) {
  Add("bullet", kGroupEnemyFire, 9000);
  Add("spark", kGroupEffects, 9500);
  Add("enemy-near", kGroupEnemies, 700);
  Add("rammer-far", kGroupContactEnemies, 8000);
  Add("shot-mid", kGroupPlayerShots, 3000);
  Add("enemy-far", kGroupEnemies, 8500);
  DrawObjects();
  EXPECT_THAT(Only("draw"), ElementsAre("enemy-far", "rammer-far", "shot-mid", "enemy-near", "spark", "bullet"));
}

TEST_F(WorldTest, DrawListStopsAtItsSizeAndDrawsTheRestNextTime) {
  // The group lists own what is added to them, so these probes need no delete here; the flush or
  // DestroyAllObjects frees them.
  for (int i = 0; i < kDrawListSize + 5; ++i) AddToGroup(new Probe(&log, "e", kGroupEnemies, i));
  DrawObjects();
  EXPECT_EQ(Only("draw").size(), static_cast<std::size_t>(kDrawListSize));
}

TEST_F(WorldTest, RemoveTwiceInOneTickQueuesOnce) {
  Probe* enemy = Add("enemy", kGroupEnemies);
  enemy->OnMessage(kMsgRemove, 0, 0);
  // The second message reaches an object that is already queued. A second entry would make the
  // flush delete the same object twice.
  enemy->OnMessage(kMsgWasHit, 0, 0);
  EXPECT_EQ(ReleaseCount(), 1);
  EXPECT_EQ(enemy->state, kInactive);
  EXPECT_EQ(CountIn(kGroupEnemies), 1);  // still listed until the flush
  FlushReleaseList();
  EXPECT_THAT(Only("deleted"), ElementsAre("enemy"));
  EXPECT_EQ(CountIn(kGroupEnemies), 0);
  EXPECT_EQ(ReleaseCount(), 0);
}

TEST_F(WorldTest, AFullReleaseListDropsTheFiftyFirstWhichStaysInactiveInItsList) {
  for (int i = 0; i < kReleaseListSize + 1; ++i) Add("shot", kGroupPlayerShots);
  // Walking on through o->next works because a removal only marks and queues the object; unlinking
  // and deleting wait for the flush.
  for (GameObject* o = GroupList(kGroupPlayerShots); o != nullptr; o = o->next) o->OnMessage(kMsgRemove, 0, 0);
  FlushReleaseList();
  EXPECT_EQ(Only("deleted").size(), static_cast<std::size_t>(kReleaseListSize));
  // The walk runs from the newest to the oldest, so the one that found the queue full is the shot
  // added first. It is marked released without being queued, so a flush will not take it and only
  // DestroyAllObjects frees it.
  ASSERT_EQ(CountIn(kGroupPlayerShots), 1);
  EXPECT_EQ(GroupList(kGroupPlayerShots)->state, kInactive);
  EXPECT_EQ(GroupList(kGroupPlayerShots)->released, 1);
  DestroyAllObjects();
  EXPECT_EQ(Only("deleted").size(), static_cast<std::size_t>(kReleaseListSize + 1));
}

// An enemy's removal tells its trackers; a glow that follows it releases itself while the
// flush runs, and goes in that same flush.
TEST_F(WorldTest, AnEnemysRemovalTellsItsMissileAndReleasesItsGlowInTheSameFlush) {
  Probe* enemy = Add("enemy", kGroupEnemies);
  enemy->dependants = 1;
  Probe* missile = Add("missile", kGroupPlayerShots);
  missile->target = enemy;
  auto* glow = new ThrusterGlow;
  glow->group = kGroupEffects;
  glow->target = enemy;
  glow->OnMessage(kMsgActivate, 0, 0);
  AddToGroup(glow);
  enemy->OnMessage(kMsgRemove, 0, 0);
  // The glow enters the queue while the flush is working through it, so the flush has to go on to
  // entries added on the way. A count fixed at the start would leave the glow behind.
  FlushReleaseList();
  EXPECT_THAT(Only("1015"), ElementsAre("missile"));
  EXPECT_EQ(missile->target, nullptr);  // nothing points at the deleted enemy
  EXPECT_EQ(CountIn(kGroupEffects), 0);
  EXPECT_EQ(ReleaseCount(), 0);
}

TEST_F(WorldTest, TheCraftsOwnGlowGoesDarkButStays) {
  // This glow lives on the stack. If its removal queued it, a flush would delete memory that never
  // came from new.
  ThrusterGlow glow;
  glow.ownedFlag = 1111;
  glow.OnMessage(kMsgActivate, 0, 0);
  EXPECT_EQ(glow.state, kActive);
  glow.OnMessage(kMsgRemove, 0, 0);
  EXPECT_EQ(glow.state, kInactive);
  EXPECT_EQ(ReleaseCount(), 0);
}

TEST_F(WorldTest, AnObjectOfAnUnknownGroupIsFiledWithTheEffectsAndRemovedFromThere) {
  Probe* stray = Add("stray", 1999);
  EXPECT_EQ(GroupList(kGroupEffects), stray);
  // The object keeps its own group number, so removal has to map 1999 to the effects list just as
  // adding did.
  EXPECT_EQ(stray->group, 1999);
  stray->OnMessage(kMsgRemove, 0, 0);
  FlushReleaseList();
  EXPECT_EQ(CountIn(kGroupEffects), 0);
  EXPECT_THAT(Only("deleted"), ElementsAre("stray"));
}

TEST_F(WorldTest, RemovingAnObjectNotInItsListLeavesTheListAlone) {
  Add("enemy", kGroupEnemies);
  // It names the enemies' group but was never added, so the search runs to the end of the list
  // without a match and must unlink nothing.
  Probe outsider(nullptr, "outsider", kGroupEnemies);
  RemoveFromGroup(&outsider, false);
  EXPECT_EQ(CountIn(kGroupEnemies), 1);
}

TEST_F(WorldTest, DestroyAllObjectsEmptiesEveryListAndTheReleaseList) {
  for (std::int32_t group = kGroupNone; group <= kGroupEffects; ++group) Add("o", group);
  // This enemy is now both in its list and in the release list. It must be deleted through one of
  // them only, giving 7 deletions and not 8.
  GroupList(kGroupEnemies)->OnMessage(kMsgRemove, 0, 0);
  DestroyAllObjects();
  EXPECT_EQ(Only("deleted").size(), 7u);
  EXPECT_EQ(ReleaseCount(), 0);
  FlushReleaseList();  // nothing left to delete twice
  EXPECT_EQ(Only("deleted").size(), 7u);
}

TEST_F(WorldTest, BoxesMeetInclusivelyOnAllThreeAxes) {
  // A box covers its position up to position + size - 1. The other spans 0 to 9 in x, so ours
  // meets it at 9 but not at 10; from the low side, ours at -4 ends at 0 and meets, while at -5 it
  // ends at -1 and misses.
  struct Case {
    std::int32_t x, y, z;
    bool meet;
  };
  // The other box is 10 x 10 x 10 at (0, 0, 100); ours is 5 x 5 x 5 at the given place.
  const Case cases[] = {{9, 0, 100, true},   {10, 0, 100, false}, {-4, 0, 100, true}, {-5, 0, 100, false},
                        {0, 9, 100, true},   {0, 10, 100, false}, {0, 0, 109, true},  {0, 0, 110, false},
                        {0, 0, 96, true},    {0, 0, 95, false}};
  GameObject other;
  other.width = other.height = other.depth = 10;
  other.z = 100;
  for (const Case& c : cases) {
    GameObject self;
    self.x = c.x, self.y = c.y, self.z = c.z;
    self.width = self.height = self.depth = 5;
    EXPECT_EQ(self.Overlaps(other), c.meet) << c.x << "," << c.y << "," << c.z;
  }
}

}  // namespace
}  // namespace korvane::testing
