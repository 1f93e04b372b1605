/*
 * Combines the tracked state, set by TrackBall, with the camera's own offset and angles, set by
 * ApplyPreset, into the view matrix that BuildView hands to the renderer.
 */
#include "golf/engine/golf_camera.h"

#include "golf/engine/software_renderer.h"

namespace teevale2 {

GolfCamera::GolfCamera() { ApplyPreset(kViewNormal, false); }

void GolfCamera::ApplyPreset(int preset, bool onGreen) {
  struct Preset {
    Vec3 offset;
    float pitch, yaw;
  };
  static constexpr Preset kPresets[4] = {
      {{0, 17, -32}, 0.7f, 0}, {{0, 0, -132}, 37, 0}, {{0, 0, -241}, 90.7f, 0}, {{0, 17, -32}, 0.7f, 180}};
  // Presets outside 0 to 3 use the first row, but without its pitch of 21 on the green.
  const Preset& p = kPresets[preset >= 0 && preset < 4 ? preset : 0];
  own.position = p.offset;
  own.angles = {preset == kViewNormal && onGreen ? 21.0f : p.pitch, p.yaw, 0};
}

void GolfCamera::TrackBall(const MotionState& ball, const Vec3& pin, int viewPreset) {
  tracked = ball;
  if (viewPreset == kViewBack) tracked.position = pin;
}

void GolfCamera::BuildView(SoftwareRenderer& renderer) {
  // The order matters: the world is first moved to the tracked point, so that the turns go around
  // that point and the camera's own offset applies in its turned frame.
  viewMatrix.SetIdentity();
  viewMatrix.Translate(-tracked.position.x, -tracked.position.y, -tracked.position.z);
  viewMatrix.RotateY(-tracked.angles.y);
  viewMatrix.RotateX(-tracked.angles.x);
  viewMatrix.RotateZ(-tracked.angles.z);
  viewMatrix.RotateY(-own.angles.y);
  viewMatrix.RotateX(-own.angles.x);
  viewMatrix.RotateZ(-own.angles.z);
  viewMatrix.Translate(-own.position.x, -own.position.y, -own.position.z);
  renderer.SetViewMatrix(viewMatrix);
}

}  // namespace teevale2
