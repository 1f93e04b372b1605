// The camera that follows the ball: it copies the ball's motion state (moved to the pin in
// the back view) and looks from its own offset, in the frame of the tracked point's
// heading, with its own angles, which the view presets and the round's shot views set.
#pragma once

#include "golf/engine/math3d.h"

namespace teevale2 {

class SoftwareRenderer;

enum ViewPreset : int { kViewNormal = 0, kViewDown = 1, kViewTop = 2, kViewBack = 3 };

class GolfCamera {
 public:
  GolfCamera();

  // tracked = the ball's state; in the back view its position is the pin's.
  void TrackBall(const MotionState& ball, const Vec3& pin, int viewPreset);
  void Update() {}
  void BuildView(SoftwareRenderer& renderer);
  // The camera settings of a view preset (pitch 21 for the normal view on the green).
  void ApplyPreset(int preset, bool onGreen);

  MotionState own;
  MotionState tracked;
  Matrix4 viewMatrix;
};

}  // namespace teevale2
