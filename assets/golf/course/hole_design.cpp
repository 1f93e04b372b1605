/*
 * Turns the designer's text into a HoleDesign and answers, for a ground point, what lies there and
 * how high it is. ParseHoleDesign reads line by line and throws DesignError at the first statement
 * it rejects; the queries then work from the filled struct without changing it. GroundAt and
 * HeightAt both use Beyond, which measures from the line tee, fairway, pin through SpineDistance,
 * so the out-of-bounds ground and the banks follow the same edge.
 */
#include "assets/golf/course/hole_design.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace golfcourse {

namespace {

constexpr double kPi = 3.14159265358979;

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Distance from (x, z) to the segment a-b, and where along it (0 to 1) the nearest point lies.
double SegmentDistance(double x, double z, double ax, double az, double bx, double bz, double& t) {
  const double dx = bx - ax, dz = bz - az, length2 = dx * dx + dz * dz;
  // The clamp holds the nearest point between the ends; a segment of zero length takes t = 0 and
  // measures to a instead of dividing by zero.
  t = length2 > 0 ? std::clamp(((x - ax) * dx + (z - az) * dz) / length2, 0.0, 1.0) : 0.0;
  const double px = ax + t * dx - x, pz = az + t * dz - z;
  return std::sqrt(px * px + pz * pz);
}

// Reads the rest of the line; a count of 0 accepts any number of values and leaves the check to
// the caller. Commas may stand alone or end a word, but not join two numbers.
std::vector<double> Numbers(std::istringstream& in, const std::string& where, std::size_t count) {
  std::vector<double> values;
  std::string word;
  while (in >> word) {
    if (word == ",") continue;
    if (word.back() == ',') word.pop_back();
    try {
      std::size_t used = 0;
      values.push_back(std::stod(word, &used));
      // stod accepts a numeric prefix, so "12x" is caught by comparing lengths. DesignError is a
      // runtime_error and so passes the logic_error catch below, which is there for stod's own
      // exceptions.
      if (used != word.size()) throw DesignError(where + ": not a number: " + word);
    } catch (const std::logic_error&) {
      throw DesignError(where + ": not a number: " + word);
    }
  }
  if (count && values.size() != count) throw DesignError(where + ": expected " + std::to_string(count) + " numbers");
  return values;
}

}  // namespace

// A ratio, not a length: with rx = 20, a point 30 units along x from the centre gives 1.5. Both
// radii must be non-zero, which ParseHoleDesign ensures for the ellipses it reads.
double Ellipse::Reach(double px, double pz) const {
  const double u = (px - x) / rx, v = (pz - z) / rz;
  return std::sqrt(u * u + v * v);
}

double HoleDesign::SpineDistance(double x, double z) const {
  std::vector<Point2> spine{tee};
  for (const LinePoint& p : fairway) spine.push_back({p.x, p.z});
  spine.push_back(pin);
  double best = 1e18, t = 0;
  for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
    best = std::min(best, SegmentDistance(x, z, spine[i].x, spine[i].z, spine[i + 1].x, spine[i + 1].z, t));
  }
  return best;
}

double HoleDesign::Beyond(double x, double z) const {
  const double beyond = SpineDistance(x, z) - corridor;
  if (direct <= 0) return beyond;
  double t = 0;
  // Taking the smaller excess joins the two regions: 180 from the spine with corridor 150 gives
  // 30, but 25 from the direct line with direct 40 gives -15, so the point is playable.
  return std::min(beyond, SegmentDistance(x, z, tee.x, tee.z, pin.x, pin.z, t) - direct);
}

LinePoint HoleDesign::FairwayAt(double z) const {
  std::vector<LinePoint> line{{tee.x, tee.z, 0}};
  for (const LinePoint& p : fairway) line.push_back(p);
  line.push_back({pin.x, pin.z, 0});
  if (z <= line.front().z) return line.front();
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const LinePoint &a = line[i], &b = line[i + 1];
    // Skips segments that do not rise, which also keeps the division below from hitting zero.
    // Halfway between half widths 20 and 40 the result is 30; towards the tee and the pin the
    // width tapers to 0.
    if (z >= a.z && z <= b.z && b.z > a.z) {
      const double t = (z - a.z) / (b.z - a.z);
      return {a.x + t * (b.x - a.x), z, a.halfWidth + t * (b.halfWidth - a.halfWidth)};
    }
  }
  return line.back();
}

