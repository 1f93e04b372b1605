// The classes of the game world, with their fields and the operations each overrides.
// The behaviour of each family lives in its own file: the craft (player_ship.cpp,
// player_control.cpp), shots and lasers (shots.cpp), missiles (missiles.cpp), enemies
// (enemies.cpp, enemy_fire.cpp, enemy_commands.cpp) and bosses (bosses.cpp), items and
// explosions (items_explosions.cpp), thruster glows (thruster_glows.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

// The player's craft: one static object outside the lists.
class PlayerShip : public GameObject {
 public:
  PlayerShip();
  // Flying in it moves deeper; otherwise it takes its velocity once and runs the bomb.
  void Move() override;
  // The inset box: 12 x 24 at its centre, 140 deep centred on z.
  bool Overlaps(const GameObject& other) const override;
  // Keeps it on screen, banks it, and runs flying in, blinking, dying and respawn.
  void Think() override;
  // Damage, items, activation, fly-in, velocity and the fire jitter.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;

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

  // For tests only: a craft that takes no harm, so that a headless run can play a stage
  // through to its boss and tally what would have hit it. Nothing in the game, its input
  // or its files sets it.
  struct TestShield {
    bool on = false;
    std::int32_t hits = 0;    // hits that would have done harm
    std::int32_t damage = 0;  // their damage in all
    std::int32_t lastKind = 0;  // the kind of the last
  } testShield;
};

// Craft states besides active and inactive.
inline constexpr std::int32_t kShipBlinking = 20;
inline constexpr std::int32_t kShipFlyingIn = 22;
inline constexpr std::int32_t kShipDying = 25;
// A boss between its last hit and its removal.
inline constexpr std::int32_t kBossDyingState = 20;

// The craft's attack level and the shot and missile values that go with it.
void SetWeaponLevel(PlayerShip& craft, std::int32_t level);
// One tick of fire: volleys and missiles by craft type, level and the craft's age.
void FireWeapon(PlayerShip& craft);
// The volley phase counters back at their start (a fresh run of the program).
void ResetVolleyPhases();

// Circles drawn behind the craft and some enemies; the craft's own are owned and static.
class ThrusterGlow : public GameObject {
 public:
  // 1002 lights it; 1004 and 1015 put it out and, unless owned, release it.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  // Five jittering circles behind the centre of what it follows.
  void Draw() override;
  std::int32_t glowOffsetX = 0, glowOffsetY = 0;
  std::array<std::int32_t, 5> circleSize{};
  std::array<std::int32_t, 5> depthOffset{};
};
// The glow's five circle sizes and depth offsets for a glow of size s.
void LayOutThrusterGlows(ThrusterGlow& glow, std::int32_t size);

// A straight shot of either side.
class Projectile : public GameObject {
 public:
  void Move() override;
  void Think() override;
  // 1001: a spark where it hit, then gone.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;
  std::int32_t animPhase = 0;
};
class AnimatedShot : public Projectile {
 public:
  void Think() override;
};
// An enemy shot that stops near the viewer and slides off to one side.
class SideShot : public Projectile {
 public:
  void Think() override;
  std::int32_t slideAxis = 0, slideNegative = 0, slideSpeed = 10;
};
// The third craft's beam: it passes through what it hits.
class LaserBeam : public Projectile {
 public:
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;
};
// An item: rushes in, creeps toward the viewer bouncing inside the screen, and is lost.
class PowerUpItem : public Projectile {
 public:
  void Move() override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
};

// The first craft's missile: a launch arc, then homing on an enemy it picks.
class HomingMissile : public GameObject {
 public:
  static constexpr int kTrailPoints = 10;
  void Move() override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  // A ribbon along the trail.
  void Draw() override;
  // Picks an enemy from `candidates`; in any case flies straight on from now.
  void AcquireTarget();

