#include "shooter/world/particles.h"

#include <algorithm>

#include "handheld/crt.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/angles.h"
#include "shooter/world/game_object.h"
#include "shooter/world/later_parts.h"

namespace korvane {

std::array<Particle, kParticleCapacity> gParticles;
std::array<Particle, kParticleCapacity> gPreviousParticles;
std::int32_t gParticleSpeed = 400;

namespace {

using handheld::crt::rand;

constexpr std::uint16_t Rgb565(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<std::uint16_t>((red << 11) | (green << 5) | blue);
}

// The far field most stages respawn into, and its spread up and down.
std::int32_t FarDepth() { return rand() % 4600 + 9200; }
std::int32_t SpreadY() { return rand() % 1000 - 400; }

// The new values of a particle of the stage, after its x; each stage draws its random
// numbers in the order y, z, colour.
void Reborn(std::int32_t stage, Particle& p) {
  switch (stage) {
    case 0: {  // spray over the sea
      gParticleSpeed = 380;
      p.y = 310;
      p.z = FarDepth();
      const std::int32_t green = 22 + rand() % 32;
      p.colour = Rgb565(10, green, 25 + rand() % 7);
      break;
    }
    case 1: {  // dust over the canyon floor
      gParticleSpeed = 400;
      p.y = 310;
      p.z = rand() % 4600 + 4600;
      const std::int32_t c = rand() % 15;
      p.colour = static_cast<std::uint16_t>(32 * c + 2049 * ((c + 47) / 2) + 1371);
      break;
    }
    case 2: {  // sparks on the street and in the air of the city
      gParticleSpeed = 350;
      p.y = rand() % 2 == 0 ? 310 : rand() % 600 - 200;
      p.z = rand() % 2300 + 2300;
      const std::int32_t red = rand() % 7;
      const std::int32_t green = rand() % 13;
      p.colour = static_cast<std::uint16_t>(2048 * red + 32 * green + rand() % 6 + 50284);
      break;
    }
    case 3: {
      gParticleSpeed = 680;
      p.y = SpreadY();
      p.z = FarDepth();
      const std::int32_t red = rand() % 2;
      const std::int32_t green = rand() % 19;
      p.colour = static_cast<std::uint16_t>(2048 * red + 32 * green + rand() % 7 + 32025);
      break;
    }
    case 4:
    case 5: {
      gParticleSpeed = 480;
      p.y = SpreadY();
      p.z = FarDepth();
      const std::int32_t red = rand() % 7;
      const std::int32_t green = rand() % 19;
      p.colour = static_cast<std::uint16_t>(2048 * red + 32 * green + rand() % 2 + 52495);
      break;
    }
    case 6: {
      gParticleSpeed = 400;
      p.y = SpreadY();
      p.z = FarDepth();
      const std::int32_t b = rand() % 17;
      p.colour = Rgb565(b + 12, 2 * (b + 12), b + 15);
      break;
    }
    default: {  // the last stage: every colour
      gParticleSpeed = 400;
      p.y = SpreadY();
      p.z = FarDepth();
      rand();
      p.colour = static_cast<std::uint16_t>(rand());
      break;
    }
  }
}

// One step of 4 degrees about (120, 155), each product shifted down on its own.
void Turn(Particle& p) {
  constexpr std::int32_t kStep = 4;
  const std::int32_t c = CosDeg(kStep);
  const std::int32_t s = SinDeg(kStep);
  const std::int32_t dx = p.x - 120;
  const std::int32_t dy = p.y - 155;
  p.x = ((c * dx) >> 15) - ((s * dy) >> 15) + 120;
  p.y = ((s * dx) >> 15) + ((c * dy) >> 15) + 155;
}

bool Spins(std::int32_t stage) { return stage == 4 || stage == 7; }

}  // namespace

std::int32_t ActiveParticleCount() { return std::clamp(gPlayView.particleCount, 0, kParticleCapacity); }

void RespawnParticle(std::int32_t i) {
  if (i < 0 || i >= kParticleCapacity) return;
  Particle& p = gParticles[static_cast<std::size_t>(i)];
  p.x = rand() % 1800 - 800;
  Reborn(gGameProgress.stageIndex, p);
  gPreviousParticles[static_cast<std::size_t>(i)] = p;
}

void SetUpParticles() {
  for (std::int32_t i = 0; i < kParticleCapacity; ++i) {
    RespawnParticle(i);
    gParticles[static_cast<std::size_t>(i)].z = rand() % 9200 + 2300;
  }
}

void RotateParticles() {
  const bool spin = Spins(gGameProgress.stageIndex);
  const std::int32_t count = ActiveParticleCount();
  for (std::int32_t i = 0; i < count; ++i) {
    Particle& p = gParticles[static_cast<std::size_t>(i)];
    gPreviousParticles[static_cast<std::size_t>(i)] = p;
    p.z -= gParticleSpeed;
    if (spin) Turn(p);
  }
}

void MoveParticles() { RotateParticles(); }

void RespawnParticles() {
  const std::int32_t count = ActiveParticleCount();
  for (std::int32_t i = 0; i < count; ++i) {
    if (gParticles[static_cast<std::size_t>(i)].z < kParticleNearest) RespawnParticle(i);
  }
}

}  // namespace korvane

