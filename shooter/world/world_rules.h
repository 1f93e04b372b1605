// Small rules every family of objects shares: the sound effects, the Difficulty setting
// and what it changes, the score of a kill, integer lengths, and spawning an effect
// centred on an object.
#pragma once

#include <cstdint>

#include "shooter/world/game_object.h"

namespace korvane {

// The effect channels of play.
enum Effect : int {
  kEffectVolley = 0,
  kEffectExplosion = 1,
  kEffectHit = 2,
  kEffectPickUp = 3,
  kEffectCraftDamaged = 4,
  kEffectEnemyFire = 5,
  kEffectSecondExplosion = 6,
};

// Plays an effect channel when there is sound.
void PlayEffect(int channel);

// The handheld's rand: every random draw of play goes through it, in a fixed order.
std::int32_t Random();

// Difficulty 0 to 2 (a value outside that plays as normal).
std::int32_t CurrentDifficulty();
// What a kill of `value` pays: half, three quarters or all of it, in tens.
std::int32_t KillScore(std::int32_t value, std::int32_t difficulty);
// An enemy shot's speed at the difficulty: 80 becomes 64, 80 or 96.
std::int32_t EnemyShotSpeed(std::int32_t speed, std::int32_t difficulty);

// The largest whole number whose square is at most `value` (0 for negatives).
std::int32_t IntegerSqrt(std::int64_t value);
// Scales (x, y, z) to `speed`: each part x speed / length, the length 1 when 0.
void ScaleToLength(std::int32_t& x, std::int32_t& y, std::int32_t& z, std::int32_t speed);

// Turns (a, b) by `degrees` in their plane: a' = a cos - b sin, b' = a sin + b cos, both
// from the old values, through the whole-degree table.
void RotatePair(std::int32_t& a, std::int32_t& b, std::int32_t degrees);

// The centre of an object's box.
inline std::int32_t CentreX(const GameObject& o) { return o.x + o.width / 2; }
inline std::int32_t CentreY(const GameObject& o) { return o.y + o.height / 2; }

// Spawns `kind` (default group) as a w x h x d box centred on (cx, cy) at depth z, with
// the velocity, activated. Returns it (null for a kind outside the catalogue).
GameObject* SpawnCentred(std::int32_t kind, std::int32_t cx, std::int32_t cy, std::int32_t z, std::int32_t w,
                         std::int32_t h, std::int32_t d, std::int32_t vx, std::int32_t vy, std::int32_t vz);

// An RGB565 colour from its three fields (each kept inside its range).
std::uint16_t Rgb565(std::int32_t r, std::int32_t g, std::int32_t b);

inline constexpr std::int32_t kFirstItemKind = 30016;
inline constexpr std::int32_t kLastItemKind = 30020;
inline bool IsItemKind(std::int32_t kind) { return kind >= kFirstItemKind && kind <= kLastItemKind; }

}  // namespace korvane
