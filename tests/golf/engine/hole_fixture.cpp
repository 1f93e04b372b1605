/*
 * Builds small hole meshes in code and turns them into the four records a HoleModel loads:
 * materials, vertices, triangles and objects. Both meshes are 3 x 3 vertex grids stored row by row
 * along z, so vertex row * 3 + col is a cell's first corner. Tests compare against fixed triangle
 * numbers and heights, so the order of vertices and triangles here is part of what they rely on.
 */
#include "tests/golf/engine/hole_fixture.h"

namespace teevale2::testing {

golfcourse::HoleMesh TinyHoleMesh() {
  golfcourse::HoleMesh mesh;
  for (int z = 0; z <= 200; z += 100) {
    for (int x = 0; x <= 200; x += 100) mesh.vertices.push_back({x, x / 10, z, 40});
  }
  // Cells split along the rising diagonal, each triangle counter-clockwise from above.
  const int materials[8] = {1, 1, 3, 2, 0, 4, 5, 5};
  int t = 0;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // For the cell at row 0, col 1 this gives a = 1, b = 2, c = 5, e = 4. Its triangles are
      // numbers 2 and 3; in general a cell starts at 4 * row + 2 * col, with the half where x
      // exceeds z first.
      const int a = row * 3 + col, b = a + 1, c = a + 4, e = a + 3;
      mesh.triangles.push_back({materials[t++], {a, b, c}});
      mesh.triangles.push_back({materials[t++], {a, c, e}});
    }
  }
  mesh.tee = {50, 5, 20, 0};
  mesh.pin = {150, 15, 180, 0};
  mesh.trees.push_back({100, 10, 100, 0});
  mesh.drops.push_back({20, 2, 20, 0});
  // The height 77 is well off the ground, which is 10 here, so a test can tell a stored height
  // from a computed one.
  mesh.aims.push_back({100, 77, 60, 0});
  return mesh;
}

golfcourse::HoleRecords TinyHoleRecords() {
  return golfcourse::WriteHoleRecords(TinyHoleMesh(), {"m_green", "m_fairway", "m_SAND", "m_rough_a", "m_water", "m_rough"});
}

golfcourse::HoleRecords FlatHoleRecords(int material, bool withTree) {
  golfcourse::HoleMesh mesh;
  // Corners at 3000 stay within the box the model accepts; a vertex at 4000 is refused.
  for (int z = -3000; z <= 3000; z += 3000) {
    for (int x = -3000; x <= 3000; x += 3000) mesh.vertices.push_back({x, 0, z, 40});
  }
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      const int a = row * 3 + col, b = a + 1, c = a + 4, e = a + 3;
      mesh.triangles.push_back({material, {a, b, c}});
      mesh.triangles.push_back({material, {a, c, e}});
    }
  }
  mesh.tee = {0, 0, 0, 0};
  mesh.pin = {0, 0, 1000, 0};
  if (withTree) mesh.trees.push_back({0, 0, 500, 0});
  return golfcourse::WriteHoleRecords(mesh);
}

void SetTinyTreeSizes(HoleModel& hole) {
  const int widths[4] = {40, 40, 40, 40}, heights[4] = {180, 180, 180, 180};
  hole.SetTreeSizes(widths, heights);
}

bool LoadRecords(HoleModel& hole, const golfcourse::HoleRecords& r) {
  return hole.LoadRecords(r.materials, r.vertices, r.triangles, r.objects);
}

}  // namespace teevale2::testing