namespace korvane {
namespace {

// The streak of one particle on screen: its head A and A' either side of it now, its
// tail B and B' where it was a little further away.
struct Streak {
  std::int32_t ax, ay, a2x, a2y, bx, by, b2x, b2y;
};

Streak ProjectStreak(const Particle& now, const Particle& before) {
  const std::int32_t tailDepth = before.z + 5 * gParticleSpeed;
  return {ProjectX(now.x + 3, now.z),          ProjectY(now.y, now.z),
          ProjectX(now.x - 3, now.z),          ProjectY(now.y, now.z),
          ProjectX(before.x + 3, tailDepth),   ProjectY(before.y, tailDepth),
          ProjectX(before.x - 3, tailDepth),   ProjectY(before.y, tailDepth)};
}

void Wedge(const Streak& s, std::uint16_t colour) {
  FillQuadBlend(gBackBuffer, s.ax, s.ay, s.a2x, s.a2y, s.b2x, s.b2y, s.bx, s.by, colour);
}
void Line(const Streak& s, std::uint16_t colour) { DrawLineBlend(gBackBuffer, s.ax, s.ay, s.bx, s.by, colour); }
// A splash along the ground under a low particle.
void Splash(const Streak& s, std::uint16_t colour) {
  const std::int32_t row = (s.by + s.b2y) / 2;
  DrawLineBlend(gBackBuffer, s.ax - 15, row, s.ax + 15, row, colour);
}
// Mostly a thin line, now and then a white flash of the whole wedge.
void LineOrFlash(const Streak& s, std::uint16_t colour) {
  if (rand() % 7 != 0) {
    Line(s, colour);
  } else {
    Wedge(s, kWhite);
  }
}

constexpr std::int32_t kFortressStage = 6;
constexpr std::int32_t kFortressParticles = 102;  // the corridor frames hide the rest
constexpr std::int32_t kGroundParticleY = 190;

}  // namespace

void DrawParticles() {
  const std::int32_t stage = gGameProgress.stageIndex;
  std::int32_t count = ActiveParticleCount();
  if (count < 1 || stage == 5) return;
  if (stage == kFortressStage) count = std::min(count, kFortressParticles);
  for (std::int32_t i = 0; i < count; ++i) {
    const Particle& p = gParticles[static_cast<std::size_t>(i)];
    const Streak s = ProjectStreak(p, gPreviousParticles[static_cast<std::size_t>(i)]);
    if (s.ax < 1 || s.ax > kScreenWidth - 1 || s.ay < 1 || s.ay > kScreenHeight - 1) continue;
    switch (stage) {
      case 0:
      case kFortressStage:
        Wedge(s, p.colour);
        break;
      case 1:
        Line(s, p.colour);
        if (p.y > kGroundParticleY) Splash(s, p.colour);
        break;
      case 2:
        LineOrFlash(s, p.colour);
        if (p.y > kGroundParticleY) Splash(s, p.colour);
        break;
      default:
        LineOrFlash(s, p.colour);
        break;
    }
  }
}

}  // namespace korvane
