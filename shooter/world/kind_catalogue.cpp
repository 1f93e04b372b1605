/*
 * Holds one constant row per object kind, giving its class, box, picture, frames, group, start
 * place, velocity, points and other traits. Rows stand in kind order without gaps, so FindKind
 * turns a kind into an index by subtraction instead of searching, and a compile-time check guards
 * that order. Enemy rows are mostly built by a helper that fills in what enemies have in common.
 * The sheet loader reads an enemy's picture from here to find its sheet slot.
 */
#include "shooter/world/kind_catalogue.h"

#include <array>

namespace korvane {
namespace {

using C = KindClass;
using P = StartPlace;
using X = KindExtra;

// Group names for the rows below; Enemy uses E2 and R4, while the rows written out in full use the
// others and E2.
constexpr std::int32_t P1 = kGroupPlayerShots, E2 = kGroupEnemies, F3 = kGroupEnemyFire,
                       R4 = kGroupContactEnemies, X6 = kGroupEffects;

// An enemy: class, box, points, vz, sheet and frames, insets, stage boss.
constexpr KindEntry Enemy(std::int32_t kind, C kindClass, std::int32_t w, std::int32_t h, std::int32_t points,
                          std::int32_t vz, std::int32_t sheet, std::int32_t frames, std::int32_t frameWidth,
                          std::int32_t insetX = 0, std::int32_t insetY = 0, std::int32_t stageBoss = 0,
                          X extra = X::kNone) {
  // Depth and group follow from the class alone. Kind 30039 is a ramming enemy, so it gets depth
  // 100 and the contact group R4; kind 30043 is a boss and gets depth 200 and E2. A new class that
  // should hurt on contact must be added to both conditions.
  const std::int32_t d = kindClass == C::kRammingEnemy ? 100 : 200;
  const std::int32_t group = kindClass == C::kRammingEnemy ? R4 : E2;
  // The zeros are the x and y velocity, the z inset and the trail. An enemy needing another start
  // place or a sideways drift cannot come from this helper, which is why kind 30062 is written out
  // as a KindEntry.
  return {kind, kindClass, w, h, d, sheet, frames, frameWidth, group, P::kRandomEnemy, 0, 0, vz,
          points, insetX, insetY, 0, stageBoss, 0, extra};
}

// An enemy's picture id must also be in kSheetIds in enemy_sheets.cpp, otherwise EnemySheetSlot
// returns -1 and LoadEnemySheet shows its error box. Kinds may repeat an id to share a sheet, as
// 30021 and 30022 do with 545. Among the enemies only 30042 has kNoPicture, which matches the slot
// that is filled with the key colour.
constexpr std::array<KindEntry, kKindCount> kCatalogue = {{
    // kind, class, box, picture, frames x width, group, place, velocity, points, insets, boss, trail, extra
    {30000, C::kThrusterGlow, 0, 0, 0, kNoPicture, 0, 0, X6, P::kOrigin, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kGlow},
    {30001, C::kHarmfulExplosion, 124, 124, 200, 513, 7, 64, F3, P::kOrigin, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30002, C::kExplosion, 0, 0, 0, 513, 7, 64, X6, P::kOrigin, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30003, C::kProjectile, 30, 30, 70, 535, 5, 32, F3, P::kEnemyShot, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30004, C::kAnimatedShot, 30, 30, 100, 546, 4, 28, F3, P::kEnemyShot, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30005, C::kProjectile, 100, 100, 200, 544, 4, 32, F3, P::kEnemyShot, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30006, C::kSideShot, 30, 30, 70, 542, 4, 28, F3, P::kEnemyShot, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30007, C::kEnemyHomingMissile, 25, 25, 120, kNoPicture, 0, 0, F3, P::kOrigin, 0, 0, 0, 0, 0, 0, 0, 0, 3,
     X::kNone},
    {30008, C::kProjectile, 70, 70, 600, kCraftShotPicture, 6, 36, P1, P::kPlayerShot, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     X::kNone},
    {30009, C::kProjectile, 70, 70, 600, kCraftShotPicture, 2, 28, P1, P::kPlayerShot, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     X::kNone},
    {30010, C::kLaserBeam, 70, 70, 600, kNoPicture, 0, 0, P1, P::kPlayerShot, 0, 0, 0, 0, 0, 0, 0, 0, 0, X::kNone},
    {30011, C::kHomingMissile, 70, 70, 400, kNoPicture, 0, 0, P1, P::kMissile, 0, 0, 0, 0, 0, 0, 0, 0, 3, X::kNone},
    {30012, C::kSpriteTrailMissile, 70, 70, 400, kNoPicture, 0, 0, P1, P::kMissile, 0, 0, 0, 0, 0, 0, 0, 0, 3,
     X::kNone},
    {30013, C::kMicroMissile, 70, 70, 400, kNoPicture, 0, 0, P1, P::kMissile, 0, 0, 0, 0, 0, 0, 0, 0, 1, X::kNone},
    {30014, C::kExplosion, 0, 0, 0, 540, 4, 50, X6, P::kOrigin, 0, 0, 100, 0, 0, 0, 0, 0, 0, X::kNone},
    {30015, C::kExplosion, 0, 0, 0, 559, 4, 40, X6, P::kOrigin, 0, 0, 100, 0, 0, 0, 0, 0, 0, X::kNone},
    {30016, C::kPowerUpItem, 56, 56, 450, 560, 8, 32, F3, P::kOrigin, 0, 0, -10, 0, 0, 0, 0, 0, 0, X::kNone},
    {30017, C::kPowerUpItem, 56, 56, 450, 560, 8, 32, F3, P::kOrigin, 0, 0, -10, 0, 0, 0, 0, 0, 0, X::kNone},
    {30018, C::kPowerUpItem, 56, 56, 450, 560, 8, 32, F3, P::kOrigin, 0, 0, -10, 0, 0, 0, 0, 0, 0, X::kNone},
    {30019, C::kPowerUpItem, 56, 56, 450, 560, 8, 32, F3, P::kOrigin, 0, 0, -10, 0, 0, 0, 0, 0, 0, X::kNone},
    {30020, C::kPowerUpItem, 56, 56, 450, 560, 8, 32, F3, P::kOrigin, 0, 0, -10, 0, 0, 0, 0, 0, 0, X::kNone},
    // kind, class, box, points, vz, sheet, frames x width, insets, boss, extra
    Enemy(30021, C::kScriptedEnemy, 54, 68, 100, -100, 545, 4, 20, 0, 0, 0, X::kParameterBlock),
    Enemy(30022, C::kScriptedEnemy, 74, 90, 100, -100, 545, 4, 20, 0, 0, 0, X::kParameterBlock),
    Enemy(30023, C::kScriptedEnemy, 80, 120, 200, -100, 541, 4, 20),
    Enemy(30024, C::kScriptedEnemy, 80, 120, 200, -100, 541, 4, 20),
    Enemy(30025, C::kScriptedEnemy, 54, 54, 350, -100, 552, 4, 20),
    Enemy(30026, C::kCirclingEnemy, 88, 88, 200, -50, 548, 2, 20),
    Enemy(30027, C::kScriptedEnemy, 60, 66, 400, -100, 549, 2, 20),
    Enemy(30028, C::kScriptedEnemy, 80, 96, 1200, -50, 550, 2, 20),
    Enemy(30029, C::kCirclingEnemy, 60, 72, 400, -35, 551, 2, 20),
    Enemy(30030, C::kScriptedEnemy, 75, 75, 300, -50, 547, 2, 20),
    Enemy(30031, C::kScriptedEnemy, 60, 68, 300, -100, 558, 2, 20, 0, 0, 0, X::kParameterBlock),
    Enemy(30032, C::kItemCarrier, 60, 80, 250, 0, 536, 4, 19),
    Enemy(30033, C::kItemCarrier, 60, 80, 250, 0, 536, 4, 19),
    Enemy(30034, C::kItemCarrier, 60, 80, 250, 0, 536, 4, 19),
    Enemy(30035, C::kItemCarrier, 60, 80, 250, 0, 536, 4, 19),
    Enemy(30036, C::kItemCarrier, 60, 80, 250, 0, 536, 4, 19),
    Enemy(30037, C::kRammingEnemy, 254, 240, 4000, -100, 537, 6, 44, 0, 0, 0, X::kRamming),
    Enemy(30038, C::kRammingEnemy, 200, 180, 1000, -100, 538, 6, 36, 0, 0, 0, X::kRamming),
    Enemy(30039, C::kRammingEnemy, 84, 84, 500, -100, 539, 6, 28, 0, 0, 0, X::kRamming),
    Enemy(30040, C::kBoss, 150, 120, 2200, -20, 514, 5, 71),
    Enemy(30041, C::kBoss, 150, 120, 3200, -20, 514, 5, 71),
    Enemy(30042, C::kBoss, 300, 275, 8000, -20, kNoPicture, 5, 96),
    Enemy(30043, C::kBoss, 305, 285, 16500, -20, 515, 4, 105, 70, 50, 1),
    Enemy(30044, C::kBoss, 80, 104, 5000, -20, 511, 5, 40),
    Enemy(30045, C::kBoss, 100, 100, 2700, -20, 522, 5, 72),
    Enemy(30046, C::kBoss, 100, 100, 3500, -20, 522, 5, 72),
    Enemy(30047, C::kBoss, 120, 142, 800, -20, 518, 4, 60, 40, 40),
    Enemy(30048, C::kBoss, 150, 127, 18000, -20, 519, 4, 100, 0, 0, 1),
    Enemy(30049, C::kBoss, 150, 127, 8000, -20, 519, 4, 100),
    Enemy(30050, C::kBoss, 200, 120, 3200, -20, 520, 3, 100),
    Enemy(30051, C::kBoss, 200, 160, 4500, -20, 521, 4, 100),
    Enemy(30052, C::kBoss, 150, 140, 30000, -20, 517, 4, 100, 0, 0, 1),
    Enemy(30053, C::kBoss, 204, 264, 2800, -20, 528, 4, 68),
    Enemy(30054, C::kBoss, 300, 300, 25000, -20, 524, 4, 100, 75, 75, 1),
    Enemy(30055, C::kBoss, 156, 264, 4000, -20, 525, 4, 52, 25, 35),
    Enemy(30056, C::kBoss, 156, 264, 2500, -20, 526, 4, 52),
    Enemy(30057, C::kBoss, 154, 130, 3000, -20, 527, 4, 68, 20, 40),
    Enemy(30058, C::kBoss, 400, 336, 28000, -20, 523, 4, 100, 140, 100, 1),
    Enemy(30059, C::kBoss, 400, 336, 9500, -20, 523, 4, 100, 140, 100),
    Enemy(30060, C::kBoss, 400, 400, 35000, -20, 534, 3, 100, 150, 150, 1),
    Enemy(30061, C::kBoss, 592, 528, 45000, -20, 530, 5, 148, 230, 215, 1),
    // The capital ship: the whole picture as its one frame, drifting in from far away.
    KindEntry{30062, C::kBoss, 1008, 468, 200, 499, 1, 252, E2, P::kCapitalShip, -1, 0, -2, 38000, 50, 150, 0, 1, 0,
              X::kNone},
}};

constexpr bool CatalogueInKindOrder() {
  for (int i = 0; i < kKindCount; ++i) {
    // Row i must hold kind 30000 + i. Were 30008 and 30009 swapped, the check would fail at i = 8.
    // A row left out fails too: later kinds move up one place, and the array's last element is
    // zero-filled with kind 0.
    if (kCatalogue[static_cast<std::size_t>(i)].kind != kFirstKind + i) return false;
  }
  return true;
}
// Checked while compiling, so a misplaced row stops the build instead of giving one kind another's
// traits.
static_assert(CatalogueInKindOrder());

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and copies
// nothing.
std::span<const KindEntry> KindCatalogue() { return kCatalogue; }

const KindEntry* FindKind(std::int32_t kind) {
  // Both ends are tested before the subtraction, because a kind below the first would become a
  // huge unsigned index. PreloadEnemySheets relies on the null result to drop unknown kinds found
  // in stage data.
  if (kind < kFirstKind || kind > kLastKind) return nullptr;
  // Kind 30042 lands on row 42. The pointer leads into the constant table, so callers may keep it
  // and must not free it.
  return &kCatalogue[static_cast<std::size_t>(kind - kFirstKind)];
}

// Enemies are the tail of the kind range, so a new kind placed after them would count as an enemy
// too. EnemySheetSlot uses this test before it dereferences FindKind's result without a null
// check.
bool IsEnemyKind(std::int32_t kind) { return kind >= kFirstEnemyKind && kind <= kLastKind; }

}  // namespace korvane
