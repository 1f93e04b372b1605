/*
 * Builds solid models from flat coloured faces and paints them with cairo. The shape methods add
 * faces to a Model, while MirrorX and Append copy faces that already exist, so the order of the
 * building calls decides what is copied. RenderModel moves every face into camera space, sorts
 * them from far to near, then shades and fills each as a flat polygon. There is no depth buffer:
 * overlaps are settled by each face's average depth alone.
 */
#include "model3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane_play {
namespace {

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalised(Vec3 v) {
  const double l = std::sqrt(Dot(v, v));
  // A polygon with no area has a zero normal; a fixed direction avoids dividing by zero.
  return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{0, 0, 1};
}
// Newell's normal of a polygon, good for slightly non-planar quads.
Vec3 NormalOf(const std::vector<Vec3>& p) {
  Vec3 n;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec3& a = p[i];
    const Vec3& b = p[(i + 1) % p.size()];
    // Each edge adds its share, so no single corner decides the result. A unit square in the xy
    // plane, taken anticlockwise, sums to (0, 0, 2) and gives +z; the other winding gives -z.
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return Normalised(n);
}

double Rad(double degrees) { return degrees * std::numbers::pi / 180; }

// Angles are in degrees. Positive ones turn x towards y here, y towards z in RotX and z towards x
// in RotY, so RotX by -90 takes (0, 0, 1) to (0, 1, 0).
Vec3 RotZ(Vec3 v, double a) {
  const double c = std::cos(Rad(a)), s = std::sin(Rad(a));
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vec3 RotX(Vec3 v, double a) {
  const double c = std::cos(Rad(a)), s = std::sin(Rad(a));
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
Vec3 RotY(Vec3 v, double a) {
  const double c = std::cos(Rad(a)), s = std::sin(Rad(a));
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

std::vector<Vec3> Section(int n, double rx, double ry, double cx, double cy, double turn) {
  std::vector<Vec3> points;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n + Rad(turn);
    // The first point is not repeated at the end; users close the loop with a modulo. The z of 0
    // is a filler that Loft replaces with the ring's own.
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), 0});
  }
  return points;
}

// Needs at least one ring, and each ring needs as many points as the one before, since point i is
// joined to point i. Three rings of ten points give 20 side faces and two caps.
void Model::Loft(const std::vector<Ring>& rings, Rgb color, Rgb capColor, double capGlow) {
  auto at = [](const Ring& r, std::size_t i) { return Vec3{r.points[i].x, r.points[i].y, r.z}; };
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
    const Ring& a = rings[k];
    const Ring& b = rings[k + 1];
    const std::size_t n = a.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      Add({{at(a, i), at(a, j), at(b, j), at(b, i)}, color});
    }
  }
  for (const Ring* cap : {&rings.front(), &rings.back()}) {
    Face face{{}, capColor, capGlow};
    for (std::size_t i = 0; i < cap->points.size(); ++i) face.points.push_back(at(*cap, i));
    Add(face);
  }
}

// The thickness runs along y, so the outline should spread mainly in x and z. Fin does the same
// along x for upright shapes.
void Model::Plate(const std::vector<Vec3>& outline, double thickness, Rgb color) {
  Face top{{}, color};
  Face bottom{{}, Scale(color, 0.8)};
  for (const Vec3& p : outline) {
    top.points.push_back({p.x, p.y + thickness / 2, p.z});
    bottom.points.push_back({p.x, p.y - thickness / 2, p.z});
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t j = (i + 1) % outline.size();
    Add({{top.points[i], top.points[j], bottom.points[j], bottom.points[i]}, Scale(color, 0.9)});
  }
  Add(bottom);
  Add(top);
}

void Model::Fin(const std::vector<Vec3>& outline, double thickness, Rgb color) {
  Face left{{}, color};
  Face right{{}, color};
  for (const Vec3& p : outline) {
    left.points.push_back({p.x - thickness / 2, p.y, p.z});
    right.points.push_back({p.x + thickness / 2, p.y, p.z});
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t j = (i + 1) % outline.size();
    Add({{left.points[i], left.points[j], right.points[j], right.points[i]}, Scale(color, 0.9)});
  }
  Add(left);
  Add(right);
}

void Model::Box(Vec3 c, Vec3 s, Rgb color, double glow) {
  // c is the centre and s the full size, so the corners lie half of s away on each side.
  const double hx = s.x / 2, hy = s.y / 2, hz = s.z / 2;
  auto v = [&](int i, int j, int k) { return Vec3{c.x + i * hx, c.y + j * hy, c.z + k * hz}; };
  Add({{v(-1, -1, -1), v(1, -1, -1), v(1, 1, -1), v(-1, 1, -1)}, color, glow});
  Add({{v(-1, -1, 1), v(1, -1, 1), v(1, 1, 1), v(-1, 1, 1)}, color, glow});
  Add({{v(-1, -1, -1), v(-1, 1, -1), v(-1, 1, 1), v(-1, -1, 1)}, color, glow});
  Add({{v(1, -1, -1), v(1, 1, -1), v(1, 1, 1), v(1, -1, 1)}, color, glow});
  Add({{v(-1, -1, -1), v(1, -1, -1), v(1, -1, 1), v(-1, -1, 1)}, color, glow});
  Add({{v(-1, 1, -1), v(1, 1, -1), v(1, 1, 1), v(-1, 1, 1)}, color, glow});
}

