// The golf ball: flight with gravity, drag, side curve and wind; bounces that keep part of
// the run; rolling with terrain friction and slope; trees that turn it back; the cup that
// takes it or lips it out; the launch from club, lie, aim and swing; the pre-run that tells
// where a shot will first land; and its sprite. Everything moves once a tick, in model
// units per tick.
#pragma once

#include <cstdint>
#include <functional>

#include "golf/engine/hole_model.h"
#include "golf/engine/math3d.h"

namespace teevale2 {

class CourseScene;
class GolfDisplay;
struct TxrPicture;

enum BallState : std::int32_t { kBallNone = 0, kBallReady = 1, kBallMoving = 2, kBallStopped = 3, kBallHoled = 4 };
// What Collide reports.
inline constexpr int kContactGround = 0x01;
inline constexpr int kContactStopped = 0x10;
inline constexpr int kContactHoled = 0x20;

inline constexpr double kGravity = 0.071;
// The pre-run gives up after this many ticks (a flight that never comes down, on bad data).
inline constexpr int kPreRunTickLimit = 20000;

class Ball {
 public:
  explicit Ball(CourseScene& scene);

  void AimAt(float x, float y, float z);
  void Step(MotionState& s);
  int Collide(MotionState& s);
  void Launch(MotionState& s);
  // Launches with the swing, plays the strike's cue and runs the pre-run. The caller then
  // makes the ball moving (and keeps the seat's strokes before the shot).
  void Shoot(MotionState& s);
  void Tick();
  void Draw(GolfDisplay& display);
  // Looks up the ball's pictures ("flail.txr", "ball01.txr" to "ball03.txr").
  void FindPictures(GolfDisplay& display);

  MotionState motion;
  std::int32_t state = kBallNone;
  const TxrPicture* restorePicture = nullptr;
  std::int32_t lastX = 0, lastY = 0;
  const TxrPicture* sprites[3] = {nullptr, nullptr, nullptr};
  float launchRise = 0;
  MotionState predictedLanding;
  MotionState shotStart;
  std::int32_t inAir = 0;
  float bounceFactor[kTerrainKinds];
  std::int32_t bounceStopsRun[kTerrainKinds];
  float friction[kTerrainKinds];
  float sideCurve = 0;
  std::int32_t offScreen = 0;
  std::int32_t touchedGround = 0;
  std::int32_t predictedOut = 0;
  std::int32_t preview = 0;
  MotionState firstLanding;
  std::int32_t hitTree = 0;
  std::int32_t lipped = 0;
  std::int32_t powerWhole = 0;

  // Plays a sound cue (the display's PlayCue); none in tests that do not listen.
  std::function<void(int cue)> playCue;

 private:
  float RollSpeed() const;
  float PuttSpeed() const;
  void Cup(MotionState& s);
  void Trees(MotionState& s, float ground);

  CourseScene& scene_;
  // The sprite last drawn at (lastX, lastY); none while the ball lies in the cup.
  const TxrPicture* shownSprite_ = nullptr;
};

}  // namespace teevale2
