// Sheets of model frames: one frame per pose or lamp phase, with the dark ring that keeps
// a small sprite readable over any backdrop; and the round rock that tumbles as a rammer
// and drifts as an asteroid.
#pragma once

#include <functional>
#include <string>

#include "model3d.h"

namespace korvane_play {

inline constexpr Rgba kSpriteOutline{14, 12, 24, 255};

// `count` frames of w x h, frame i rendering `model(i)` in `pose(i)`.
RgbaImage ModelStrip(int w, int h, int count, const std::function<Model(int)>& model,
                     const std::function<Pose(int)>& pose, const Camera& camera);

struct RockLook {
  Rgb dark;
  Rgb light;
  double craters = 0.5;   // 0 smooth, 1 pitted all over
  double lumpiness = 0.12;  // how far the outline strays from a circle
  std::uint32_t seed = 1;
};
// A lit, cratered rock turned `turn` degrees about its upright axis, filling a w x h frame.
RgbaImage RockFrame(int w, int h, const RockLook& look, double turn);

}  // namespace korvane_play
