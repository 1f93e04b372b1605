// The ground questions of the ball physics and the rules: which triangle lies under a
// point, its height, terrain kind and slope, trees, and the hole's objects.
#include <cmath>

#include "golf/engine/hole_model.h"

namespace teevale2 {

namespace {

// Takes the ends in either order and counts both as inside, since an edge may run up or down in z.
bool InRange(int value, int a, int b) { return a <= b ? (value >= a && value <= b) : (value >= b && value <= a); }

// Where the edge (x1, z1)-(x2, z2) crosses the row z, against x: bit 1 when the crossing
// lies at or right of x, bit 8 when at or left of it; 0 for a level edge.
int EdgeCrossing(int x, int z, int x1, int z1, int x2, int z2) {
  // A level edge has no single crossing, and this return also keeps the division below from
  // dividing by zero.
  if (z1 == z2) return 0;
  const std::int64_t crossing = x1 + static_cast<std::int64_t>(x2 - x1) * (z - z1) / (z2 - z1);
  int bits = 0;
  if (crossing >= x) bits |= 1;
  if (x >= crossing) bits |= 8;
  return bits;
}

}  // namespace

// A point is inside when the edges spanning its row cross it on both sides. For corners (0,0),
// (10,0), (0,10) and row 4 the crossings are x = 0 and x = 6: the point x = 3 collects bits 8 and
// 1 and is inside, while x = 8 collects only bit 8. A point exactly on a crossing gets both bits
// at once.
bool HoleModel::PointInTriangle(int triangle, int x, int z) const {
  const TerrainTriangle& t = triangles_[triangle];
  static constexpr int kEdges[3][2] = {{2, 0}, {0, 1}, {1, 2}};
  int bits = 0;
  for (const auto& edge : kEdges) {
    const HoleVertex& a = vertices_[t.corners[edge[0]].vertex];
    const HoleVertex& b = vertices_[t.corners[edge[1]].vertex];
    if (InRange(z, a.z, b.z)) bits |= EdgeCrossing(x, z, a.x, a.z, b.x, b.z);
  }
  return (bits & 1) && (bits & 8);
}

// The box test spares most triangles the edge test. On an edge shared by two triangles the lower
// index wins, and -1 means off the mesh.
int HoleModel::FindTriangle(int x, int z) const {
  const int count = static_cast<int>(info_.size());
  for (int i = 0; i < count; ++i) {
    const TriangleInfo& box = info_[i];
    if (x >= box.minX && x <= box.maxX && z >= box.minZ && z <= box.maxZ && PointInTriangle(i, x, z)) return i;
  }
  return -1;
}

float HoleModel::HeightAt(float x, float z) const {
  const int triangle = FindTriangle(TruncateToInt(x), TruncateToInt(z));
  if (triangle < 0) return vertices_.size() > 2 ? static_cast<float>(vertices_[2].y) : 0.0f;
  const TriangleInfo& p = info_[triangle];
  // Solves the plane equation for y. ny cannot be zero for loaded triangles, because ReadTriangles
  // refuses those without ground area. The triangle is found with truncated coordinates, but the
  // height uses the fractional ones.
  return (p.d - p.nx * x - p.nz * z) / p.ny;
}

TerrainKind HoleModel::TerrainAt(int x, int z) {
  const int triangle = FindTriangle(x, z);
  if (triangle < 0) {
    // Off the mesh counts as rough and out of bounds together.
    outOfBounds_ = 1;
    return kRough;
  }
  const int material = triangles_[triangle].material;
  // outOfBoundsMaterial_ is -1 when the hole has no such material, which no triangle's material
  // equals.
  outOfBounds_ = material == outOfBoundsMaterial_ ? 1 : 0;
  return materialKinds_[material];
}

Vec3 HoleModel::SlopeAt(int x, int z) const {
  const int triangle = FindTriangle(x, z);
  // Off the mesh the ground is level: no slope pushes the ball, friction still stops it.
  if (triangle < 0) return {0, -1, 0};
  const TriangleInfo& p = info_[triangle];
  return {p.nx, p.ny, p.nz};
}

int HoleModel::IsOutOfBounds(int x, int z) {
  // Called for its side effect: it refreshes outOfBounds_ for this point.
  TerrainAt(x, z);
  return outOfBounds_;
}

Vec3 HoleModel::GetTee() const { return {static_cast<float>(tee_.x), teeGround_, static_cast<float>(tee_.z)}; }
Vec3 HoleModel::GetPin() const { return {static_cast<float>(pin_.x), pinGround_, static_cast<float>(pin_.z)}; }

// Distance is measured on the ground only, and the first of equally near points wins. The height
// comes from the mesh, not from the object's stored y as in AimPoint.
Vec3 HoleModel::NearestDropPoint(const Vec3& from) const {
  if (dropPoints_.empty()) return GetTee();
  float best = 1000000;
  const HoleObject* nearest = &dropPoints_.front();
  for (const HoleObject& p : dropPoints_) {
    const float dx = from.x - static_cast<float>(p.x), dz = from.z - static_cast<float>(p.z);
    const float distance = std::sqrt(dx * dx + dz * dz);
    if (distance < best) {
      best = distance;
      nearest = &p;
    }
  }
  const float x = static_cast<float>(nearest->x), z = static_cast<float>(nearest->z);
  return {x, HeightAt(x, z), z};
}

Vec3 HoleModel::AimPoint(int n) const {
  // A hole without aim points therefore aims at the pin.
  if (n < 0 || n >= AimPointCount()) return GetPin();
  const HoleObject& p = aimPoints_[n];
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

int HoleModel::HitTree(const Vec3& ball, Vec3& offset, float ground) const {
  const int bx = TruncateToInt(ball.x), by = TruncateToInt(ball.y), bz = TruncateToInt(ball.z);
  const int g = TruncateToInt(ground);
  for (std::size_t i = 0; i < trees_.size(); ++i) {
    const HoleObject& tree = trees_[i];
    const int w = static_cast<int>(treeWidth_[tree.kind] * 0.61);
    const int h = static_cast<int>(treeHeight_[tree.kind] * 0.61);
    const int c = static_cast<int>(kCrownHeight[tree.kind] * 0.61);
    // Subtracted in 64 bits because TruncateToInt can return either end of the int range. The
    // height counts from the caller's `ground`, not from the tree's own ground.
    const std::int64_t above = static_cast<std::int64_t>(by) - g;
    if (above <= 0 || above >= h || treeHidden_[i]) continue;
    const std::int64_t dx = static_cast<std::int64_t>(bx) - tree.x, dz = static_cast<std::int64_t>(bz) - tree.z;
    // Written for each tree tested at this height, hit or not, so `offset` describes a struck tree
    // only when the result is not 0.
    offset = {static_cast<float>(dx), static_cast<float>(above), static_cast<float>(dz)};
    const std::int64_t r2 = dx * dx + dz * dz;
    if (above < h - c) {
      if (r2 < 4) return 1;
    } else if (c > 0) {
      // The crown is a cone, narrowing from about half the width to a sixth. With w = 61, h = 97
      // and c = 40 it starts at height 57 with radius 4880 / 240 + 10 = 30 and ends at height 96
      // with radius 10.
      const std::int64_t radius = w * 2 * (h - above) / (c * 6) + w / 6;
      if (r2 < radius * radius) return 2;
    }
  }
  return 0;
}

void HoleModel::SetMapMapping(int& x, int& z, int& width, int& depth) const {
  // The starting values lie outside the coordinate box, so the first vertex replaces them. With no
  // vertices, width and depth come out negative.
  int minX = 100000, minZ = 100000, maxX = -100000, maxZ = -100000;
  for (const HoleVertex& v : vertices_) {
    if (v.x < minX) minX = v.x;
    if (v.z < minZ) minZ = v.z;
    if (v.x > maxX) maxX = v.x;
    if (v.z > maxZ) maxZ = v.z;
  }
  x = minX;
  z = minZ;
  // Both ends count: x from 10 to 20 gives a width of 11.
  width = maxX - minX + 1;
  depth = maxZ - minZ + 1;
}

}  // namespace teevale2