Ground HoleDesign::GroundAt(double x, double z) const {
  // The order of these tests decides overlaps: out of bounds beats the shapes, a green beats a
  // bunker, and a bunker beats water.
  if (Beyond(x, z) > 0) return Ground::kOutOfBounds;
  for (const Ellipse& e : greens) {
    if (e.Reach(x, z) <= 1) return Ground::kGreen;
  }
  for (const Ellipse& e : bunkers) {
    if (e.Reach(x, z) <= 1) return Ground::kSand;
  }
  for (const Ellipse& e : waters) {
    if (e.Reach(x, z) <= 1) return Ground::kWater;
  }
  if (std::fabs(x - tee.x) <= 16 && std::fabs(z - tee.z) <= 20) return Ground::kFairway;  // the tee box
  // A mown strip widens from the tee box to the fairway's start, so that the ground in
  // front of the player is one surface rather than a patchwork of fairway and rough.
  std::vector<LinePoint> line{{tee.x, tee.z, 18}};
  line.insert(line.end(), fairway.begin(), fairway.end());
  double t = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const LinePoint &a = line[i], &b = line[i + 1];
    const double d = SegmentDistance(x, z, a.x, a.z, b.x, b.z, t);
    // The width is interpolated at the nearest point. The strip ends at the last fairway point,
    // not at the pin, and a hole without fairway points has none.
    if (d <= a.halfWidth + t * (b.halfWidth - a.halfWidth)) return Ground::kFairway;
  }
  return Ground::kLightRough;
}

bool HoleDesign::WaterLevelAt(double x, double z, double& level) const {
  for (const Ellipse& e : waters) {
    if (e.Reach(x, z) < 1.5) {
      // The level follows the hole's tilt at the ellipse's centre and ignores hills: tiltX 0,
      // tiltZ 10 and z 500 give 5 - 3 = 2. HeightAt repeats this formula, so the two must change
      // together.
      level = tiltX * e.x / 1000 + tiltZ * e.z / 1000 - 3;
      return true;
    }
  }
  return false;
}

// Later steps override earlier ones: inside their edge, greens and water replace the height built
// so far, hills, roll and bunkers included, so they must come after those. Water comes last and
// wins over a green.
double HoleDesign::HeightAt(double x, double z) const {
  double y = tiltX * x / 1000 + tiltZ * z / 1000;
  for (const Hill& h : hills) {
    const double d = std::hypot(x - h.x, z - h.z);
    if (d < h.radius) y += h.height * (0.5 + 0.5 * std::cos(kPi * d / h.radius));
  }
  // A gentle roll everywhere, so that the ground catches the light.
  y += 1.6 * std::sin(x / 53.0 + z / 71.0) * std::sin(z / 97.0 - x / 41.0);
  const double beyond = Beyond(x, z);
  // The banks start 30 units inside the playable edge and reach full height 70 beyond it; at the
  // edge itself Smooth(0.3) = 0.216, about 3 of the default 14 units.
  if (beyond > -30) y += banks * Smooth((beyond + 30) / 100);
  for (const Ellipse& e : bunkers) {
    const double r = e.Reach(x, z);
    if (r < 1) y -= 3 * (1 - r * r);
  }
  for (const Ellipse& e : greens) {
    // A raised green's bank is wider, so that it stays a slope a ball can climb.
    const double edge = e.rise > 0 ? 1.8 : 1.4;
    const double r = e.Reach(x, z);
    if (r < edge) {
      // The tilt spans the full diameter, so e.tiltX = 4 puts the two edges 2 above and 2 below
      // the centre. The rise counts from the hole's tilt plane, not from nearby hills.
      const double plane = tiltX * e.x / 1000 + tiltZ * e.z / 1000 + 0.5 + e.rise +
                           e.tiltX * (x - e.x) / (2 * e.rx) + e.tiltZ * (z - e.z) / (2 * e.rz);
      const double w = r < 1 ? 1.0 : Smooth((edge - r) / (edge - 1));
      y = plane * w + y * (1 - w);
    }
  }
  for (const Ellipse& e : waters) {
    const double r = e.Reach(x, z);
    if (r < 1.5) {
      const double level = tiltX * e.x / 1000 + tiltZ * e.z / 1000 - 3;
      const double w = r < 1 ? 1.0 : Smooth((1.5 - r) / 0.5);
      y = (level - 1) * w + y * (1 - w);
    }
  }
  return y;
}

