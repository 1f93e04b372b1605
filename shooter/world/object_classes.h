// The classes of the game world, with the fields the factory and the passes set. Each
// class overrides the operations its behaviour needs; what a class does not override yet
// it inherits, so an object of any kind can already be made, filed, moved, drawn and
// released.
#pragma once

#include <array>
#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

// The player's craft: one static object outside the lists.
class PlayerShip : public GameObject {
 public:
  PlayerShip();
  std::int32_t craft = 0;
  std::int32_t shotDamage = 0, shotSpeed = 0, shotSize = 0;
  std::array<std::int32_t, 4> shotSpare{};
  std::int32_t missileDamage = 0;
  std::array<std::int32_t, 6> missileSpare{};
  std::int32_t bombs = 0;
  std::int32_t bombTimer = 0;
  std::int32_t attackLevel = 0;
  std::int32_t hitFlash = 0;
  std::int32_t stateTime = 0;
  std::int32_t lives = 0;
};

// Circles drawn behind the craft and some enemies; the craft's own are owned and static.
class ThrusterGlow : public GameObject {
 public:
  // 1002 lights it; 1004 and 1015 put it out and, unless owned, release it.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  std::int32_t glowOffsetX = 0, glowOffsetY = 0;
  std::array<std::int32_t, 5> circleSize{};
  std::array<std::int32_t, 5> depthOffset{};
};
// The glow's five circle sizes and depth offsets for a glow of size s.
void LayOutThrusterGlows(ThrusterGlow& glow, std::int32_t size);

class Projectile : public GameObject {
 public:
  std::int32_t animPhase = 0;
};
class AnimatedShot : public Projectile {};
class SideShot : public Projectile {
 public:
  std::int32_t slideAxis = 0, slideNegative = 0, slideSpeed = 10;
};
class LaserBeam : public Projectile {};
class PowerUpItem : public Projectile {};

class HomingMissile : public GameObject {
 public:
  static constexpr int kTrailPoints = 10;
  std::int32_t lockUsed = 0;
  std::int32_t launchAngle = 0;
  std::int32_t launchDX = 0, launchDY = 0;
  std::int32_t trailLength = 0;
  std::int32_t originX = 0, originY = 0, originZ = 0;
  std::int32_t launchTicks = 0, launchDuration = 12;
  std::array<std::int32_t, kTrailPoints> trailX{}, trailY{}, trailZ{};
  std::int32_t launchDirection = 0;
  GameObject* candidates = nullptr;
};
class SpriteTrailMissile : public HomingMissile {};
class MicroMissile : public HomingMissile {};
class EnemyHomingMissile : public HomingMissile {
 public:
  std::int32_t aimPending = 0, homingSpeed = 0, explodeNear = 0;
};

class Explosion : public GameObject {};
class HarmfulExplosion : public Explosion {};

class ScriptedEnemy : public GameObject {
 public:
  ScriptedEnemy();
  // 1002 activates, 1004 removes; the rest is left to the enemy's own handling.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  // One command of the enemy's script.
  virtual void OnScriptCommand(std::int32_t opcode, const std::int32_t* arguments);

  // The parameter block: a copy of the points, shot damage, shot speed, seven words
  // nothing reads, score value.
  static constexpr int kParameterWords = 11;
  std::array<std::int32_t, kParameterWords> parameters{};
  std::int32_t& shotDamage() { return parameters[1]; }
  std::int32_t& shotSpeed() { return parameters[2]; }
  std::int32_t& scoreValue() { return parameters[10]; }
  std::int32_t explosionSize = 200;
  std::array<std::int32_t, 2> spare{};
  std::int32_t scriptCursor = 0;
  const std::int32_t* scriptRecords = nullptr;
  std::int32_t loopActive = 0, loopCount = 0;
  std::int32_t muzzleX = 0, muzzleY = 0, muzzleZ = 0;
  std::int32_t animMode = 0, firstFrame = 0, lastFrame = 0, animBackward = 0;
  std::uint8_t hitFlag = 0, flashShown = 0;
};
class CirclingEnemy : public ScriptedEnemy {};
class ItemCarrier : public ScriptedEnemy {
 public:
  std::int32_t spareWord = 0;
};
class RammingEnemy : public ScriptedEnemy {};
class Boss : public ScriptedEnemy {
 public:
  std::array<std::int32_t, 2> bossSpare{};
  std::int32_t deathTime = 0, dyingTicks = 0, stageBoss = 0;
};

}  // namespace korvane

namespace korvane {

// The one craft of play, and its two thruster glows (owned, never released).
extern PlayerShip gPlayerShip;
extern std::array<ThrusterGlow, 2> gCraftGlows;

}  // namespace korvane
