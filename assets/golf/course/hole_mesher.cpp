#include "assets/golf/course/hole_mesher.h"

#include <algorithm>
#include <cmath>

namespace golfcourse {

namespace {

// The computer player lays up on the fairway this far on from the tee and from each lay-up
// while the pin lies beyond its longest club's carry, so that it never swings past full
// power to reach.
constexpr double kLayUpStep = 220 * kUnitsPerYard;
constexpr double kLongestCarry = 240 * kUnitsPerYard;

// Grid lines from `from` to `to`: `fine` apart inside any of the fine ranges, `coarse`
// apart elsewhere.
std::vector<int> GridLines(double from, double to, const std::vector<std::pair<double, double>>& fineRanges,
                           double fine, double coarse) {
  std::vector<int> lines;
  double at = from;
  while (at < to - fine * 0.5) {
    lines.push_back(static_cast<int>(std::lround(at)));
    double step = coarse;
    for (const auto& [a, b] : fineRanges) {
      if (at + coarse > a && at < b) step = fine;
    }
    at += step;
  }
  lines.push_back(static_cast<int>(std::lround(to)));
  return lines;
}

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::uint32_t Hash(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

int Ground0(Ground g) { return static_cast<int>(g); }

struct Grid {
  std::vector<int> xs, zs;
  int Vertex(std::size_t column, std::size_t row) const { return static_cast<int>(row * xs.size() + column); }
};

Grid FitGrid(const HoleDesign& d) {
  double minX, minZ, maxX, maxZ;
  d.Bounds(minX, minZ, maxX, maxZ);
  std::vector<std::pair<double, double>> fineX, fineZ;
  auto addFine = [&](const Ellipse& e, double pad) {
    fineX.push_back({e.x - e.rx - pad, e.x + e.rx + pad});
    fineZ.push_back({e.z - e.rz - pad, e.z + e.rz + pad});
  };
  for (const Ellipse& e : d.greens) addFine(e, 24);
  for (const Ellipse& e : d.bunkers) addFine(e, 8);
  fineX.push_back({d.tee.x - 24, d.tee.x + 24});
  fineZ.push_back({d.tee.z - 28, d.tee.z + 28});
  // The fairway's edges, where they run up the hole: fine columns there keep the edge
  // between fairway and rough close to its line instead of a coarse zigzag of triangles.
  for (std::size_t i = 0; i + 1 < d.fairway.size(); ++i) {
    const LinePoint &a = d.fairway[i], &b = d.fairway[i + 1];
    for (double side : {-1.0, 1.0}) {
      const double from = a.x + side * a.halfWidth, to = b.x + side * b.halfWidth;
      if (std::fabs(to - from) < 60) fineX.push_back({std::min(from, to) - 8, std::max(from, to) + 8});
    }
  }
  for (double coarse = 20;; coarse += 1) {
    const double fine = std::min(coarse, 9.0 + coarse / 5);
    Grid g{GridLines(minX, maxX, fineX, fine, coarse), GridLines(minZ, maxZ, fineZ, fine, coarse)};
    const std::size_t vertices = g.xs.size() * g.zs.size();
    const std::size_t triangles = 2 * (g.xs.size() - 1) * (g.zs.size() - 1);
    if (vertices <= kMaxVertices && triangles <= kMaxTriangles) return g;
  }
}

// Light from the sun high on the left, ahead of the player; slopes facing it are full
// brightness, slopes facing away darken; trees cast a soft shadow behind them. The slope
// is taken over about a grid step, so that the ground's small roll does not alias into
// patches between the vertices.
double VertexLight(const HoleDesign& d, double x, double z) {
  const double e = 16;
  const double gx = (d.HeightAt(x + e, z) - d.HeightAt(x - e, z)) / (2 * e);
  const double gz = (d.HeightAt(x, z + e) - d.HeightAt(x, z - e)) / (2 * e);
  const double nx = -gx, ny = 1, nz = -gz, n = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double sx = -0.45, sy = 0.8, sz = 0.4, s = std::sqrt(sx * sx + sy * sy + sz * sz);
  const double facing = (nx * sx + ny * sy + nz * sz) / (n * s) - sy / s;
  return 43 + 80 * facing;
}

// The light blurred over the grid's neighbours (weights 1 2 1 each way), so that a level
// changes gently across many triangles and no triangle's edge shows as a step.
void SmoothLight(const Grid& grid, std::vector<double>& light) {
  const std::size_t columns = grid.xs.size(), rows = grid.zs.size();
  std::vector<double> pass(light.size());
  auto blur = [&](const std::vector<double>& from, std::vector<double>& to, bool alongX) {
    for (std::size_t row = 0; row < rows; ++row) {
      for (std::size_t col = 0; col < columns; ++col) {
        const std::size_t at = row * columns + col;
        const std::size_t i = alongX ? col : row, n = alongX ? columns : rows, step = alongX ? 1 : columns;
        const double before = i > 0 ? from[at - step] : from[at];
        const double after = i + 1 < n ? from[at + step] : from[at];
        to[at] = (before + 2 * from[at] + after) / 4;
      }
    }
  };
  for (int round = 0; round < 2; ++round) {
    blur(light, pass, true);
    blur(pass, light, false);
  }
}

// Greens catch the light a little more than the ground round them, and a shadowed collar
// rings them, so that from the tee the green stands out from its approach.
double GreenLight(const HoleDesign& d, double x, double z) {
  double lift = 0;
  for (const Ellipse& e : d.greens) {
    const double r = e.Reach(x, z);
    if (r < 1.0) lift = std::max(lift, 6.0 * Smooth((1.0 - r) / 0.25));
    else if (r < 1.6) lift = std::min(lift, -5.0 * std::sin(3.14159265 * (r - 1.0) / 0.6));
  }
  return lift;
}

// Grid vertices next to a border between two grounds move onto it, along their row and
// then along their column, so that fairway, rough, sand and green meet along triangle edges
// in smooth lines rather than in a staircase of whole triangles. A vertex moves at most once
// and by less than 0.4 of the grid step either side of it, which keeps every triangle wound
// as it was. The result marks the vertices that lie on a border.
std::vector<bool> SnapToBorders(const HoleDesign& d, const Grid& grid, std::vector<Point2>& at) {
  const std::size_t columns = grid.xs.size(), rows = grid.zs.size();
  std::vector<bool> moved(at.size(), false);
  auto gap = [&](std::size_t a, std::size_t b) { return std::hypot(at[b].x - at[a].x, at[b].z - at[a].z); };
  for (int pass = 0; pass < 2; ++pass) {
    const bool alongRows = pass == 0;
    const std::size_t lines = alongRows ? rows : columns, length = alongRows ? columns : rows;
    auto vertex = [&](std::size_t line, std::size_t i) { return alongRows ? line * columns + i : i * columns + line; };
    for (std::size_t line = 0; line < lines; ++line) {
      for (std::size_t i = 0; i + 1 < length; ++i) {
        const std::size_t a = vertex(line, i), b = vertex(line, i + 1);
        const Ground ground = d.GroundAt(at[a].x, at[a].z);
        if (ground == d.GroundAt(at[b].x, at[b].z)) continue;
        Point2 inside = at[a], outside = at[b];
        for (int step = 0; step < 12; ++step) {
          const Point2 middle{(inside.x + outside.x) / 2, (inside.z + outside.z) / 2};
          (d.GroundAt(middle.x, middle.z) == ground ? inside : outside) = middle;
        }
        const Point2 border{(inside.x + outside.x) / 2, (inside.z + outside.z) / 2};
        const bool nearA = std::hypot(border.x - at[a].x, border.z - at[a].z) < gap(a, b) / 2;
        const std::size_t v = nearA ? a : b;
        const std::size_t j = nearA ? i : i + 1;
        if (moved[v]) continue;
        double room = gap(a, b);
        if (j > 0) room = std::min(room, gap(vertex(line, j - 1), v));
        if (j + 1 < length) room = std::min(room, gap(v, vertex(line, j + 1)));
        if (std::hypot(border.x - at[v].x, border.z - at[v].z) >= 0.4 * room) continue;
        at[v] = border;
        moved[v] = true;
      }
    }
  }
  return moved;
}

bool Playable(Ground g) { return g != Ground::kGreen && g != Ground::kFairway && g != Ground::kSand && g != Ground::kWater; }

}  // namespace

double HoleLength(const HoleDesign& d) { return std::hypot(d.pin.x - d.tee.x, d.pin.z - d.tee.z); }

HoleMesh BuildHoleMesh(const HoleDesign& d) {
  HoleMesh mesh;
  const Grid grid = FitGrid(d);
  std::vector<Point2> at;
  for (int z : grid.zs) {
    for (int x : grid.xs) at.push_back({static_cast<double>(x), static_cast<double>(z)});
  }
  const std::vector<bool> onBorder = SnapToBorders(d, grid, at);
  std::vector<double> light;
  for (const Point2& p : at) {
    const int x = static_cast<int>(std::lround(p.x)), z = static_cast<int>(std::lround(p.z));
    mesh.vertices.push_back({x, static_cast<int>(std::lround(d.HeightAt(x, z))), z, 0});
    light.push_back(VertexLight(d, x, z));
  }
  auto centreGround = [&](int a, int b, int c) {
    const MeshVertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    return d.GroundAt((p.x + q.x + r.x) / 3.0, (p.z + q.z + r.z) / 3.0);
  };
  // How well a triangle's own ground agrees with the ground at its corners.
  auto agreement = [&](int a, int b, int c) {
    const Ground g = centreGround(a, b, c);
    int score = 0;
    for (int v : {a, b, c}) {
      score += onBorder[static_cast<std::size_t>(v)] || d.GroundAt(mesh.vertices[v].x, mesh.vertices[v].z) == g;
    }
    return score;
  };
  for (std::size_t row = 0; row + 1 < grid.zs.size(); ++row) {
    for (std::size_t col = 0; col + 1 < grid.xs.size(); ++col) {
      // Corners counter-clockwise seen from above (x right, z up).
      const int a = grid.Vertex(col, row), b = grid.Vertex(col + 1, row), c = grid.Vertex(col + 1, row + 1),
                e = grid.Vertex(col, row + 1);
      const bool splitAC = agreement(a, b, c) + agreement(a, c, e) >= agreement(a, b, e) + agreement(b, c, e);
      const int tri[2][3] = {{a, b, c}, {a, c, e}};
      const int other[2][3] = {{a, b, e}, {b, c, e}};
      for (const auto& t : splitAC ? tri : other) {
        mesh.triangles.push_back({Ground0(centreGround(t[0], t[1], t[2])), {t[0], t[1], t[2]}});
      }
    }
  }
  // Water lies flat: every corner of a water triangle sits at its water's level.
  for (const MeshTriangle& t : mesh.triangles) {
    if (t.material != Ground0(Ground::kWater)) continue;
    for (int v : t.v) {
      double level;
      if (d.WaterLevelAt(mesh.vertices[v].x, mesh.vertices[v].z, level)) {
        mesh.vertices[v].y = static_cast<int>(std::lround(level - 1));
      }
    }
  }
  auto object = [&](double x, double z, int kind) {
    const int ix = static_cast<int>(std::lround(x)), iz = static_cast<int>(std::lround(z));
    return MeshObject{ix, static_cast<int>(std::lround(d.HeightAt(ix, iz))), iz, kind};
  };
  mesh.tee = object(d.tee.x, d.tee.z, 0);
  mesh.pin = object(d.pin.x, d.pin.z, 0);
  double minX, minZ, maxX, maxZ;
  d.Bounds(minX, minZ, maxX, maxZ);
  auto addTree = [&](double x, double z, int kind) {
    if (x < minX + 12 || x > maxX - 12 || z < minZ + 12 || z > maxZ - 12) return;
    if (!Playable(d.GroundAt(x, z)) || static_cast<int>(mesh.trees.size()) >= kMaxTrees) return;
    if (std::hypot(x - d.tee.x, z - d.tee.z) < 40) return;
    mesh.trees.push_back(object(x, z, kind));
  };
  for (const TreeSpot& t : d.trees) addTree(t.x, t.z, t.kind);
  for (const TreeRow& row : d.treeRows) {
    int i = 0;
    for (double z = row.z0; z <= row.z1; z += row.step, ++i) {
      const std::uint32_t h = Hash(static_cast<int>(z), row.left ? 1 : 2);
      const double jz = z + (static_cast<double>(h % 1000) / 1000 - 0.5) * row.step * 0.6;
      const LinePoint line = d.FairwayAt(jz);
      const double reach = std::max(line.halfWidth, 25.0) + row.offset + static_cast<double>((h >> 10) % 24);
      addTree(line.x + (row.left ? -reach : reach), jz, static_cast<int>((h >> 20) % 4));
    }
  }
  // Trees darken the ground in their shadow, away from the sun.
  for (const MeshObject& t : mesh.trees) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const MeshVertex& v = mesh.vertices[i];
      const double r = std::hypot(v.x - (t.x + 12), v.z - (t.z - 8));
      if (r < 30) light[i] -= 16 * Smooth(1 - r / 30);
    }
  }
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) light[i] += GreenLight(d, mesh.vertices[i].x, mesh.vertices[i].z);
  SmoothLight(grid, light);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    mesh.vertices[i].light = std::clamp(static_cast<int>(std::lround(light[i])), 8, 63);
  }
  for (const Point2& p : d.drops) mesh.drops.push_back(object(p.x, p.z, 0));
  if (!d.aims.empty()) {
    for (const Point2& p : d.aims) mesh.aims.push_back(object(p.x, p.z, 0));
  } else {
    // Without aim points of its own, the hole gets lay-ups along the fairway.
    Point2 from = d.tee;
    for (double z = d.tee.z + kLayUpStep; z < d.pin.z && std::hypot(d.pin.x - from.x, d.pin.z - from.z) > kLongestCarry;
         z += kLayUpStep) {
      const LinePoint line = d.FairwayAt(z);
      from = {line.x, z};
      if (d.GroundAt(line.x, z) == Ground::kFairway) mesh.aims.push_back(object(line.x, z, 0));
    }
  }
  return mesh;
}

