#include "sprite_models.h"

#include <cmath>
#include <numbers>

namespace korvane_play {

RgbaImage ModelStrip(int w, int h, int count, const std::function<Model(int)>& model,
                     const std::function<Pose(int)>& pose, const Camera& camera) {
  return Strip(w, h, count, [&](int i) {
    const Model m = model(i);
    const Pose p = pose(i);
    return DrawFrame(w, h, [&](cairo_t* cr) { RenderModel(cr, m, p, camera); }, &kSpriteOutline);
  });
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
      const double lump = 1 - look.lumpiness * ValueNoise(1.3 * std::cos(angle) + 0.5 * std::cos(t) + 4,
                                                          1.3 * std::sin(angle) + 0.5 * std::sin(t) + 4, look.seed);
      const double d2 = (u * u + v * v) / (lump * lump);
      if (d2 >= 1) continue;
      const double nz = std::sqrt(1 - d2);
      const double nx = u / lump, ny = v / lump;
      // Longitude and latitude on the sphere, turned: the surface rolls past. The texture
      // repeats once round the rock.
      const double lon = std::atan2(nx, nz) + t;
      const double lat = std::asin(std::clamp(ny, -1.0, 1.0));
      constexpr int kCells = 6;
      const double su = lon / (2 * kPi) * kCells, sv = lat / (2 * kPi) * kCells;
      const double tone = Fbm(su, sv + 10, look.seed, 4, kCells, 0);
      // Craters: dark pits with a lit rim, one at most per lattice cell.
      double crater = 0;
      const double cu = su * 2, cv = sv * 2;
      const int ci = static_cast<int>(std::floor(cu)), cj = static_cast<int>(std::floor(cv));
      for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
          const int i = ci + di, j = cj + dj;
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
      const double shade = 0.2 + 0.8 * lit + crater * 0.6;
      const Rgb c = Ramp({look.dark, look.light}, std::clamp(tone * 0.9 + 0.05, 0.0, 1.0));
      image.at(x, y) = Opaque(Scale(c, std::clamp(shade, 0.12, 1.25)));
    }
  }
  Harden(image, &kSpriteOutline);
  return image;
}

}  // namespace korvane_play
