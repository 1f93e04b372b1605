// The factory over the whole kind catalogue, and the enemy sheets a stage loads.
#include <gtest/gtest.h>

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/picture_buffers.h"
#include "shooter/world/enemy_sheets.h"
#include "shooter/world/kind_catalogue.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/spawn_object.h"
#include "shooter/world/stage_script.h"
#include "fixture_pictures.h"
#include "world_probe.h"

namespace korvane::testing {
namespace {

// What one kind must look like straight after SpawnObject. A frames value of 0 means that frame
// count and width are not checked. The points are read only for scripted enemies, and stageBoss
// only for bosses.
struct Expected {
  std::int32_t kind;
  std::type_index type;
  std::int32_t w, h, d;
  std::int32_t frames, frameWidth;
  std::int32_t group;
  std::int32_t points;  // hit points, score value and explosion size of an enemy
  std::int32_t vz;
  std::int32_t insetX, insetY;
  std::int32_t stageBoss;
};

template <typename T>
std::type_index T_() {
  // A type_info object cannot be copied into a row, while a type_index can, and it compares by
  // type.
  return std::type_index(typeid(T));
}

// The catalogue as the game's design gives it.
const std::vector<Expected>& Catalogue() {
  // One row per kind, in order from 30000 to 30062 without gaps. The rammers are filed in group
  // 2004, apart from the other enemies in 2002, so a walk over the enemy group does not meet them.
  // The eight rows with stageBoss 1 are the kinds the eight stage scripts end on.
  static const std::vector<Expected> rows = {
      {30000, T_<ThrusterGlow>(), 0, 0, 0, 0, 0, 2006, 0, 0, 0, 0, 0},
      {30001, T_<HarmfulExplosion>(), 124, 124, 200, 7, 64, 2003, 0, 0, 0, 0, 0},
      {30002, T_<Explosion>(), 0, 0, 0, 7, 64, 2006, 0, 0, 0, 0, 0},
      {30003, T_<Projectile>(), 30, 30, 70, 5, 32, 2003, 0, 0, 0, 0, 0},
      {30004, T_<AnimatedShot>(), 30, 30, 100, 4, 28, 2003, 0, 0, 0, 0, 0},
      {30005, T_<Projectile>(), 100, 100, 200, 4, 32, 2003, 0, 0, 0, 0, 0},
      {30006, T_<SideShot>(), 30, 30, 70, 4, 28, 2003, 0, 0, 0, 0, 0},
      {30007, T_<EnemyHomingMissile>(), 25, 25, 120, 0, 0, 2003, 0, 0, 0, 0, 0},
      {30008, T_<Projectile>(), 70, 70, 600, 6, 36, 2001, 0, 0, 0, 0, 0},
      {30009, T_<Projectile>(), 70, 70, 600, 2, 28, 2001, 0, 0, 0, 0, 0},
      {30010, T_<LaserBeam>(), 70, 70, 600, 0, 0, 2001, 0, 0, 0, 0, 0},
      {30011, T_<HomingMissile>(), 70, 70, 400, 0, 0, 2001, 0, 0, 0, 0, 0},
      {30012, T_<SpriteTrailMissile>(), 70, 70, 400, 0, 0, 2001, 0, 0, 0, 0, 0},
      {30013, T_<MicroMissile>(), 70, 70, 400, 0, 0, 2001, 0, 0, 0, 0, 0},
      {30014, T_<Explosion>(), 0, 0, 0, 4, 50, 2006, 0, 100, 0, 0, 0},
      {30015, T_<Explosion>(), 0, 0, 0, 4, 40, 2006, 0, 100, 0, 0, 0},
      {30016, T_<PowerUpItem>(), 56, 56, 450, 8, 32, 2003, 0, -10, 0, 0, 0},
      {30017, T_<PowerUpItem>(), 56, 56, 450, 8, 32, 2003, 0, -10, 0, 0, 0},
      {30018, T_<PowerUpItem>(), 56, 56, 450, 8, 32, 2003, 0, -10, 0, 0, 0},
      {30019, T_<PowerUpItem>(), 56, 56, 450, 8, 32, 2003, 0, -10, 0, 0, 0},
      {30020, T_<PowerUpItem>(), 56, 56, 450, 8, 32, 2003, 0, -10, 0, 0, 0},
      {30021, T_<ScriptedEnemy>(), 54, 68, 200, 4, 20, 2002, 100, -100, 0, 0, 0},
      {30022, T_<ScriptedEnemy>(), 74, 90, 200, 4, 20, 2002, 100, -100, 0, 0, 0},
      {30023, T_<ScriptedEnemy>(), 80, 120, 200, 4, 20, 2002, 200, -100, 0, 0, 0},
      {30024, T_<ScriptedEnemy>(), 80, 120, 200, 4, 20, 2002, 200, -100, 0, 0, 0},
      {30025, T_<ScriptedEnemy>(), 54, 54, 200, 4, 20, 2002, 350, -100, 0, 0, 0},
      {30026, T_<CirclingEnemy>(), 88, 88, 200, 2, 20, 2002, 200, -50, 0, 0, 0},
      {30027, T_<ScriptedEnemy>(), 60, 66, 200, 2, 20, 2002, 400, -100, 0, 0, 0},
      {30028, T_<ScriptedEnemy>(), 80, 96, 200, 2, 20, 2002, 1200, -50, 0, 0, 0},
      {30029, T_<CirclingEnemy>(), 60, 72, 200, 2, 20, 2002, 400, -35, 0, 0, 0},
      {30030, T_<ScriptedEnemy>(), 75, 75, 200, 2, 20, 2002, 300, -50, 0, 0, 0},
      {30031, T_<ScriptedEnemy>(), 60, 68, 200, 2, 20, 2002, 300, -100, 0, 0, 0},
      {30032, T_<ItemCarrier>(), 60, 80, 200, 4, 19, 2002, 250, 0, 0, 0, 0},
      {30033, T_<ItemCarrier>(), 60, 80, 200, 4, 19, 2002, 250, 0, 0, 0, 0},
      {30034, T_<ItemCarrier>(), 60, 80, 200, 4, 19, 2002, 250, 0, 0, 0, 0},
      {30035, T_<ItemCarrier>(), 60, 80, 200, 4, 19, 2002, 250, 0, 0, 0, 0},
      {30036, T_<ItemCarrier>(), 60, 80, 200, 4, 19, 2002, 250, 0, 0, 0, 0},
      {30037, T_<RammingEnemy>(), 254, 240, 100, 6, 44, 2004, 4000, -100, 0, 0, 0},
      {30038, T_<RammingEnemy>(), 200, 180, 100, 6, 36, 2004, 1000, -100, 0, 0, 0},
      {30039, T_<RammingEnemy>(), 84, 84, 100, 6, 28, 2004, 500, -100, 0, 0, 0},
      {30040, T_<Boss>(), 150, 120, 200, 5, 71, 2002, 2200, -20, 0, 0, 0},
      {30041, T_<Boss>(), 150, 120, 200, 5, 71, 2002, 3200, -20, 0, 0, 0},
      {30042, T_<Boss>(), 300, 275, 200, 5, 96, 2002, 8000, -20, 0, 0, 0},
      {30043, T_<Boss>(), 305, 285, 200, 4, 105, 2002, 16500, -20, 70, 50, 1},
      {30044, T_<Boss>(), 80, 104, 200, 5, 40, 2002, 5000, -20, 0, 0, 0},
      {30045, T_<Boss>(), 100, 100, 200, 5, 72, 2002, 2700, -20, 0, 0, 0},
      {30046, T_<Boss>(), 100, 100, 200, 5, 72, 2002, 3500, -20, 0, 0, 0},
      {30047, T_<Boss>(), 120, 142, 200, 4, 60, 2002, 800, -20, 40, 40, 0},
      {30048, T_<Boss>(), 150, 127, 200, 4, 100, 2002, 18000, -20, 0, 0, 1},
      {30049, T_<Boss>(), 150, 127, 200, 4, 100, 2002, 8000, -20, 0, 0, 0},
      {30050, T_<Boss>(), 200, 120, 200, 3, 100, 2002, 3200, -20, 0, 0, 0},
      {30051, T_<Boss>(), 200, 160, 200, 4, 100, 2002, 4500, -20, 0, 0, 0},
      {30052, T_<Boss>(), 150, 140, 200, 4, 100, 2002, 30000, -20, 0, 0, 1},
      {30053, T_<Boss>(), 204, 264, 200, 4, 68, 2002, 2800, -20, 0, 0, 0},
      {30054, T_<Boss>(), 300, 300, 200, 4, 100, 2002, 25000, -20, 75, 75, 1},
      {30055, T_<Boss>(), 156, 264, 200, 4, 52, 2002, 4000, -20, 25, 35, 0},
      {30056, T_<Boss>(), 156, 264, 200, 4, 52, 2002, 2500, -20, 0, 0, 0},
      {30057, T_<Boss>(), 154, 130, 200, 4, 68, 2002, 3000, -20, 20, 40, 0},
      {30058, T_<Boss>(), 400, 336, 200, 4, 100, 2002, 28000, -20, 140, 100, 1},
      {30059, T_<Boss>(), 400, 336, 200, 4, 100, 2002, 9500, -20, 140, 100, 0},
      {30060, T_<Boss>(), 400, 400, 200, 3, 100, 2002, 35000, -20, 150, 150, 1},
      {30061, T_<Boss>(), 592, 528, 200, 5, 148, 2002, 45000, -20, 230, 215, 1},
      {30062, T_<Boss>(), 1008, 468, 200, 1, 252, 2002, 38000, -2, 50, 150, 1},
  };
  return rows;
}

// A device (the random numbers are the device's), with the given pictures as resources.
class SpawnTest : public WorldTest {
 protected:
  SpawnTest() {
    // Enemies register with the ship they target, so it starts fresh and its dependants count
    // comes from this test alone.
    gPlayerShip = PlayerShip{};
    UsePictures({});
  }
  // Replaces the device and with it the state of the random numbers. No seed is set here; a test
  // that depends on the draws sets its own.
  void UsePictures(const std::vector<FixturePicture>& list) {
    device_.reset();
    device_.emplace(list);
  }
  std::optional<FixturePictures> device_;
};

TEST_F(SpawnTest, EveryKindIsMadeAsTheCatalogueSays) {
  // A row lost from the table would otherwise shrink the test without a failure.
  ASSERT_EQ(Catalogue().size(), 63u);
  for (const Expected& e : Catalogue()) {
    SCOPED_TRACE(e.kind);
    GameObject* o = SpawnObject(e.kind, 0, 0);
    ASSERT_NE(o, nullptr);
    // The pointer has to be dereferenced for typeid to give the class really made; typeid of the
    // pointer itself would be the same for each kind.
    EXPECT_EQ(std::type_index(typeid(*o)), e.type);
    EXPECT_EQ(o->kind, e.kind);
    EXPECT_EQ(o->group, e.group);
    // A new object goes to the head of its group, ahead of those made earlier in this loop.
    EXPECT_EQ(GroupList(e.group), o);
    EXPECT_EQ((std::array{o->width, o->height, o->depth}), (std::array{e.w, e.h, e.d}));
    if (e.frames != 0) {
      EXPECT_EQ((std::array{o->frameCount, o->frameWidth}), (std::array{e.frames, e.frameWidth}));
    }
    EXPECT_EQ(o->vz, e.vz);
    EXPECT_EQ((std::array{o->insetX, o->insetY, o->insetZ}), (std::array{e.insetX, e.insetY, 0}));
    EXPECT_EQ(o->keyColour, kKeyColor);
    EXPECT_EQ(o->surfacePixels, gBackBuffer);
    // This takes in the classes derived from ScriptedEnemy as well. They start active and aimed at
    // the player's ship, while all other objects start without a target, and whoever spawns them
    // supplies one if needed.
    if (auto* enemy = dynamic_cast<ScriptedEnemy*>(o)) {
      EXPECT_EQ(enemy->hitPoints, e.points);
      EXPECT_EQ(enemy->scoreValue(), e.kind == 30021 || e.kind == 30022 ? 100 : e.points);
      EXPECT_EQ(enemy->explosionSize, enemy->scoreValue());
      EXPECT_EQ(enemy->state, kActive);
      EXPECT_EQ(enemy->target, &gPlayerShip);
      EXPECT_EQ(enemy->tracking, 1);
      const bool fastShots = e.kind == 30021 || e.kind == 30022 || e.kind == 30031;
      EXPECT_EQ(enemy->shotSpeed(), fastShots ? 100 : 80);
      EXPECT_EQ(enemy->shotDamage(), 20);
    } else {
      EXPECT_EQ(o->target, nullptr);
    }
    if (auto* boss = dynamic_cast<Boss*>(o)) {
      EXPECT_EQ(boss->stageBoss, e.stageBoss);
    }
  }
  // Shows that taking the ship as a target also registered the enemies with it, so that the ship's
  // end can be passed on to them.
  EXPECT_NE(gPlayerShip.dependants, 0);
}

TEST_F(SpawnTest, KindsWithStartValuesOfTheirOwn) {
  auto* rammer = static_cast<ScriptedEnemy*>(SpawnObject(30038, 0, 0));
  EXPECT_EQ(rammer->damage, 100);
  EXPECT_EQ((std::array{rammer->animMode, rammer->firstFrame, rammer->lastFrame}), (std::array{2, 0, 5}));
  // This boss has a fixed starting place, where the enemy in the next test gets its place from
  // random draws.
  auto* ship = SpawnObject(30062, 0, 0);
  EXPECT_EQ((std::array{ship->x, ship->y, ship->z, ship->vx, ship->vy}), (std::array{500, 350, 9000, -1, 0}));
  auto* glow = static_cast<ThrusterGlow*>(SpawnObject(30000, 0, 0));
  EXPECT_EQ(glow->state, kActive);
  EXPECT_EQ(glow->circleSize, (std::array{26, 22, 18, 14, 10}));
  EXPECT_EQ(glow->depthOffset, (std::array{-177, -118, -70, -35, -11}));  // truncated toward zero
  EXPECT_EQ(static_cast<HomingMissile*>(SpawnObject(30013, 0, 0))->trailLength, 1);
  EXPECT_EQ(static_cast<HomingMissile*>(SpawnObject(30007, 0, 0))->trailLength, 3);
  auto* shot = SpawnObject(30004, 0, 0);
  // Both shots start at the same x and y and differ only in depth, 60 against 200.
  EXPECT_EQ((std::array{shot->x, shot->y, shot->z}), (std::array{70, 105, 60}));
  auto* bolt = SpawnObject(30009, 0, 0);
  EXPECT_EQ((std::array{bolt->x, bolt->y, bolt->z}), (std::array{70, 105, 200}));
  EXPECT_EQ(SpawnObject(30016, 0, 0)->state, kInactive);  // activated by whoever drops it
}

TEST_F(SpawnTest, EnemiesStartSomewhereAheadFromThreeDrawsInOrder) {
  handheld::crt::srand(7);
  // The three values are separate declarators, so the draws happen in the order x, y, z; as
  // arguments of one call their order would be open. They give x from -200 to 399, y from -100 to
  // 279 and z from 5500 to 6999.
  const int x = handheld::crt::rand() % 600 - 200, y = handheld::crt::rand() % 380 - 100,
            z = handheld::crt::rand() % 1500 + 5500;
  // The same seed again replays the same numbers for SpawnObject. An extra draw placed before
  // these three in the factory would shift them all and fail the test.
  handheld::crt::srand(7);
  GameObject* enemy = SpawnObject(30025, 0, 0);
  EXPECT_EQ((std::array{enemy->x, enemy->y, enemy->z}), (std::array{x, y, z}));
}

TEST_F(SpawnTest, KindsOutsideTheCatalogueMakeNothingAndAGroupArgumentFilesThere) {
  // These are the numbers just below and just above the catalogue's range. They give null and
  // leave all the groups empty.
  EXPECT_EQ(SpawnObject(29999, 0, 0), nullptr);
  EXPECT_EQ(SpawnObject(30063, 0, 0), nullptr);
  for (GameObject* head : gGroupHeads) EXPECT_EQ(head, nullptr);
  // A group other than 0 takes the place of the kind's own, which for 30011 is 2001.
  GameObject* missile = SpawnObject(30011, kGroupEffects, 0);
  EXPECT_EQ(missile->group, kGroupEffects);
  EXPECT_EQ(GroupList(kGroupEffects), missile);
}

// A stage spawning ten of one mid-boss and one of its twin decodes their shared sheet
// once, into a buffer of the picture's own size.
TEST_F(SpawnTest, PreloadDecodesASharedSheetOnceAtItsOwnSize) {
  // Kinds 30040 and 30041 share the first picture. The second one is there too, so a count of 1
  // also shows that a picture no spawn asks for is not decoded.
  UsePictures({{514, 12, 5, 0x07E0}, {545, 80, 25, 0x001F}});
  std::vector<std::int32_t> script;
  // Ten spawns at ticks 100 to 190, then the twin at 300. The view command after them checks that
  // the preload steps over records that are not spawns.
  for (int i = 0; i < 10; ++i) script.insert(script.end(), {100 + i * 10, 200000, 7, 30040, 0, 0, 6000, 0, 0, 0});
  script.insert(script.end(), {300, 200000, 7, 30041, 0, 0, 6000, 0, 0, 0});
  script.insert(script.end(), {400, 200001, 3, 120, 155, 600});
  script.insert(script.end(), {-1, 0, 0});
  SetStageScript(script.data());
  // The slots are global, so sheets loaded by an earlier test are cleared before the preload is
  // judged.
  gEnemySheets.fill({});
  PreloadEnemySheets();
  EXPECT_EQ(gPictureBuffers.count(), 1);
  EXPECT_EQ(EnemySheetSlot(30040), EnemySheetSlot(30041));
  const PictureRef sheet = EnemySheet(30041);
  ASSERT_NE(sheet.pixels, nullptr);
  EXPECT_EQ((std::array{sheet.width, sheet.height}), (std::array{12, 5}));
  // Index 59 is the last of the 12 * 5 pixels, so the picture was decoded to its end.
  EXPECT_EQ(sheet.pixels[59], 0x07E0);
  EXPECT_EQ(EnemySheet(30021).pixels, nullptr);  // not in the script
  // An enemy whose sheet holds fewer frames than it has draws none of the missing ones.
  GameObject* boss = SpawnObject(30040, 0, 0);
  EXPECT_EQ(boss->frameHeight, 5);
  // The count stays the catalogue's 5 although a sheet 12 wide cannot hold even one frame of 71.
  // The height comes from the sheet itself.
  EXPECT_EQ(boss->frameCount, 5);
  // The script's words live in the local vector, so the pointer to them must not outlast this
  // test.
  SetStageScript(nullptr);
}

TEST_F(SpawnTest, TheSheetlessBossGetsABlankBufferAndAMissingSheetLeavesItsSlotEmpty) {
  LoadEnemySheet(30042);
  const PictureRef blank = EnemySheet(30042);
  ASSERT_NE(blank.pixels, nullptr);
  // The width is the boss's 5 frames of 96 each.
  EXPECT_EQ((std::array{blank.width, blank.height}), (std::array{480, 89}));
  // The last pixel stands for the whole buffer, which is filled with the key colour up to its end.
  EXPECT_EQ(blank.pixels[480 * 89 - 1], kKeyColor);
  // This kind does have a picture of its own, but the device holds none, so the slot stays empty
  // and no blank is made.
  LoadEnemySheet(30043);
  EXPECT_EQ(EnemySheet(30043).pixels, nullptr);
  GameObject* boss = SpawnObject(30043, 0, 0);
  // The view is set up and the boss put straight ahead at depth 1000, so it would land on the
  // screen. An untouched buffer then comes from the missing sheet and not from a place out of
  // sight.
  gPlayView.vanishX = 120, gPlayView.vanishY = 155, gPlayView.focal = 600;
  boss->x = 0, boss->y = 0, boss->z = 1000;
  for (std::uint16_t& p : gBackBuffer) p = 0x1234;
  boss->DrawFrame(kDrawCopy, 0);
  // One flag gathers all the pixels, so a failure is reported once and not for each pixel.
  bool untouched = true;
  for (std::uint16_t p : gBackBuffer) untouched = untouched && p == 0x1234;
  EXPECT_TRUE(untouched);
  // Empties the global slots again so that the blank sheet does not reach a later test.
  gEnemySheets.fill({});
}

}  // namespace
}  // namespace korvane::testing
