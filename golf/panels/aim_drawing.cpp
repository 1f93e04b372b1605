// The aim panel's two drawings in the 3-D view: the predicted flight as a ribbon and the
// slope grid round the pin.
#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"
#include "golf/panels/aim_panel.h"

namespace teevale2 {

namespace {

// What a trial launch changes on the ball besides the copy it flies: put back afterwards,
// so that drawing the ribbon never disturbs a ball in play.
struct BallFlags {
  std::int32_t inAir, offScreen, touchedGround, hitTree, lipped;
  float sideCurve;
  MotionState firstLanding;

  explicit BallFlags(const Ball& b)
      : inAir(b.inAir), offScreen(b.offScreen), touchedGround(b.touchedGround), hitTree(b.hitTree), lipped(b.lipped),
        sideCurve(b.sideCurve), firstLanding(b.firstLanding) {}
  void Restore(Ball& b) const {
    b.inAir = inAir;
    b.offScreen = offScreen;
    b.touchedGround = touchedGround;
    b.hitTree = hitTree;
    b.lipped = lipped;
    b.sideCurve = sideCurve;
    b.firstLanding = firstLanding;
  }
};

// Segments are laid every this many steps of the trial flight.
constexpr int kRibbonStride = 11;

}  // namespace

// One stretch of ribbon, filled in both windings so that it shows from either side.
void AimPanel::DrawRibbonSegment(GolfDisplay& display, const MotionState (&corners)[4]) {
  const MotionState reversed[4] = {corners[3], corners[2], corners[1], corners[0]};
  display.ProjectPoints(corners, 4);
  // A point nearer than the near plane has no place on the screen.
  for (int i = 0; i < 4; ++i) {
    if (display.vertices[static_cast<std::size_t>(i)].z < display.nearZ) return;
  }
  display.FillPolygonBlend(4, kRibbonColour);
  display.ProjectPoints(reversed, 4);
  display.FillPolygonBlend(4, kRibbonColour);
}

void AimPanel::DrawFlightRibbon(GolfDisplay& display) {
  Ball* ball = app_.ball;
  if (ball == nullptr || app_.scene == nullptr || !app_.scene->hole.loaded()) return;
  const BallFlags kept(*ball);
  MotionState copy = ball->motion;
  ball->Launch(copy);
  const bool flying = ball->inAir != 0;
  const int a = WholeDegree(static_cast<double>(TruncateToInt(copy.angles.y)) + 450);
  const double m = gInputs.viewPreset == kViewTop ? 2.6 : 1.0;
  const float wx = static_cast<float>(SineTable[a] * 0.7 * m);
  const float wz = static_cast<float>(CosineTable[a] * 0.7 * m);
  auto edges = [&](MotionState& left, MotionState& right) {
    left.position = {copy.position.x + wx, copy.position.y, copy.position.z + wz};
    right.position = {copy.position.x - wx, copy.position.y, copy.position.z - wz};
  };
  MotionState prevLeft, prevRight, left, right;
  edges(prevLeft, prevRight);
  ball->preview = 1;
  for (int step = 1; step <= kPreRunTickLimit; ++step) {
    ball->Step(copy);
    const int bits = ball->Collide(copy);
    const bool last = flying ? (bits & kContactGround) != 0 : (bits & kContactStopped) != 0;
    if (step % kRibbonStride == 0 || last) {
      edges(left, right);
      // Previous right, previous left, new left, new right.
      DrawRibbonSegment(display, {prevRight, prevLeft, left, right});
      prevLeft = left;
      prevRight = right;
    }
    if (last) break;
  }
  ball->preview = 0;
  kept.Restore(*ball);
}

void AimPanel::DrawSlopeGrid(GolfDisplay& display) {
  const CourseScene* scene = app_.scene;
  if (scene == nullptr) return;
  const float s = static_cast<float>(1.1 * scene->yardScale);
  const float x0 = static_cast<float>(scene->pin.position.x - s / 2.0);
  const float z0 = static_cast<float>(scene->pin.position.z - s / 2.0);
  const int half = kSlopeGridSize / 2;
  auto pointX = [&](int i) { return x0 + static_cast<float>(i - half) * s; };
  auto pointZ = [&](int j) { return z0 + static_cast<float>(j - half) * s; };
  float lowest = 0, highest = 0;
  for (int i = 0; i < kSlopeGridSize; ++i) {
    for (int j = 0; j < kSlopeGridSize; ++j) {
      const float h = scene->hole.HeightAt(pointX(i), pointZ(j));
      heights[i][j] = h;
      if ((i == 0 && j == 0) || h < lowest) lowest = h;
      if ((i == 0 && j == 0) || h > highest) highest = h;
    }
  }
  for (int i = 0; i < kSlopeGridSize; ++i) {
    for (int j = 0; j < kSlopeGridSize; ++j) {
      const std::uint16_t colour = ramp[RampIndex(heights[i][j], lowest, highest)];
      const Vec3 here{pointX(i), heights[i][j], pointZ(j)};
      if (i < kSlopeGridSize - 1) display.DrawLine3D(here, {pointX(i + 1), heights[i + 1][j], pointZ(j)}, colour);
      if (j < kSlopeGridSize - 1) display.DrawLine3D(here, {pointX(i), heights[i][j + 1], pointZ(j + 1)}, colour);
    }
  }
}

}  // namespace teevale2
