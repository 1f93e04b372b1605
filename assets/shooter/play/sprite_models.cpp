/*
 * Builds model parts from simple shapes, renders posed models into sheets, and paints rocks pixel
 * by pixel without a model. Spindle, Ball, Blade and Greebles each add faces to the model they are
 * given, so calls can be piled up on one machine. WriteModelSheet works out camera and poses,
 * ModelStrip renders each frame through DrawFrame, and WriteKeyed stores the row. RockFrame shades
 * a sphere directly, and its turn angle is the only thing that need change between frames of a
 * spinning rock.
 */
#include "sprite_models.h"

#include <cmath>
#include <numbers>

namespace korvane_play {

void Spindle(Model& m, std::initializer_list<std::pair<double, double>> profile, int n, Rgb color, Rgb cap,
             double capGlow, double cx, double cy) {
  std::vector<Ring> rings;
  // Every section gets the same n, so neighbouring rings have matching points for Loft to join.
  for (const auto& [z, r] : profile) rings.push_back({z, Section(n, r, r, cx, cy)});
  m.Loft(rings, color, cap, capGlow);
}

void Ball(Model& m, double r, Rgb color, Vec3 at, int n) {
  std::vector<Ring> rings;
  for (int k = 0; k <= 6; ++k) {
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 6;
    // Seven rings run from pole to pole in 30 degree steps; for r = 1 the second has radius 0.5 at
    // z -0.866. The floor of 0.01 keeps the pole rings from shrinking to a point.
    const double rr = std::max(0.01, r * std::cos(a));
    rings.push_back({at.z + r * std::sin(a), Section(n, rr, rr, at.x, at.y)});
  }
  m.Loft(rings, color, color);
}

void Blade(Model& m, double degrees, double r0, double r1, double chord, double sweep, Rgb color) {
  Model part;
  // Laid out along +x and then turned about z into place. The tip is half as wide as the root and
  // set back by the sweep: chord 0.4 and sweep 0.1 give a root from z 0.2 to -0.2 and a tip from 0
  // to -0.2.
  part.Plate({{r0, 0, chord / 2}, {r1, 0, chord / 4 - sweep}, {r1, 0, -chord / 4 - sweep}, {r0, 0, -chord / 2}}, 0.08,
             color);
  m.Append(part, 0, 0, degrees);
}

void Greebles(Model& m, std::uint32_t seed, int count, Vec3 low, Vec3 high, std::initializer_list<Rgb> colors,
              double lampShare, Rgb lamp, int frame) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Values in braces are evaluated left to right, so the draws reach x, y and z in a fixed
    // order.
    const Vec3 at{rng.Uniform(low.x, high.x), rng.Uniform(low.y, high.y), rng.Uniform(low.z, high.z)};
    const Vec3 size{rng.Uniform(0.04, 0.16), rng.Uniform(0.04, 0.12), rng.Uniform(0.04, 0.16)};
    const Rgb color = colors.begin()[rng.Below(static_cast<int>(colors.size()))];
    const bool isLamp = rng.Uniform(0, 1) < lampShare;
    // Size, colour and this draw are taken for every piece, lamp or not, and the frame number
    // never touches the generator. So all frames place the same pieces, and a lamp merely swaps
    // between lit and dim from one frame to the next.
    const bool lit = (rng.Below(2) + frame) % 2 == 0;
    if (isLamp) {
      m.Box(at, {0.06, 0.06, 0.06}, lit ? lamp : Scale(lamp, 0.45), lit ? 1.0 : 0.5);
    } else {
      m.Box(at, size, color);
    }
  }
}

RgbaImage ModelStrip(int w, int h, int count, const std::function<Model(int)>& model,
                     const std::function<Pose(int)>& pose, const Camera& camera) {
  return Strip(w, h, count, [&](int i) {
    // Asked for anew in each frame, so a model may differ between frames, as with blinking lamps.
    const Model m = model(i);
    const Pose p = pose(i);
    return DrawFrame(w, h, [&](cairo_t* cr) { RenderModel(cr, m, p, camera); }, &kSpriteOutline);
  });
}