void HoleDesign::Bounds(double& minX, double& minZ, double& maxX, double& maxZ) const {
  minX = std::min(tee.x, pin.x);
  maxX = std::max(tee.x, pin.x);
  minZ = std::min(tee.z, pin.z);
  maxZ = std::max(tee.z, pin.z);
  for (const LinePoint& p : fairway) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  const double margin = corridor + 60;
  minX -= margin;
  maxX += margin;
  minZ -= margin;
  maxZ += margin;
}

HoleDesign ParseHoleDesign(std::string_view text, const std::string& origin) {
  HoleDesign d;
  bool haveTee = false, havePin = false;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    const std::string where = origin + ":" + std::to_string(number);
    if (word == "name") {
      std::getline(in >> std::ws, d.name);
    } else if (word == "par") {
      d.par = static_cast<int>(Numbers(in, where, 1)[0]);
    } else if (word == "tee" || word == "pin" || word == "drop" || word == "aim") {
      const auto v = Numbers(in, where, 2);
      const Point2 p{v[0], v[1]};
      if (word == "tee") d.tee = p, haveTee = true;
      if (word == "pin") d.pin = p, havePin = true;
      if (word == "drop") d.drops.push_back(p);
      if (word == "aim") d.aims.push_back(p);
    } else if (word == "fairway") {
      const auto v = Numbers(in, where, 0);
      if (v.size() < 6 || v.size() % 3) throw DesignError(where + ": fairway needs two or more X Z W points");
      for (std::size_t i = 0; i < v.size(); i += 3) {
        // Comparing with the last stored point makes the strict ascent hold across several fairway
        // statements too; FairwayAt looks its segment up by z and relies on it.
        if (!d.fairway.empty() && v[i + 1] <= d.fairway.back().z) throw DesignError(where + ": fairway must run up the hole");
        d.fairway.push_back({v[i], v[i + 1], v[i + 2]});
      }
    } else if (word == "corridor") {
      d.corridor = Numbers(in, where, 1)[0];
    } else if (word == "direct") {
      d.direct = Numbers(in, where, 1)[0];
    } else if (word == "banks") {
      d.banks = Numbers(in, where, 1)[0];
    } else if (word == "tilt") {
      const auto v = Numbers(in, where, 2);
      d.tiltX = v[0];
      d.tiltZ = v[1];
    } else if (word == "green" || word == "bunker" || word == "water") {
      const auto v = Numbers(in, where, 0);
      if (v.size() != 4 && !(word == "green" && (v.size() == 6 || v.size() == 7))) {
        throw DesignError(where + ": " + word + " needs X Z RX RZ");
      }
      Ellipse e{v[0], v[1], v[2], v[3]};
      if (e.rx <= 0 || e.rz <= 0) throw DesignError(where + ": radii must be positive");
      if (v.size() >= 6) e.tiltX = v[4], e.tiltZ = v[5];
      if (v.size() == 7) e.rise = v[6];
      (word == "green" ? d.greens : word == "bunker" ? d.bunkers : d.waters).push_back(e);
    } else if (word == "hill") {
      const auto v = Numbers(in, where, 4);
      d.hills.push_back({v[0], v[1], v[2], v[3]});
    } else if (word == "trees") {
      std::string side;
      in >> side;
      if (side != "left" && side != "right") throw DesignError(where + ": trees left or right");
      const auto v = Numbers(in, where, 4);
      // BuildHoleMesh advances along the row by this step, so zero or less would never reach the
      // row's end.
      if (v[2] <= 0) throw DesignError(where + ": a tree row needs a positive step");
      d.treeRows.push_back({side == "left", v[0], v[1], v[2], v[3]});
    } else if (word == "tree") {
      const auto v = Numbers(in, where, 3);
      d.trees.push_back({v[0], v[1], static_cast<int>(v[2])});
      if (d.trees.back().kind < 0 || d.trees.back().kind > 3) throw DesignError(where + ": tree kinds are 0 to 3");
    } else {
      throw DesignError(where + ": unknown statement " + word);
    }
  }
  // Both points default to (0, 0), which is also a valid position, so the flags are what tells an
  // omitted statement from one at the origin.
  if (!haveTee || !havePin) throw DesignError(origin + ": a hole needs a tee and a pin");
  if (d.greens.empty()) throw DesignError(origin + ": a hole needs a green");
  return d;
}

}  // namespace golfcourse
