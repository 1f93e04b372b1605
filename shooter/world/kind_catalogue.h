// What every kind of object is made as: its class, box, picture and frames, group and
// start values. SpawnObject reads it; nothing else decides what a kind is.
#pragma once

#include <cstdint>
#include <span>

#include "shooter/world/game_object.h"

namespace korvane {

enum class KindClass : std::uint8_t {
  kThrusterGlow,
  kHarmfulExplosion,
  kExplosion,
  kProjectile,
  kAnimatedShot,
  kSideShot,
  kLaserBeam,
  kPowerUpItem,
  kHomingMissile,
  kSpriteTrailMissile,
  kMicroMissile,
  kEnemyHomingMissile,
  kScriptedEnemy,
  kCirclingEnemy,
  kItemCarrier,
  kRammingEnemy,
  kBoss,
};

// Where an object is until its spawner places it.
enum class StartPlace : std::uint8_t {
  kOrigin,       // (0, 0, 0): the spawner sets it
  kEnemyShot,    // (70, 105, 60)
  kPlayerShot,   // (70, 105, 200)
  kMissile,      // (0, 0, 200)
  kRandomEnemy,  // somewhere ahead: x -200..399, y -100..279, z 5500..6999
  kCapitalShip,  // (500, 350, 9000)
};

// Extra start values of a few kinds.
enum class KindExtra : std::uint8_t {
  kNone,
  kGlow,             // laid out with size 26 and lit at once
  kParameterBlock,   // the enemy's parameter block {100, 20, 100, 60, 0 x 6, 100}
  kRamming,          // contact damage 100, frames 0 to 5 looping
};

// The picture of a kind: a "GIF" resource id, or none, or the craft's shot strip.
inline constexpr std::int32_t kNoPicture = 0;
inline constexpr std::int32_t kCraftShotPicture = -1;

struct KindEntry {
  std::int32_t kind;
  KindClass kindClass;
  std::int32_t width, height, depth;  // 0: set by the spawner
  std::int32_t picture;               // common picture, enemy sheet or craft shot strip
  std::int32_t frames, frameWidth;
  std::int32_t group;
  StartPlace place;
  std::int32_t vx, vy, vz;
  std::int32_t points;  // enemies: hit points, score value and explosion size
  std::int32_t insetX, insetY, insetZ;
  std::int32_t stageBoss;    // 1: its death clears the stage
  std::int32_t trailLength;  // missiles
  KindExtra extra;
};

inline constexpr std::int32_t kFirstEnemyKind = 30021;
inline constexpr int kKindCount = kLastKind - kFirstKind + 1;

// The catalogue, one entry per kind from 30000 to 30062 in order.
std::span<const KindEntry> KindCatalogue();
// The entry of `kind`, or null outside 30000 to 30062.
const KindEntry* FindKind(std::int32_t kind);
bool IsEnemyKind(std::int32_t kind);

// The kind whose sheet never gets a picture: its slot is an empty 480 x 89 buffer.
inline constexpr std::int32_t kSheetlessBossKind = 30042;
inline constexpr std::int32_t kSheetlessBossWidth = 480;
inline constexpr std::int32_t kSheetlessBossHeight = 89;

}  // namespace korvane
