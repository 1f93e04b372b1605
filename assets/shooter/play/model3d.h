// Small flat-shaded polygon models, for the craft and the enemies: a model is built once
// from lofts, plates and boxes, and each frame renders it turned to its pose (banking,
// climbing, spinning), so that every pose of one sheet shows the same machine.
#pragma once

#include <vector>

#include "play_art.h"

namespace korvane_play {

// Model space: x to the right, y up, z forward (the nose points at +z).
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct Face {
  std::vector<Vec3> points;
  Rgb color;
  double glow = 0;        // 0 lit by the light, 1 shines by itself (lamps, engines)
  double depthBias = 0;   // added to the sort depth: > 0 draws it earlier (behind)
};

// A cross-section at one depth: points round the section in the x-y plane.
struct Ring {
  double z;
  std::vector<Vec3> points;  // z of the points is ignored
};

class Model {
 public:
  void Add(Face face) { faces_.push_back(std::move(face)); }
  // Quads joining each pair of neighbouring rings, with the first and last rings capped.
  void Loft(const std::vector<Ring>& rings, Rgb color, Rgb capColor, double capGlow = 0);
  // A flat shape in the x-z plane at height y (e.g. a wing), `thickness` thick.
  void Plate(const std::vector<Vec3>& outline, double thickness, Rgb color);
  // A flat shape in the y-z plane at x (a fin), `thickness` thick.
  void Fin(const std::vector<Vec3>& outline, double thickness, Rgb color);
  void Box(Vec3 centre, Vec3 size, Rgb color, double glow = 0);
  // The same model mirrored left to right, added to this one.
  void MirrorX();
  // `part` turned by these degrees about x, then y, then z, and moved by `offset`, added.
  void Append(const Model& part, double aboutX, double aboutY, double aboutZ, Vec3 offset = {});
  const std::vector<Face>& faces() const { return faces_; }

 private:
  std::vector<Face> faces_;
};

// An n-sided section, `rx` wide and `ry` high about (cx, cy) (an ellipse for large n).
std::vector<Vec3> Section(int n, double rx, double ry, double cx = 0, double cy = 0, double turn = 0);

struct Pose {
  double yaw = 0;     // degrees about y: 180 shows the model's front to the viewer
  double pitch = 0;   // degrees about x: > 0 raises the nose
  double roll = 0;    // degrees about z: > 0 lowers the right wing
  double spin = 0;    // degrees about the model's own z, before the rest (a spinning mine)
};

struct Camera {
  double distance = 8;     // from the model's origin, in model units
  double elevation = 12;   // degrees the viewer looks down on the model
  double scale = 1;        // model units to frame half-sizes at the origin's depth
  double squash = 1;       // heights times this: the box's width over its height, so that the
                           // game's stretch into the box shows the model in true proportion
  Vec3 light{-0.5, 0.8, -0.6};  // toward the light, in camera space (up, left, toward the viewer)
  double ambient = 0.38;
  double offsetY = 0;      // added to the drawn rows, in frame half-heights (> 0 lower)
  double edge = 0.0;       // > 0 strokes the faces' edges darker, that wide in pixels
};

// Draws the posed model into the frame space of DrawFrame ((-1,-1) to (1,1)).
void RenderModel(cairo_t* cr, const Model& model, const Pose& pose, const Camera& camera);

}  // namespace korvane_play
