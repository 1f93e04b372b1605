// From a hole's design to what the game reads: a triangle mesh on a grid that is fine
// round the greens and bunkers and coarse elsewhere, sized to the game's room, each
// triangle wound counter-clockwise seen from above and given the ground under its middle;
// baked vertex light; and the tee, pin, trees, drop points and aim points. Then the four
// resources' bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/golf/course/hole_design.h"

namespace golfcourse {

inline constexpr int kMaxVertices = 2100;
inline constexpr int kMaxTriangles = 4300;
inline constexpr int kMaxTrees = 310;
inline constexpr int kCoordinateLimit = 3500;

// Material names, by Ground value; "m_rough" (short) is the out-of-bounds rough.
inline const std::array<std::string, 6> kMaterialNames = {"m_green", "m_fairway", "m_sand",
                                                          "m_rough_a", "m_water", "m_rough"};

struct MeshVertex {
  int x, y, z, light;
};
struct MeshTriangle {
  int material;
  int v[3];
};
struct MeshObject {
  int x, y, z, kind;
};

struct HoleMesh {
  std::vector<MeshVertex> vertices;
  std::vector<MeshTriangle> triangles;
  MeshObject tee{}, pin{};
  std::vector<MeshObject> trees, drops, aims;
};

struct HoleRecords {
  std::vector<std::uint8_t> materials, vertices, triangles, objects;
};

HoleMesh BuildHoleMesh(const HoleDesign& design);
// `materialNames` by material index; the course uses kMaterialNames.
HoleRecords WriteHoleRecords(const HoleMesh& mesh, const std::vector<std::string>& materialNames);
HoleRecords WriteHoleRecords(const HoleMesh& mesh);

// Ground distance from tee to pin.
double HoleLength(const HoleDesign& design);

}  // namespace golfcourse
