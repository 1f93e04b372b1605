/*
 * Gives play its shared whole-number arithmetic and a spawning shortcut. Vector lengths and
 * rotations use 64-bit intermediates so that their products do not overflow 32 bits. ScaleToLength
 * rests on IntegerSqrt, and SpawnCentred on SpawnObject, whose catalogue box, place and velocity
 * it overrides.
 */
#include "shooter/world/world_rules.h"

#include <algorithm>
#include <cmath>

#include "handheld/crt.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/world/angles.h"
#include "shooter/world/spawn_object.h"

namespace korvane {

void PlayEffect(int channel) {
  if (gSoundEngine) gSoundEngine->PlayEffect(channel);
}

std::int32_t Random() { return handheld::crt::rand(); }

std::int32_t CurrentDifficulty() {
  const std::int32_t d = gDataFile.difficulty;
  return d >= kEasy && d <= kHard ? d : kNormal;
}

// The share is cut to a whole number, then rounded up to a ten: 150 at difficulty 1 gives 112,
// then 120.
std::int32_t KillScore(std::int32_t value, std::int32_t difficulty) {
  return ((value * (difficulty + 2)) / 4 + 9) / 10 * 10;
}

std::int32_t EnemyShotSpeed(std::int32_t speed, std::int32_t difficulty) {
  return speed + (difficulty - 1) * (speed / 5);
}

std::int32_t IntegerSqrt(std::int64_t value) {
  if (value <= 0) return 0;
  // A double holds 53 significant bits, so the root of a large value can be slightly off; the two
  // loops correct it either way.
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return static_cast<std::int32_t>(root);
}

void ScaleToLength(std::int32_t& x, std::int32_t& y, std::int32_t& z, std::int32_t speed) {
  std::int32_t length = IntegerSqrt(std::int64_t{x} * x + std::int64_t{y} * y + std::int64_t{z} * z);
  if (length == 0) length = 1;
  // Division cuts toward zero: (30, 40, 0) at speed 7 has length 50 and gives (4, 5, 0).
  x = static_cast<std::int32_t>(std::int64_t{x} * speed / length);
  y = static_cast<std::int32_t>(std::int64_t{y} * speed / length);
  z = static_cast<std::int32_t>(std::int64_t{z} * speed / length);
}

void RotatePair(std::int32_t& a, std::int32_t& b, std::int32_t degrees) {
  const std::int64_t c = CosDeg(degrees), s = SinDeg(degrees);
  const auto na = static_cast<std::int32_t>((a * c - b * s) >> 15);
  const auto nb = static_cast<std::int32_t>((a * s + b * c) >> 15);
  a = na;
  b = nb;
}

GameObject* SpawnCentred(std::int32_t kind, std::int32_t cx, std::int32_t cy, std::int32_t z, std::int32_t w,
                         std::int32_t h, std::int32_t d, std::int32_t vx, std::int32_t vy, std::int32_t vz) {
  GameObject* object = SpawnObject(kind, 0, 0);
  if (object == nullptr) return nullptr;
  object->width = w;
  object->height = h;
  object->depth = d;
  object->x = cx - w / 2;
  object->y = cy - h / 2;
  object->z = z;
  object->vx = vx;
  object->vy = vy;
  object->vz = vz;
  // Sent once the box and velocity are final; SpawnObject has already sent it to enemies and to
  // kGlow kinds, which get it twice.
  object->OnMessage(kMsgActivate, 0, 0);
  return object;
}

std::uint16_t Rgb565(std::int32_t r, std::int32_t g, std::int32_t b) {
  r = std::clamp(r, 0, 31);
  g = std::clamp(g, 0, 63);
  b = std::clamp(b, 0, 31);
  return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

}  // namespace korvane
