// The commands of an enemy script and how many argument words each takes.
#pragma once

#include <cstdint>

namespace korvane::scripts {

enum EnemyOpcode : std::int32_t {
  kSetVelocity = 100000,      // vx, vy, vz (x and y through the mirror flags)
  kTurnVelocity = 100001,     // plane, speed, angle
  kAnimate = 100002,          // mode, first frame, last frame
  kFire = 100003,             // shot type and five parameters
  kSetPosition = 100004,      // x, y, z
  kMuzzle = 100005,           // offset of the shot origin
  kLoop = 100006,             // target tick, count
  kShotDamageOpcode = 100007, // damage of later shots
  kShotSpeedOpcode = 100008,  // speed of later shots
  kGlowOpcode = 100011,       // glow size and two unread words
};

// The argument count of an enemy opcode, or -1 for one no script may use.
constexpr std::int32_t EnemyArgumentCount(std::int32_t opcode) {
  switch (opcode) {
    case kSetVelocity:
    case kTurnVelocity:
    case kAnimate:
    case kSetPosition:
    case kMuzzle:
    case kGlowOpcode: return 3;
    case kFire: return 6;
    case kLoop: return 2;
    case kShotDamageOpcode:
    case kShotSpeedOpcode: return 1;
    default: return -1;
  }
}

}  // namespace korvane::scripts
