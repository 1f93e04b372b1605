// The computer player's shot: the club for the distance and the lie, a power that sends
// the ball the distance to its target give or take a tenth (more on an uphill putt, less
// downhill), and an accuracy a little off either way.
#pragma once

#include "golf/engine/hole_model.h"
#include "golf/engine/math3d.h"
#include "golf/rounds/club_table.h"

namespace teevale2 {

struct ComputerShot {
  ClubPick club;
  float power = 0;
  float accuracy = 0;
};

// `ball` is where the ball lies, `target` the seat's aim point (or the pin), `pin` the
// pin; `random` the run-time's rand (0 to 32767), drawn twice: power, then accuracy.
ComputerShot PlanComputerShot(HoleModel& hole, const Vec3& ball, const Vec3& target, const Vec3& pin,
                              float yardScale, int (*random)());

// The factor by which a putt's power grows or shrinks with the rise from the ball to the
// pin: 1.08 plus a slope term limited to +-0.21 (the full 0.21 on level ground).
float PuttSlopeFactor(float ballHeight, float pinHeight, float yardScale);

}  // namespace teevale2
