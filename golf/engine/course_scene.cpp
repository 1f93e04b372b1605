#include "golf/engine/course_scene.h"

#include <cmath>

#include "golf/engine/round_inputs.h"

namespace teevale2 {

RoundInputs gInputs;

CourseScene::CourseScene() = default;

bool CourseScene::LoadHole(int index) {
  const bool practiceGreen = gInputs.gameMode == 1 && gInputs.practiceKind == 1;
  const int resource = practiceGreen ? index + 18 : index;
  par = gInputs.course.par;
  yards = gInputs.course.yards;
  pin = tee = MotionState{};
  if (index < 0 || index > 17 || !hole.Load(gInputs.course.module, resource)) return false;
  hole.BuildTriangleData();
  pin.position = hole.GetPin();
  tee.position = hole.GetTee();
  if (practiceGreen) {
    yardScale = kPracticeYardScale;
  } else {
    // A course without a length for the hole, or a hole whose pin stands on its tee, has
    // no scale: refused rather than divided by.
    const float dx = pin.position.x - tee.position.x, dz = pin.position.z - tee.position.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    if (!yards || yards[index] <= 0 || distance <= 0) return false;
    yardScale = distance / static_cast<float>(yards[index]);
  }
  hole.SetMapMapping(mapBounds[0], mapBounds[1], mapBounds[2], mapBounds[3]);
  return true;
}

}  // namespace teevale2
