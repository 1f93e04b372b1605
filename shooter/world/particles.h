// The field of particles that streaks toward the viewer behind every stage: each particle
// is a point in the world with a colour, drawn as a streak from where it was last tick to
// where it is now. Their look and speed depend on the stage.
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

struct Particle {
  std::int32_t x = 0, y = 0, z = 0;
  std::uint16_t colour = 0;
};

// Room for the most particles the Graphic Effect setting asks for.
inline constexpr std::int32_t kParticleCapacity = 300;
// Particles nearer than this are born again far away.
inline constexpr std::int32_t kParticleNearest = 300;

extern std::array<Particle, kParticleCapacity> gParticles;
extern std::array<Particle, kParticleCapacity> gPreviousParticles;
// Depth units a particle comes nearer each tick, set by the stage's respawn.
extern std::int32_t gParticleSpeed;

// The view's particle count limited to the arrays: a stored setting asking for more (or a
// negative count) must not send the passes past them.
std::int32_t ActiveParticleCount();

// Particle i born again far away in the current stage's colours, its previous values the
// same as its new ones.
void RespawnParticle(std::int32_t i);
// Every particle born again, then spread over depths 2300 to 11499: the stage's start.
void SetUpParticles();
// The move pass: previous values kept, every particle nearer by the speed, and in the
// spinning stages (4 and 7) turned 4 degrees about the vanishing point.
void RotateParticles();

}  // namespace korvane
