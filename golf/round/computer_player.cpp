/*
 * Picks the club first, since its nominal yards are the divisor that turns the distance into
 * power; two random draws then vary power and accuracy.
 */
#include "golf/round/computer_player.h"

#include <cmath>

#include "handheld/crt.h"

namespace teevale2 {

float PuttSlopeFactor(float ballHeight, float pinHeight, float yardScale) {
  const float rise = pinHeight - ballHeight;
  // Level ground would divide by zero: it takes the full term.
  double slope = rise == 0 ? 0.21 : 0.8 * 0.21 * yardScale / rise;
  // The term is inverse to the rise: at a yardScale of 1, a rise of 2 gives 0.084 and a factor of
  // 1.164, while 0.5 gives 0.336, cut to 0.21.
  if (slope > 0.21) slope = 0.21;
  if (slope < -0.21) slope = -0.21;
  const float b = static_cast<float>(slope);
  return static_cast<float>(b + 1.08);
}

ComputerShot PlanComputerShot(HoleModel& hole, const Vec3& ball, const Vec3& target, const Vec3& pin,
                              float yardScale, int (*random)()) {
  ComputerShot shot;
  const float dx = target.x - ball.x, dz = target.z - ball.z;
  const float distance = std::sqrt(dx * dx + dz * dz);
  const int lie = hole.TerrainAt(TruncateToInt(ball.x), TruncateToInt(ball.z));
  shot.club = ComputerClub(lie, distance, yardScale);
  const float yards = static_cast<float>(kClubs[shot.club.group][shot.club.index].yards);
  float factor = 1;
  if (lie == kGreen) factor = PuttSlopeFactor(hole.HeightAt(ball.x, ball.z), hole.HeightAt(pin.x, pin.z), yardScale);
  const double spread = 0.2 * random() / handheld::crt::kRandMax - 0.1;
  // For 100 yards with a 200-yard club and a factor of 1, the power falls between 0.463 and 0.563.
  shot.power = static_cast<float>(distance * factor * (1 + spread) / (yards * yardScale) + 0.013);
  shot.accuracy = static_cast<float>(0.36 * random() / handheld::crt::kRandMax - 0.18);
  return shot;
}

}  // namespace teevale2
