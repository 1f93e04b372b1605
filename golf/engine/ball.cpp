/*
 * Simulates the ball tick by tick: Step moves a MotionState and Collide then settles it against
 * ground, cup and trees. Shoot takes the full-power velocity from Launch, scales and bends it by
 * the swing, and runs a copy ahead to the first ground contact; Tick later plays the real motion,
 * but only while state is kBallMoving. Flags such as inAir, touchedGround, hitTree and lipped
 * belong to the Ball and not to the MotionState, so both runs share them and Shoot has to put them
 * back after the pre-run.
 */
#include "golf/engine/ball.h"

#include <algorithm>
#include <cmath>

#include "golf/engine/course_scene.h"
#include "golf/engine/round_inputs.h"

namespace teevale2 {

namespace {

float Tangent(int degrees) { return static_cast<float>(SineTable[degrees] * 1.0 / CosineTable[degrees]); }

float Horizontal(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

Ball::Ball(CourseScene& scene) : scene_(scene) {
  // Bounce factors are float products of the float 0.32 and a double factor.
  const double kBounce[kTerrainKinds] = {0.47, 0.97, 0, 1.0, 0.011};
  const int kFrictionDegrees[kTerrainKinds] = {15, 9, 41, 3, 41};
  const int kStopsRun[kTerrainKinds] = {0, 0, 1, 0, 1};
  for (int k = 0; k < kTerrainKinds; ++k) {
    // A factor of 0.47 gives about 0.15, so a ball falling at 2 leaves the ground at about 0.3.
    bounceFactor[k] = static_cast<float>(static_cast<double>(0.32f) * kBounce[k]);
    bounceStopsRun[k] = kStopsRun[k];
    friction[k] = Tangent(kFrictionDegrees[k]);
  }
  bounceFactor[kGreen] = 0.32f;
}

// Height plays no part: only the heading from the ball to (x, z) is set, which Launch reads as
// whole degrees.
void Ball::AimAt(float x, float, float z) {
  motion.angles.y = DirectionAngle(x - motion.position.x, z - motion.position.z);
}

void Ball::Step(MotionState& s) {
  Vec3& v = s.velocity;
  v.y = static_cast<float>(v.y - kGravity);
  s.position.x += v.x;
  s.position.y += v.y;
  s.position.z += v.z;
  if (inAir) {
    const float c = sideCurve;
    // Turns the heading by about c radians a tick. The second line uses the v.x already turned,
    // which keeps the speed from growing with every turn.
    v.x = v.x - v.z * c;
    v.z = v.z + v.x * c;
    // After the first bounce neither drag nor wind acts any more.
    if (touchedGround) return;
    // Drag: a fixed loss of 0.021 a tick (nothing to lose when the ball stands still).
    const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (speed > 0) {
      v.x = static_cast<float>(v.x * (speed - 0.021) / speed);
      v.y = static_cast<float>(v.y * (speed - 0.021) / speed);
      v.z = static_cast<float>(v.z * (speed - 0.021) / speed);
    }
    if (preview) return;
    const double w = 0.003 * gInputs.windStrength;
    const int direction = WholeDegree(gInputs.windDirection);
    v.x = static_cast<float>(v.x + SineTable[direction] * w);
    v.z = static_cast<float>(v.z + CosineTable[direction] * w);
    return;
  }
  if (preview) return;
  const int x = TruncateToInt(s.position.x), z = TruncateToInt(s.position.z);
  const Vec3 n = scene_.hole.SlopeAt(x, z);
  const float gy = -n.y;
  const float m = std::sqrt(static_cast<float>(1 - gy * gy > 0 ? 1 - gy * gy : 0));
  const float a = static_cast<float>(gy * kGravity);
  const float mu = friction[scene_.hole.TerrainAt(x, z)];
  // With gy the cosine and m the sine of the slope, this is 1 - mu / tan(slope): the ball gains
  // speed only where the slope is steeper than the friction angle. At mu 0.268 (15 degrees) a 10
  // degree slope gives 0 and a 30 degree one about 0.54. Flat ground has m = 0 and must not reach
  // the division. The loss by friction is taken in Collide.
  float k = m > 0.0001f ? 1 - mu * gy / m : 0;
  if (k < 0) k = 0;
  v.x += -n.x * k * a;
  v.y = static_cast<float>(v.y + (-n.y * m * m) * kGravity);
  v.z += -n.z * k * a;
}

// The speed that fairway friction uses up over 2 percent of the carry, plus the speed below which
// Collide stops a ball there. Below power 1 powerWhole is 0, so only the second part remains.
float Ball::RollSpeed() const {
  const double mu1 = friction[kFairway];
  const float root = static_cast<float>(
      std::sqrt(2.0 * gInputs.club.carry * 1.3 * powerWhole * 0.02 * scene_.yardScale * mu1 * kGravity));
  return static_cast<float>(root + mu1 * 1.3 * kGravity * 0.13 * 21.0);
}

// From v * v = 2 * loss * distance: the speed that green friction, as Collide applies it, uses up
// over about the club's carry.
float Ball::PuttSpeed() const {
  return static_cast<float>(std::sqrt(gInputs.club.carry * 2.0 * 1.3 * scene_.yardScale * friction[kGreen] * kGravity));
}

// Handles a landing first, then the roll. A ball whose last bounce clears inAir goes on into the
// rolling part in the same tick.
int Ball::Collide(MotionState& s) {
  HoleModel& hole = scene_.hole;
  Vec3& v = s.velocity;
  const float ground = hole.HeightAt(s.position.x, s.position.z);
  const TerrainKind kind = hole.TerrainAt(TruncateToInt(s.position.x), TruncateToInt(s.position.z));
  int bits = 0;
  // A ball below the ground but rising at 0.24 or more doesn't count as landing and flies on.
  if (inAir && s.position.y < ground && v.y < 0.24) {
    s.position.y = ground;
    // Kept before the bounce alters the velocity, since the run further down takes its heading
    // from it.
    if (!touchedGround) firstLanding = s;
    const float f = bounceFactor[kind];
    // A hard landing damps the whole velocity; a softer one turns only the vertical part and keeps
    // the forward speed.
    if (v.y < -1.1) {
      v.x *= f;
      v.y *= -f;
      v.z *= f;
    } else {
      v.y *= -f;
    }
    if (bounceStopsRun[kind]) v.x = v.z = 0;
    touchedGround = 1;
    offScreen = 0;
    // Too weak to bounce again: the ball starts to roll. Its speed comes from RollSpeed and not
    // from what the bounces left, and a p of -0.71 sends it back along its line.
    if (v.y < 0.0781) {
      // The run after landing: backspin on the short irons and wedges checks or draws it.
      double p = 1.0;
      const int group = gInputs.clubGroup, index = gInputs.CurrentClubIndex();
      if (gInputs.spin == 1 && ((group == 1 && index >= 2) || group == 2)) p = 0.24;
      if (gInputs.spin == 2 && ((group == 1 && index >= 5) || group == 2)) p = -0.71;
      const float r = RollSpeed();
      const float h = Horizontal(firstLanding.velocity);
      v.x = h > 0 ? static_cast<float>(firstLanding.velocity.x * r * p / h) : 0;
      v.z = h > 0 ? static_cast<float>(firstLanding.velocity.z * r * p / h) : 0;
      inAir = 0;
    }
    bits |= kContactGround;
  }
  if (!inAir) {
    v.y = 0;
    s.position.y = ground;
    const float mu = friction[kind];
    const float d = static_cast<float>(mu * 1.3 * kGravity);
    const float speed = Horizontal(v);
    // Less than 2.73 ticks' worth of friction is left, so the ball stops here. In the other branch
    // speed exceeds d, so the loss can't reverse the ball.
    if (mu == 0 || speed < d * 0.13 * 21.0) {
      v = {0, 0, 0};
      bits |= kContactStopped;
      const float dx = scene_.pin.position.x - s.position.x, dz = scene_.pin.position.z - s.position.z;
      if (std::sqrt(dx * dx + dz * dz) < 0.6) bits |= kContactHoled;
    } else {
      v.x = v.x * (speed - d) / speed;
      v.z = v.z * (speed - d) / speed;
    }
    if (!preview && !lipped) {
      const float dx = scene_.pin.position.x - s.position.x, dz = scene_.pin.position.z - s.position.z;
      const float R = static_cast<float>(
          std::sqrt(2.0 * gInputs.club.carry * 1.3 * scene_.yardScale * friction[kGreen] * kGravity));
      // q compares the speed with about 1.56 times a full putt, and the cup shrinks with it from
      // 0.6 towards 0.36. At 0.78 R, q is 0.5 and the ball must pass within 0.48. From q = 1 on it
      // can't drop.
      float q = R > 0 ? static_cast<float>(Horizontal(v) / (R * 0.24 * 2.1 * 3.1)) : 1.0f;
      if (!(q < 1.0f)) q = 1.0f;
      const float cup = static_cast<float>(0.6 - 0.6 * 0.4 * q);
      const float d2 = dx * dx + dz * dz;
      if (d2 < cup * cup && q < 1.0f) {
        v = {0, 0, 0};
        bits |= kContactHoled;
      } else if (d2 < 0.6 * 0.6) {
        // Lips out: turned towards the far side of the cup and slowed.
        const float speedNow = Horizontal(v), distance = std::sqrt(d2);
        if (speedNow > 0) {
          const float ux = distance > 0 ? dx / distance : 0, uz = distance > 0 ? dz / distance : 0;
          // Adds the unit vector to the cup's centre and 0.37 of the ball's own heading; the sum
          // is normalised below and keeps 0.87 of the speed.
          const float nx = static_cast<float>(ux + v.x * 0.37 / speedNow);
          const float nz = static_cast<float>(uz + v.z * 0.37 / speedNow);
          const float length = std::sqrt(nx * nx + nz * nz);
          if (length > 0) {
            v.x = static_cast<float>(nx * 0.87 * speedNow / length);
            v.z = static_cast<float>(nz * 0.87 * speedNow / length);
          }
        }
        // Once per shot: after this only coming to rest within 0.6 of the pin holes the ball.
        lipped = 1;
      }
    }
    bits |= kContactGround;
  }
  if (!preview && !hitTree) Trees(s, ground);
  return bits;
}

void Ball::Trees(MotionState& s, float ground) {
  Vec3 offset;
  const int hit = scene_.hole.HitTree(s.position, offset, ground);
  if (!hit) return;
  hitTree = 1;
  Vec3& v = s.velocity;
  // A negative factor on the mirrored velocity reverses the part along the offset and keeps the
  // part across it. With offset (1, 0), velocity (3, 4) and -0.21 the result is (-0.63, 0.84). The
  // height speed is dropped, so the ball falls.
  const double k = hit == 1 ? -0.21 : -0.14;
  float ux = offset.x, uz = offset.z, length = std::sqrt(ux * ux + uz * uz);
  if (length == 0) {
    // Straight into the trunk's axis: thrown back the way it came.
    ux = -v.x;
    uz = -v.z;
    length = std::sqrt(ux * ux + uz * uz);
  }
  if (length > 0) {
    ux /= length;
    uz /= length;
  }
  const float e = ux * v.x + uz * v.z;
  v.x = static_cast<float>(k * (2 * e * ux - v.x));
  v.y = 0;
  v.z = static_cast<float>(k * (2 * e * uz - v.z));
  if (state == kBallMoving && playCue) playCue(5);
}

// Sets the velocity of a full-power shot and clears the flags of the last one; Shoot applies power
// and accuracy afterwards.
void Ball::Launch(MotionState& s) {
  if (gInputs.currentClub != nullptr) gInputs.club = gInputs.currentClub();
  HoleModel& hole = scene_.hole;
  const int direction = WholeDegree(static_cast<double>(TruncateToInt(s.angles.y)) + gInputs.aimOffset);
  const int launch = gInputs.club.launch;
  const double carry = gInputs.club.carry;
  const TerrainKind lie = hole.TerrainAt(TruncateToInt(s.position.x), TruncateToInt(s.position.z));
  // Scales the carry, not the speed: 0.7 shortens the flight to 0.7, which takes about 0.84 of the
  // speed.
  double lieFactor = 1.0;
  const int group = gInputs.clubGroup, index = gInputs.CurrentClubIndex();
  if (lie == kRough) {
    if (group == 0) lieFactor = 0.7;
    else if (group == 1 && index <= 1) lieFactor = 0.8;
    else if (group == 1 && index <= 4) lieFactor = 0.85;
  } else if (lie == kBunker && (group == 0 || group == 1)) {
    const float dx = scene_.pin.position.x - s.position.x, dz = scene_.pin.position.z - s.position.z;
    if (std::sqrt(dx * dx + dz * dz) < 110 * scene_.yardScale) lieFactor = 0.3;
  }
  const int a = WholeDegree(launch);
  float speed = 0;
  if (launch > 0.7) {
    const double lift = 2.0 * SineTable[a] * CosineTable[a];
    // The range formula v * v = distance * g / sin(2a), with 1.21 on top. At 45 degrees lift is 1.
    // A launch of 0 has no such solution and is putted along the ground.
    const double squared = carry * lieFactor * scene_.yardScale * 1.21 * kGravity / lift;
    speed = lift > 0 && squared > 0 ? static_cast<float>(std::sqrt(squared)) : 0;
    inAir = 1;
  } else {
    speed = PuttSpeed();
    inAir = 0;
  }
  const float h = speed * CosineTable[a];
  s.velocity = {h * SineTable[direction], speed * SineTable[a], h * CosineTable[direction]};
  sideCurve = 0;
  offScreen = touchedGround = hitTree = lipped = 0;
}

void Ball::Shoot(MotionState& s) {
  Launch(s);
  sideCurve = 0;
  double p = gInputs.power > 0 ? gInputs.power : 0;
  // Overswinging costs power: 1.5 becomes 1.21 - 0.29 * 0.71, about 1.0.
  if (p > 1.21) p = 1.21 - (p - 1.21) * 0.71;
  const float power = static_cast<float>(p);
  // Distance grows with the square of the speed, so power 0.25 needs half the speed.
  const float root = std::sqrt(power > 0 ? power : 0);
  s.velocity.x *= root;
  s.velocity.y *= root;
  s.velocity.z *= root;
  powerWhole = TruncateToInt(power);
  const TerrainKind lie = scene_.hole.TerrainAt(TruncateToInt(s.position.x), TruncateToInt(s.position.z));
  if (gInputs.club.launch > 0.7) {
    // Uses the raw power, not the folded one: at 1.2 an error in accuracy counts 1.6 times, at 1
    // or less just once.
    const double amplifier = std::max(1.0, (gInputs.power - 1) * 3.0 + 1);
    sideCurve = static_cast<float>(0.0037 * gInputs.accuracy * amplifier);
    const double t = gInputs.accuracy * amplifier;
    if (t > 0.3) {
      // A mistimed swing flies low and runs.
      const double c = std::min(t - 0.3, 1.03);
      s.velocity.y = static_cast<float>(s.velocity.y * (1 - 0.39 * c));
      s.velocity.x = static_cast<float>(s.velocity.x * (1 + 0.32 * c));
      s.velocity.z = static_cast<float>(s.velocity.z * (1 + 0.32 * c));
    }
  } else {
    const double amplifier = std::max(1.0, (gInputs.power - 1) * 1.4 + 1);
    // Accuracy 0.1 at power 1.5 gives 0.1 * 21 * 1.7, about 3.6 degrees off line.
    const double turn = gInputs.accuracy * 21.0 * amplifier;
    const int direction = WholeDegree(TruncateToInt(s.angles.y + gInputs.aimOffset - turn));
    const float v = PuttSpeed() * root;
    s.velocity = {v * SineTable[direction], 0, v * CosineTable[direction]};
  }
  if (playCue) playCue(lie == kWater ? 1 : gInputs.clubGroup == 0 ? 7 : gInputs.clubGroup == 3 ? 3 : 8);
  shotStart = s;
  // The pre-run: the same flight, wind and trees, up to the first contact with the ground.
  predictedLanding = s;
  // Collide may clear inAir when the copy lands, and the real ball still has to take off. A putt
  // is on the ground already, so its pre-run ends after one tick.
  const std::int32_t wasInAir = inAir;
  for (int tick = 0; tick < kPreRunTickLimit; ++tick) {
    Step(predictedLanding);
    if (Collide(predictedLanding) & kContactGround) break;
  }
  touchedGround = hitTree = lipped = 0;
  inAir = wasInAir;
  const float dx = predictedLanding.position.x - s.position.x, dz = predictedLanding.position.z - s.position.z;
  const float carry = std::sqrt(dx * dx + dz * dz);
  // Carries under 37 yards, putts among them, count as having no rise.
  launchRise = carry < 37.0 * scene_.yardScale ? 0 : s.velocity.y;
  predictedOut = scene_.hole.IsOutOfBounds(TruncateToInt(predictedLanding.position.x),
                                           TruncateToInt(predictedLanding.position.z));
}

void Ball::Tick() {
  if (state != kBallMoving) return;
  Step(motion);
  const int bits = Collide(motion);
  if (bits & kContactStopped) state = kBallStopped;
  // Tested last, because a ball that stops in the cup carries both bits and has to end as holed.
  if (bits & kContactHoled) state = kBallHoled;
}

}  // namespace teevale2