void WriteModelSheet(const Output& out, const ModelSheet& s) {
  const Camera camera{
      .distance = 8, .elevation = s.elevation, .scale = s.scale, .squash = s.boxAspect, .edge = s.edge};
  WriteKeyed(out, s.name, ModelStrip(s.width, s.height, s.frames, s.model, [&s](int f) {
               // One full sine wave over the sheet: with 8 frames the roll is 0 at frame 0, full
               // at 2, 0 at 4 and opposite at 6, so the last frame leads back into the first.
               const double swing = s.sway * std::sin(f * 2 * std::numbers::pi / s.frames);
               return Pose{.yaw = s.yaw, .roll = swing, .spin = s.spinPerFrame * f};
             }, camera));
}

RgbaImage RockFrame(int w, int h, const RockLook& look, double turn) {
  constexpr double kPi = std::numbers::pi;
  RgbaImage image(w, h);
  const double lx = -0.55, ly = -0.6, lz = 0.58;  // toward the light: upper left, in front
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = ((x + 0.5) / w * 2 - 1) * 1.04, v = ((y + 0.5) / h * 2 - 1) * 1.04;
      // A lumpy outline: the radius strays round the rim, and the lumps move round as the
      // rock turns (both periodic, so a full turn loops without a jump).
      const double angle = std::atan2(v, u);
      const double t = turn * kPi / 180;
      // Noise only shrinks the radius: a lumpiness of 0.2 keeps it between 0.8 and 1.
      const double lump = 1 - look.lumpiness * ValueNoise(1.3 * std::cos(angle) + 0.5 * std::cos(t) + 4,
                                                          1.3 * std::sin(angle) + 0.5 * std::sin(t) + 4, look.seed);
      const double d2 = (u * u + v * v) / (lump * lump);
      if (d2 >= 1) continue;
      // Completes a unit normal, since nx and ny squared add up to d2, which is below 1 here.
      const double nz = std::sqrt(1 - d2);
      const double nx = u / lump, ny = v / lump;
      // Longitude and latitude on the sphere, turned: the surface rolls past. The texture
      // repeats once round the rock.
      const double lon = std::atan2(nx, nz) + t;
      const double lat = std::asin(std::clamp(ny, -1.0, 1.0));
      constexpr int kCells = 6;
      // A full turn adds 6 to su, exactly the period given to Fbm, so the texture meets itself.
      const double su = lon / (2 * kPi) * kCells, sv = lat / (2 * kPi) * kCells;
      const double tone = Fbm(su, sv + 10, look.seed, 4, kCells, 0);
      // Craters: dark pits with a lit rim, one at most per lattice cell.
      double crater = 0;
      const double cu = su * 2, cv = sv * 2;
      const int ci = static_cast<int>(std::floor(cu)), cj = static_cast<int>(std::floor(cv));
      // Neighbouring cells are enough: the widest rim reaches 0.45 * 1.3 = 0.585 of a cell.
      for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
          const int i = ci + di, j = cj + dj;
          // The hash takes the wrapped column, so craters match across the seam, while the
          // position below keeps the unwrapped i so that distances stay local.
          const int wrapped = ((i % (2 * kCells)) + 2 * kCells) % (2 * kCells);
          if (Hash01(wrapped, j, look.seed + 5) > look.craters) continue;
          const double px = i + Hash01(wrapped, j, look.seed + 6), py = j + Hash01(wrapped, j, look.seed + 7);
          const double r = 0.2 + 0.25 * Hash01(wrapped, j, look.seed + 8);
          const double dd = std::hypot(cu - px, cv - py) / r;
          if (dd < 1) {
            crater = std::min(crater, -0.5 * (1 - dd * dd));
          } else if (dd < 1.3) {
            crater = std::max(crater, 0.25 * (1.3 - dd) / 0.3);
          }
        }
      }
      const double lit = std::max(0.0, nx * lx + ny * ly + nz * lz);
      // A pit takes off up to 0.3 and a rim adds up to 0.15. An unlit pit centre comes to -0.1,
      // which the clamp below lifts to 0.12.
      const double shade = 0.2 + 0.8 * lit + crater * 0.6;
      const Rgb c = Ramp({look.dark, look.light}, std::clamp(tone * 0.9 + 0.05, 0.0, 1.0));
      image.at(x, y) = Opaque(Scale(c, std::clamp(shade, 0.12, 1.25)));
    }
  }
  Harden(image, &kSpriteOutline);
  return image;
}

}  // namespace korvane_play
