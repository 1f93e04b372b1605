// A hole as its designer writes it: a readable text of shapes (the fairway's centre line,
// the green, bunkers, water, hills, trees) that the course builder turns into the hole's
// mesh, objects and pictures. The design also answers, at any ground point, the terrain
// and the height the mesh samples.
//
// One statement a line, '#' starts a comment; lengths are hole-model units (3.5 a yard on
// the course, the practice green has its own scale), x to the right and z up the hole:
//
//   name TEXT                  the hole's name (for the course tools' listings)
//   par N                      3, 4 or 5 (checked against the length)
//   tee X Z                    the tee
//   pin X Z                    the pin; it must lie on the green
//   fairway X Z W, X Z W, ...  the fairway's centre line, W its half width there
//   corridor W                 half width of the playable ground round the line from the
//                              tee through the fairway to the pin; beyond it lies the
//                              out-of-bounds rough
//   direct W                   half width of playable ground round the straight line from
//                              the tee to the pin as well, so that a shot at the flag across
//                              a dogleg's corner flies over rough and trees, not out of
//                              bounds (0, the default: none)
//   green X Z RX RZ [TX TZ [H]] an ellipse of green, tilted to rise TX, TZ units across it,
//                              and set H units above the ground round it (a banked plateau)
//   bunker X Z RX RZ           an ellipse of sand
//   water X Z RX RZ            an ellipse of water (held flat)
//   hill X Z R H               a round hill (H < 0: a hollow)
//   tilt TX TZ                 the whole hole rises TX units per 1000 along x, TZ along z
//   banks H                    the ground rises H units beyond the corridor
//   trees left|right Z0 Z1 STEP OFFSET   a row of trees OFFSET beyond the fairway's edge
//   tree X Z KIND              one tree (kinds 0 to 3)
//   drop X Z                   where a ball that found water is dropped
//   aim X Z                    the computer player's aim points, in playing order
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace golfcourse {

// Hole-model units in a yard of the course.
inline constexpr double kUnitsPerYard = 3.5;

class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Ground { kGreen = 0, kFairway = 1, kSand = 2, kLightRough = 3, kWater = 4, kOutOfBounds = 5 };

struct Point2 {
  double x = 0, z = 0;
};
struct LinePoint {
  double x = 0, z = 0, halfWidth = 0;
};
struct Ellipse {
  double x = 0, z = 0, rx = 0, rz = 0;
  double tiltX = 0, tiltZ = 0;
  double rise = 0;  // a green's plateau above the ground round it
  // < 1 inside, 1 on the edge.
  double Reach(double px, double pz) const;
};
struct Hill {
  double x = 0, z = 0, radius = 0, height = 0;
};
struct TreeRow {
  bool left = true;
  double z0 = 0, z1 = 0, step = 0, offset = 0;
};
struct TreeSpot {
  double x = 0, z = 0;
  int kind = 0;
};

struct HoleDesign {
  std::string name;
  int par = 0;
  Point2 tee, pin;
  std::vector<LinePoint> fairway;
  double corridor = 150;
  double direct = 0;
  std::vector<Ellipse> greens, bunkers, waters;
  std::vector<Hill> hills;
  double tiltX = 0, tiltZ = 0;
  double banks = 14;
  std::vector<TreeRow> treeRows;
  std::vector<TreeSpot> trees;
  std::vector<Point2> drops, aims;

  // The ground kind at a point, and its height (water held at its level).
  Ground GroundAt(double x, double z) const;
  double HeightAt(double x, double z) const;
  // The height of the water surface of the water ellipse at a point, if any.
  bool WaterLevelAt(double x, double z, double& level) const;
  // The distance from the point to the line tee - fairway - pin (the corridor's spine).
  double SpineDistance(double x, double z) const;
  // How far beyond the playable ground (the corridor, and the direct line's band) a point
  // lies; < 0 inside it.
  double Beyond(double x, double z) const;
  // The fairway's centre x and half width at a height z along the hole (0 width off it).
  LinePoint FairwayAt(double z) const;
  // Ground bounds of the mesh: the corridor and a border of out-of-bounds rough.
  void Bounds(double& minX, double& minZ, double& maxX, double& maxZ) const;
};

// Parses a design; `origin` names it in messages.
HoleDesign ParseHoleDesign(std::string_view text, const std::string& origin);

}  // namespace golfcourse
