/*
 * Reads a course's list of holes, checks each hole's mesh against its design and writes the
 * course's descriptor as bytes. The reader turns a plain text file into names and paths and throws
 * at the first bad statement, while the checker gathers its complaints in a list for the caller.
 * Its ground checks look up the triangle beneath a point, which relies on the winding that it also
 * checks. The reader's text limits match the fixed fields of the descriptor, so text that passes
 * is never cut there.
 */
#include "assets/golf/course/course_builder.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace golfcourse {

namespace {

// Lowest byte first. The cast to unsigned comes before the shift so that negative values keep
// their bit pattern: -2 becomes FE FF FF FF.
void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// ASCII text as UTF-16 in `units` code units, always terminated.
void PutText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t units) {
  for (std::size_t i = 0; i < units; ++i) {
    // The last unit is zero even when the text is too long, which cuts it to `units` - 1
    // characters; shorter text is padded with zeros. "Par" in 32 units gives 50 00 61 00 72 00 and
    // then 58 zero bytes.
    const unsigned char c = i + 1 < units && i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    out.push_back(c);
    out.push_back(0);
  }
}

// The triangle under a point, as the game finds it (first in order, edges included).
int TriangleUnder(const HoleMesh& mesh, int x, int z) {
  // A point is inside when it lies on the left of, or on, all three edges, which holds only for
  // counter-clockwise triangles. For (0,0), (10,0), (0,10) and the point (2,3) the sides come to
  // 30, 50 and 20. A point on a shared edge goes to the earlier triangle, so the triangles' order
  // matters.
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const MeshTriangle& t = mesh.triangles[i];
    const MeshVertex &a = mesh.vertices[t.v[0]], &b = mesh.vertices[t.v[1]], &c = mesh.vertices[t.v[2]];
    auto side = [&](const MeshVertex& p, const MeshVertex& q) {
      return static_cast<long long>(q.x - p.x) * (z - p.z) - static_cast<long long>(q.z - p.z) * (x - p.x);
    };
    if (side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CourseText ReadCourseText(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DesignError("cannot read " + file.string());
  CourseText course;
  std::string line;
  while (std::getline(in, line)) {
    // Comments go before the words are split, so a name or path cannot contain a hash sign.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word, rest;
    if (!(words >> word)) continue;
    std::getline(words >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
    // A repeated name replaces the earlier one, while description lines are joined by single
    // spaces. Holes keep the file's order, and their paths are taken from the file's own folder,
    // not the working directory.
    if (word == "name") course.name = rest;
    else if (word == "description") course.description += (course.description.empty() ? "" : " ") + rest;
    else if (word == "hole") course.holes.push_back(file.parent_path() / rest);
    else if (word == "practice") course.practice = file.parent_path() / rest;
    else throw DesignError(file.string() + ": unknown statement " + word);
  }
  if (course.holes.size() != kHoles || course.practice.empty()) {
    throw DesignError(file.string() + ": a course has 18 holes and a practice green");
  }
  // One less than the 32 and 320 units that WriteCourseDescriptor gives these texts, leaving room
  // for the terminator.
  if (course.name.size() > 31 || course.description.size() > 319) throw DesignError(file.string() + ": text too long");
  return course;
}

int YardsOf(const HoleDesign& design) { return static_cast<int>(std::lround(HoleLength(design) / kUnitsPerYard)); }

// An empty result means that the hole passed. Triangle indices are used unchecked, so they must
// already point into the vertex list.
std::vector<std::string> CheckHole(const HoleDesign& d, const HoleMesh& mesh, bool courseHole) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) { faults.push_back(d.name + ": " + what); };
  if (mesh.vertices.size() > kMaxVertices) fault("too many vertices");
  if (mesh.triangles.size() > kMaxTriangles) fault("too many triangles");
  if (mesh.trees.size() > kMaxTrees) fault("too many trees");
  for (const MeshVertex& v : mesh.vertices) {
    if (std::abs(v.x) > kCoordinateLimit || std::abs(v.z) > kCoordinateLimit) fault("a vertex outside the box");
  }
  for (const MeshTriangle& t : mesh.triangles) {
    const MeshVertex &a = mesh.vertices[t.v[0]], &b = mesh.vertices[t.v[1]], &c = mesh.vertices[t.v[2]];
    // Zero is refused as well, which catches triangles without area.
    if (static_cast<long long>(b.x - a.x) * (c.z - a.z) - static_cast<long long>(b.z - a.z) * (c.x - a.x) <= 0) {
      fault("a triangle not wound counter-clockwise");
      break;
    }
  }
  // Gives the material under an object, or -1 off the mesh; -1 equals no ground kind, so the pin
  // and aim checks need no separate test for it.
  auto groundOf = [&](const MeshObject& o) {
    const int t = TriangleUnder(mesh, o.x, o.z);
    return t < 0 ? -1 : mesh.triangles[static_cast<std::size_t>(t)].material;
  };
  const int oob = static_cast<int>(Ground::kOutOfBounds);
  if (const int g = groundOf(mesh.tee); g < 0 || g == oob || g == static_cast<int>(Ground::kWater)) fault("tee off the ground");
  if (groundOf(mesh.pin) != static_cast<int>(Ground::kGreen)) fault("pin not on the green");
  for (const MeshObject& t : mesh.trees) {
    if (groundOf(t) < 0) fault("a tree off the mesh");
  }
  for (const MeshObject& p : mesh.drops) {
    const int g = groundOf(p);
    if (g < 0 || g == oob || g == static_cast<int>(Ground::kWater)) fault("a drop point not on dry ground in play");
  }
  for (const MeshObject& p : mesh.aims) {
    if (groundOf(p) != static_cast<int>(Ground::kFairway)) fault("an aim point off the fairway");
  }
  if (!d.waters.empty() && mesh.drops.empty()) fault("water without a drop point");
  if (courseHole) {
    const int yards = YardsOf(d);
    // Judged on rounded yards, with both limits included: 250 is a par 3, 251 and 470 are par 4,
    // 471 is a par 5.
    const int par = yards <= 250 ? 3 : yards <= 470 ? 4 : 5;
    if (d.par != par) fault("par " + std::to_string(d.par) + " for " + std::to_string(yards) + " yards");
  }
  return faults;
}

// The fields follow each other without counts or padding, so the description's offset depends on
// how many pars and yardages are passed. With 18 of each it starts at byte 212 and the whole takes
// 852 bytes.
std::vector<std::uint8_t> WriteCourseDescriptor(const std::string& name, int slot, const std::vector<int>& par,
                                                const std::vector<int>& yards, const std::string& description) {
  std::vector<std::uint8_t> out;
  PutText(out, name, 32);
  Put32(out, slot);
  for (int p : par) Put32(out, p);
  for (int y : yards) Put32(out, y);
  PutText(out, description, 320);
  return out;
}

}  // namespace golfcourse