void Model::MirrorX() {
  // The count is taken first because the loop lengthens the list it reads; testing against the
  // live size would never end.
  const std::size_t n = faces_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Face f = faces_[i];
    for (Vec3& p : f.points) p.x = -p.x;
    // Mirroring flips the winding, and reversing the points restores it.
    std::reverse(f.points.begin(), f.points.end());
    faces_.push_back(f);
  }
}

void Model::Append(const Model& part, double aboutX, double aboutY, double aboutZ, Vec3 offset) {
  for (Face f : part.faces()) {
    for (Vec3& p : f.points) {
      // The turns go about x, then y, then z, all round the part's own origin, and the offset
      // comes last. Any other order puts the part elsewhere.
      p = RotZ(RotY(RotX(p, aboutX), aboutY), aboutZ);
      p = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
    }
    faces_.push_back(f);
  }
}

void RenderModel(cairo_t* cr, const Model& model, const Pose& pose, const Camera& camera) {
  struct Placed {
    std::vector<Vec3> view;  // camera space: x right, y up, z away from the viewer
    double depth;
    const Face* face;
  };
  std::vector<Placed> placed;
  for (const Face& face : model.faces()) {
    Placed p{{}, 0, &face};
    for (Vec3 v : face.points) {
      v = RotZ(v, pose.spin);
      v = RotZ(v, -pose.roll);
      v = RotX(v, -pose.pitch);
      v = RotY(v, pose.yaw);
      v = RotX(v, -camera.elevation);  // the viewer above looks down: the far side rises
      // The distance is added after every turn, so the model turns about its own origin. It must
      // exceed the model's reach, because the projection divides by z.
      v.z += camera.distance;
      p.view.push_back(v);
      p.depth += v.z;
    }
    // The mean needs at least one point in the face. A positive bias makes a face count as farther
    // away, so it is painted earlier.
    p.depth = p.depth / static_cast<double>(face.points.size()) + face.depthBias;
    placed.push_back(std::move(p));
  }
  // Far faces are painted first and nearer ones cover them. The sort is stable, so at equal depth
  // the face added later ends up on top.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

  // The light is fixed in camera space and does not turn with the pose, so the shading shifts as
  // the model turns.
  const Vec3 light = Normalised(camera.light);
  for (const Placed& p : placed) {
    Vec3 n = NormalOf(p.view);
    // Shade the side that faces the viewer.
    Vec3 centre;
    for (const Vec3& v : p.view) centre = {centre.x + v.x, centre.y + v.y, centre.z + v.z};
    // The eye is at the origin, so a positive product means the normal points away from it. The
    // sum of the corners is enough here, as only its direction counts.
    if (Dot(n, centre) > 0) n = {-n.x, -n.y, -n.z};
    const double diffuse = std::max(0.0, Dot(n, light));
    const Vec3 toEye = Normalised({-centre.x, -centre.y, -centre.z});
    const Vec3 half = Normalised({light.x + toEye.x, light.y + toEye.y, light.z + toEye.z});
    const double specular = std::pow(std::max(0.0, Dot(n, half)), 24) * 0.45;
    const double lit = camera.ambient + (1 - camera.ambient) * diffuse;
    const Face& f = *p.face;
    // Glow blends from lit to full colour: a light level of 0.5 with glow 0.3 gives 0.5 * 0.7 +
    // 0.3 = 0.65. The highlight fades by the same share.
    Rgb c = Scale(f.color, lit * (1 - f.glow) + f.glow);
    c = toolkit::Mix(c, Rgb{255, 255, 255}, specular * (1 - f.glow));
    cairo_new_path(cr);
    for (const Vec3& v : p.view) {
      // At the camera's distance k equals scale, and nearer points spread wider: with distance 10
      // and scale 20, z = 8 gives 25. The y is negated because cairo's y grows downwards.
      const double k = camera.scale * camera.distance / v.z;
      cairo_line_to(cr, v.x * k, -v.y * k * camera.squash + camera.offsetY);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    if (camera.edge > 0) {
      cairo_fill_preserve(cr);
      const Rgb e = Scale(c, 0.62);
      cairo_set_source_rgb(cr, e.r / 255.0, e.g / 255.0, e.b / 255.0);
      cairo_save(cr);
      // The path is already fixed in device space, so resetting the matrix changes only the pen:
      // the width now counts in pixels, whatever scale the caller set.
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, camera.edge);
      cairo_stroke(cr);
      cairo_restore(cr);
    } else {
      // A hairline of the face's own colour closes the seams between neighbours.
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, 0.35);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

}  // namespace korvane_play
