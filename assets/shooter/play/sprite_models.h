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

// A solid of revolution about z from (z, radius) pairs, n-sided, about (cx, cy).
void Spindle(Model& m, std::initializer_list<std::pair<double, double>> profile, int n, Rgb color, Rgb cap,
             double capGlow = 0, double cx = 0, double cy = 0);
void Ball(Model& m, double r, Rgb color, Vec3 at = {}, int n = 10);
// A flat blade from radius r0 to r1 along angle `degrees` (0 = right, 90 = up), `chord`
// deep in z, leaning back by `sweep` at its tip.
void Blade(Model& m, double degrees, double r0, double r1, double chord, double sweep, Rgb color);
// Machinery on a surface: `count` small boxes inside the region from `low` to `high`, in
// the given colours, a share of them lamps that are lit on alternate frames.
void Greebles(Model& m, std::uint32_t seed, int count, Vec3 low, Vec3 high, std::initializer_list<Rgb> colors,
              double lampShare, Rgb lamp, int frame);

// A sheet of model frames as the tables of the enemy and boss files describe it.
struct ModelSheet {
  const char* name;
  int frames;
  int width;            // of one frame
  int height;
  double boxAspect;     // the object's box: width over height
  Model (*model)(int frame);
  double spinPerFrame;  // degrees about the line of sight, frame by frame
  double sway;          // degrees of a gentle roll from side to side over the cycle
  double scale;         // model units to frame half-sizes
  double elevation;     // degrees the viewer looks down on it
  double yaw = 180;     // 180: its front to the viewer
  double edge = 0;      // dark edges round the faces, that wide in pixels (large sprites)
};
void WriteModelSheet(const Output& out, const ModelSheet& sheet);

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
