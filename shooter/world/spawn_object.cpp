/*
 * Turns a catalogue entry into a live object: the kind number picks the entry, the entry's class
 * picks the C++ type, and the entry's numbers then fill in box, place, picture, speed and insets.
 * Enemies get a further layer of target, script and points, which ApplyClassExtras may overwrite,
 * so it runs after them and before activation. The finished object goes to AddToGroup, whose
 * result is what the caller receives.
 */
#include "shooter/world/spawn_object.h"

#include <array>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/world/enemy_sheets.h"
#include "shooter/world/kind_catalogue.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_pictures.h"

namespace korvane {
namespace {

// A class value with no case here falls through to a plain GameObject, so the result is never
// null.
GameObject* MakeObjectOf(KindClass kindClass) {
  switch (kindClass) {
    case KindClass::kThrusterGlow: return new ThrusterGlow;
    case KindClass::kHarmfulExplosion: return new HarmfulExplosion;
    case KindClass::kExplosion: return new Explosion;
    case KindClass::kProjectile: return new Projectile;
    case KindClass::kAnimatedShot: return new AnimatedShot;
    case KindClass::kSideShot: return new SideShot;
    case KindClass::kLaserBeam: return new LaserBeam;
    case KindClass::kPowerUpItem: return new PowerUpItem;
    case KindClass::kHomingMissile: return new HomingMissile;
    case KindClass::kSpriteTrailMissile: return new SpriteTrailMissile;
    case KindClass::kMicroMissile: return new MicroMissile;
    case KindClass::kEnemyHomingMissile: return new EnemyHomingMissile;
    case KindClass::kScriptedEnemy: return new ScriptedEnemy;
    case KindClass::kCirclingEnemy: return new CirclingEnemy;
    case KindClass::kItemCarrier: return new ItemCarrier;
    case KindClass::kRammingEnemy: return new RammingEnemy;
    case KindClass::kBoss: return new Boss;
  }
  return new GameObject;
}

void Place(GameObject& object, StartPlace place) {
  switch (place) {
    case StartPlace::kOrigin: return;
    case StartPlace::kEnemyShot: object.x = 70, object.y = 105, object.z = 60; return;
    case StartPlace::kPlayerShot: object.x = 70, object.y = 105, object.z = 200; return;
    case StartPlace::kMissile: object.x = 0, object.y = 0, object.z = 200; return;
    case StartPlace::kCapitalShip: object.x = 500, object.y = 350, object.z = 9000; return;
    case StartPlace::kRandomEnemy: {
      // Three draws, in this order.
      const std::int32_t x = handheld::crt::rand() % 600 - 200;
      const std::int32_t y = handheld::crt::rand() % 380 - 100;
      const std::int32_t z = handheld::crt::rand() % 1500 + 5500;
      // For draws of zero or more, x lies in -200 to 399, y in -100 to 279 and z in 5500 to 6999.
      object.x = x, object.y = y, object.z = z;
      return;
    }
  }
}

// The craft's shot strip is tested first; after that an enemy kind takes its sheet by kind number,
// whatever picture its entry names.
PictureRef PictureOf(const KindEntry& entry) {
  if (entry.picture == kCraftShotPicture) return CraftShotStrip();
  if (IsEnemyKind(entry.kind)) return EnemySheet(entry.kind);
  return CommonPicture(entry.picture);
}

// Enemy kinds count even with kNoPicture in the entry, since PictureOf finds their sheet by kind.
bool HasPicture(const KindEntry& entry) { return entry.picture != kNoPicture || IsEnemyKind(entry.kind); }

// One number sets all four fields, so raising an enemy's score also raises its hit points and
// explosion size.
void SetPoints(ScriptedEnemy& enemy, std::int32_t points) {
  enemy.parameters[0] = points;
  enemy.hitPoints = points;
  enemy.scoreValue() = points;
  enemy.explosionSize = points;
}

// The parameter block three small fighters take: faster shots, and 100 for points.
constexpr std::array<std::int32_t, ScriptedEnemy::kParameterWords> kFighterParameters = {100, 20, 100, 60, 0, 0,
                                                                                        0,   0,  0,   0,  100};
constexpr std::int32_t kFighterWithOwnPoints = 30031;

// The static casts rely on the catalogue pairing each extra with a fitting class: kGlow needs a
// ThrusterGlow, the other two a ScriptedEnemy.
void ApplyClassExtras(GameObject& object, const KindEntry& entry) {
  if (auto* missile = dynamic_cast<HomingMissile*>(&object)) missile->trailLength = entry.trailLength;
  if (auto* boss = dynamic_cast<Boss*>(&object)) boss->stageBoss = entry.stageBoss;
  switch (entry.extra) {
    case KindExtra::kNone: break;
    case KindExtra::kGlow: {
      auto& glow = static_cast<ThrusterGlow&>(object);
      // At 26 the circle sizes come out as the layout's base sizes, 26 down to 10, while the
      // depths stretch by 26/22: -150 becomes -177.
      LayOutThrusterGlows(glow, 26);
      glow.ownedFlag = 0;
      glow.OnMessage(kMsgActivate, 0, 0);
      break;
    }
    case KindExtra::kParameterBlock: {
      auto& enemy = static_cast<ScriptedEnemy&>(object);
      // Replaces the whole array, including the points SetPoints put in parameters[0], so the
      // matching fields are set again from the block's 100; kind 30031 then goes back to its
      // entry's points.
      enemy.parameters = kFighterParameters;
      enemy.hitPoints = enemy.scoreValue() = enemy.explosionSize = kFighterParameters[0];
      if (entry.kind == kFighterWithOwnPoints) SetPoints(enemy, entry.points);
      break;
    }
    case KindExtra::kRamming: {
      auto& enemy = static_cast<ScriptedEnemy&>(object);
      enemy.damage = 100;
      enemy.animMode = 2;
      enemy.firstFrame = 0;
      enemy.lastFrame = 5;
      break;
    }
  }
}

}  // namespace

GameObject* SpawnObject(std::int32_t kind, std::int32_t group, std::int32_t /*extra*/) {
  const KindEntry* entry = FindKind(kind);
  if (entry == nullptr) return nullptr;
  GameObject* object = MakeObjectOf(entry->kindClass);
  object->width = entry->width;
  object->height = entry->height;
  object->depth = entry->depth;
  Place(*object, entry->place);
  if (HasPicture(*entry)) {
    const PictureRef picture = PictureOf(*entry);
    object->SetImage(picture.pixels, 0, 0, picture.width, picture.height);
  }
  object->SetSurface(gBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
  object->vx = entry->vx;
  object->vy = entry->vy;
  object->vz = entry->vz;
  if (entry->frames != 0) {
    object->frameCount = entry->frames;
    object->frameWidth = entry->frameWidth;
  }
  object->keyColour = kKeyColor;
  auto* enemy = dynamic_cast<ScriptedEnemy*>(object);
  if (enemy != nullptr) {
    enemy->target = &gPlayerShip;
    enemy->tracking = 1;
    gPlayerShip.dependants = 2;
    // A ramming enemy keeps the scriptRecords it was built with.
    if (entry->kindClass != KindClass::kRammingEnemy) enemy->scriptRecords = EnemyScriptFor(kind);
    SetPoints(*enemy, entry->points);
  }
  object->insetX = entry->insetX;
  object->insetY = entry->insetY;
  object->insetZ = entry->insetZ;
  ApplyClassExtras(*object, *entry);
  // The handler runs with script, points and extras in place, but before group and kind are
  // assigned below.
  if (enemy != nullptr) enemy->OnMessage(kMsgActivate, 0, 0);
  object->group = group != 0 ? group : entry->group;
  object->kind = kind;
  return AddToGroup(object);
}

}  // namespace korvane