namespace {

void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}
void PutObject(std::vector<std::uint8_t>& out, const MeshObject& o) {
  for (std::int32_t v : {o.x, o.y, o.z, 0, 0, 0, o.kind}) Put32(out, v);
}
void PutList(std::vector<std::uint8_t>& out, const std::vector<MeshObject>& list) {
  Put32(out, static_cast<std::int32_t>(list.size()));
  for (const MeshObject& o : list) PutObject(out, o);
}

}  // namespace

HoleRecords WriteHoleRecords(const HoleMesh& mesh) {
  return WriteHoleRecords(mesh, {kMaterialNames.begin(), kMaterialNames.end()});
}

HoleRecords WriteHoleRecords(const HoleMesh& mesh, const std::vector<std::string>& materialNames) {
  HoleRecords r;
  Put32(r.materials, static_cast<std::int32_t>(materialNames.size()));
  for (const std::string& name : materialNames) {
    for (std::size_t i = 0; i < 32; ++i) r.materials.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
  }
  Put32(r.vertices, static_cast<std::int32_t>(mesh.vertices.size()));
  for (const MeshVertex& v : mesh.vertices) {
    Put16(r.vertices, v.x);
    Put16(r.vertices, v.y);
    Put16(r.vertices, v.z);
    r.vertices.push_back(static_cast<std::uint8_t>(v.light));
  }
  Put32(r.triangles, static_cast<std::int32_t>(mesh.triangles.size()));
  for (const MeshTriangle& t : mesh.triangles) {
    r.triangles.push_back(static_cast<std::uint8_t>(t.material));
    for (int v : t.v) Put16(r.triangles, v);
  }
  PutObject(r.objects, mesh.tee);
  PutObject(r.objects, mesh.pin);
  PutList(r.objects, mesh.trees);
  PutList(r.objects, mesh.drops);
  PutList(r.objects, mesh.aims);
  return r;
}

}  // namespace golfcourse