  std::int32_t lockUsed = 0;
  std::int32_t launchAngle = 0;
  std::int32_t launchDX = 0, launchDY = 0;
  std::int32_t trailLength = 0;
  std::int32_t originX = 0, originY = 0, originZ = 0;
  std::int32_t launchTicks = 0, launchDuration = 12;
  std::array<std::int32_t, kTrailPoints> trailX{}, trailY{}, trailZ{};
  std::int32_t launchDirection = 0;
  GameObject* candidates = nullptr;

 protected:
  // The arc and homing of the player's missiles: the arc radius, the last arc angle and
  // its step, and the homing depth speed.
  struct Flight {
    std::int32_t radius;
    std::int32_t lastArcAngle;
    bool smallSteps;  // 10 degrees a tick instead of a third more each tick
    std::int32_t homingDepthSpeed;
  };
  void Fly(const Flight& flight);
  void Seek(const Flight& flight);
  // Shifts the trail one place and puts the current position at its front.
  void TrailStep();
  // The head sprite: a frame of the craft's shot strip around the missile's corner.
  void DrawHead(std::int32_t frame) const;
};
// The second craft's missile: a solid trail and a sprite head.
class SpriteTrailMissile : public HomingMissile {
 public:
  void Draw() override;
};
// The third craft's missile: a wider, shorter arc, slower homing, only a head.
class MicroMissile : public HomingMissile {
 public:
  void Move() override;
  void Think() override;
  void Draw() override;
};
// The enemies' missile: a launch, one aim at the craft, and maybe a burst near it.
class EnemyHomingMissile : public HomingMissile {
 public:
  void Move() override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;
  std::int32_t aimPending = 0, homingSpeed = 0, explodeNear = 0;
};

// Explosions and sparks: play their frames once, then gone.
class Explosion : public GameObject {
 public:
  void Move() override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;

 protected:
  // One frame on, drifting with its velocity unless vz is 0; removed at `endFrame`.
  void Play(std::int32_t endFrame);
};
// The enemy missile's burst: it plays four times over and hurts the craft while it lasts.
class HarmfulExplosion : public Explosion {
 public:
  void Move() override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;
};

class ScriptedEnemy : public GameObject {
 public:
  ScriptedEnemy();
  void Move() override;
  void Think() override;
  // 1000: damage, and at none left an explosion and the score; 1002 activates; 1004 removes.
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  // The frame, or once after a hit the white flash.
  void Draw() override;
  // One command of the enemy's script.
  virtual void OnScriptCommand(std::int32_t opcode, const std::int32_t* arguments);
  // A shot or missile of `type` (7000 to 7011) with the fire record's five parameters.
  void Fire(std::int32_t type, const std::int32_t* parameters);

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

 protected:
  // Takes the damage: true while hit points are left (the enemy flashes); at none, the
  // explosion sound and the big explosion centred on it, and false.
  bool TakeDamage(std::int32_t damage);
  void PayScore();
};
// Steers itself around the view centre; its script only animates and fires.
class CirclingEnemy : public ScriptedEnemy {
 public:
  void Think() override;
  void OnScriptCommand(std::int32_t opcode, const std::int32_t* arguments) override;
};
// Drops a power-up when destroyed.
class ItemCarrier : public ScriptedEnemy {
 public:
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  std::int32_t spareWord = 0;
};
// Hurts the craft on contact and vanishes when it comes near.
class RammingEnemy : public ScriptedEnemy {
 public:
  void Think() override;
};
class Boss : public ScriptedEnemy {
 public:
  // The inset box, centred on z.
  bool Overlaps(const GameObject& other) const override;
  void Think() override;
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override;
  void Draw() override;
  std::array<std::int32_t, 2> bossSpare{};
  std::int32_t deathTime = 0, dyingTicks = 0, stageBoss = 0;
};

// The inset box test of the craft and the bosses: this object's box less its insets,
// centred on its z, against the other's plain box.
bool InsetOverlaps(const GameObject& self, const GameObject& other);

}  // namespace korvane

namespace korvane {

// The one craft of play, and its two thruster glows (owned, never released).
extern PlayerShip gPlayerShip;
extern std::array<ThrusterGlow, 2> gCraftGlows;

}  // namespace korvane
