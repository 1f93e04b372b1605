// The stages' backdrops, painted pixel by pixel from seeded noise. The three skies end at
// their bottom rows in the haze of the first ground band the game draws below them; the
// climb runs from clouds at the bottom to space at the top; the fortress's shaft repeats
// every 440 rows, so that the last stage's scroll never shows a seam.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "play_families.h"

namespace korvane_play {
namespace {

constexpr double kPi = std::numbers::pi;

Rgb From565(unsigned c) {
  return Rgb{static_cast<std::uint8_t>(((c >> 11) & 31) * 255 / 31), static_cast<std::uint8_t>(((c >> 5) & 63) * 255 / 63),
             static_cast<std::uint8_t>((c & 31) * 255 / 31)};
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double SmoothStep(double a, double b, double v) {
  const double t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Stars: a sparse scatter of points of a few brightnesses, some with a faint cross.
void Stars(RgbaImage& image, std::uint32_t seed, int count, double fadeFromRow = 1e9, double fadeToRow = 1e9) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int x = rng.Below(image.width), y = rng.Below(image.height);
    double a = rng.Uniform(0.35, 1.0);
    if (y > fadeFromRow) a *= 1 - Clamp01((y - fadeFromRow) / (fadeToRow - fadeFromRow));
    const Rgb tint = Ramp({{180, 200, 255}, {255, 255, 255}, {255, 230, 190}}, rng.Uniform(0, 1));
    Blend(image, x, y, tint, a);
    if (a > 0.85 && rng.Below(4) == 0) {
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) Blend(image, x + dx, y + dy, tint, a * 0.4);
    }
  }
}

// Cumulus: lit from above, shadowed below, thinning toward the horizon.
double CloudDensity(double x, double y, std::uint32_t seed, double cover) {
  const double n = Fbm(x, y, seed, 5);
  return SmoothStep(cover, cover + 0.18, n);
}

RgbaImage SeaSky() {
  const int w = 480, h = 263;
  RgbaImage image(w, h);
  const Rgb haze = From565(0x7D9D);
  for (int y = 0; y < h; ++y) {
    const double t = y / double(h - 1);
    for (int x = 0; x < w; ++x) {
      Rgb c = Ramp({{18, 40, 110}, {40, 86, 170}, {80, 140, 214}, haze}, std::pow(t, 1.3));
      // A pale ringed planet high in the sky.
      const double px = x - 330.0, py = y - 70.0, pr = 34;
      const double pd = std::sqrt(px * px + py * py) / pr;
      if (pd < 1) c = toolkit::Mix(c, Scale(Rgb{214, 224, 240}, 0.75 + 0.35 * (-(px + py) / pr / 2 + 0.5)), 0.55 * (1 - t));
      // Its ring: a tilted ellipse, hidden where it passes behind the planet.
      const double ra = (px * 0.97 + py * 0.26) / 74, rb = (py * 0.97 - px * 0.26) / 13;
      const double ring = std::sqrt(ra * ra + rb * rb);
      if (ring > 0.6 && ring < 1 && !(pd < 1 && rb < 0)) c = toolkit::Mix(c, Rgb{230, 230, 244}, 0.4 * (1 - t));
      // Clouds, flattening and shrinking toward the horizon.
      const double squash = 1 + 5 * t * t;
      const double d = CloudDensity(x / 90.0, y * squash / 40.0, 568, 0.55 - 0.08 * t);
      if (d > 0) {
        const double light = Clamp01(0.55 + 0.8 * (Fbm(x / 90.0, y * squash / 40.0 - 0.15, 568, 5) - 0.5) * -2 + 0.3);
        const Rgb cloud = toolkit::Mix(Rgb{150, 170, 205}, Rgb{252, 252, 255}, light);
        c = toolkit::Mix(c, toolkit::Mix(cloud, haze, t * t), d * (1 - 0.4 * t));
      }
      image.at(x, y) = Opaque(c);
    }
  }
  Stars(image, 5681, 40, 20, 90);
  return image;
}

RgbaImage CanyonSky() {
  const int w = 480, h = 263;
  RgbaImage image(w, h);
  const Rgb haze = From565(0xD58F);
  for (int y = 0; y < h; ++y) {
    const double t = y / double(h - 1);
    for (int x = 0; x < w; ++x) {
      Rgb c = Ramp({{52, 84, 150}, {110, 130, 170}, {214, 160, 120}, {232, 184, 132}}, std::pow(t, 1.1));
      // Two suns, low and hot.
      for (auto [sx, sy, r] : {std::tuple{120.0, 150.0, 16.0}, {164.0, 176.0, 9.0}}) {
        const double d = std::hypot(x - sx, y - sy);
        if (d < r) c = Rgb{255, 248, 220};
        else c = toolkit::Mix(c, Rgb{255, 220, 160}, 0.5 * std::exp(-(d - r) / (r * 2.5)));
      }
      // Thin streaks of high cloud.
      const double streak = SmoothStep(0.58, 0.78, Fbm(x / 160.0, y / 10.0, 569, 4));
      c = toolkit::Mix(c, Rgb{250, 220, 190}, streak * 0.5 * (1 - t));
      // Far mesas: flat-topped silhouettes on the horizon, fading into the haze.
      for (int layer = 0; layer < 2; ++layer) {
        const double n = Fbm(x / (layer == 0 ? 70.0 : 40.0), layer * 7.0, 5690 + static_cast<std::uint32_t>(layer), 3);
        const double top = h - (layer == 0 ? 40 : 22) - std::floor(SmoothStep(0.45, 0.6, n) * (layer == 0 ? 34 : 20) / 3) * 3;
        if (y >= top) {
          const Rgb rock = layer == 0 ? Rgb{168, 110, 96} : Rgb{150, 92, 70};
          const double fade = layer == 0 ? 0.55 : 0.3;
          c = toolkit::Mix(Scale(rock, 0.9 + 0.1 * Hash01(x / 3, y / 2, 9)), haze, fade + (1 - fade) * std::pow(t, 6));
        }
      }
      image.at(x, y) = Opaque(c);
    }
  }
  return image;
}

RgbaImage CityDusk() {
  const int w = 480, h = 263;
  RgbaImage image(w, h);
  const Rgb ground = From565(0x5943);
  for (int y = 0; y < h; ++y) {
    const double t = y / double(h - 1);
    for (int x = 0; x < w; ++x) {
      Rgb c = Ramp({{14, 12, 40}, {46, 26, 84}, {128, 50, 96}, {226, 104, 70}, {250, 170, 90}}, std::pow(t, 1.4));
      const double band = SmoothStep(0.5, 0.75, Fbm(x / 120.0, y / 14.0, 567, 4));
      c = toolkit::Mix(c, Rgb{70, 30, 70}, band * 0.6 * t);
      image.at(x, y) = Opaque(c);
    }
  }
  Stars(image, 5671, 120, 30, 120);
  // The skyline: three rows of towers, far to near, lit windows, beacons on the tallest.
  Rng rng(5672);
  for (int row = 0; row < 3; ++row) {
    const Rgb body = std::array{Rgb{80, 44, 70}, Rgb{52, 30, 50}, Rgb{34, 20, 32}}[static_cast<std::size_t>(row)];
    const int base = h;
    int x = -rng.Below(20);
    while (x < w) {
      const int bw = 10 + rng.Below(22 - 4 * row);
      const int bh = 20 + rng.Below(46 - 8 * row) + (rng.Below(7) == 0 ? 40 - 10 * row : 0);
      const int top = base - bh - (2 - row) * 8;
      for (int yy = std::max(0, top); yy < h; ++yy) {
        for (int xx = std::max(0, x); xx < std::min(w, x + bw); ++xx) {
          const double t = yy / double(h - 1);
          Rgb c = body;
          const bool window = (xx - x) % 3 == 1 && (yy - top) % 4 == 2 && Hash01(xx, yy, 567 + row) > 0.55;
          if (window) c = Hash01(xx, yy, 568) > 0.3 ? Rgb{255, 210, 120} : Rgb{140, 220, 255};
          if (xx == x) c = Scale(body, 1.3);
          image.at(xx, yy) = Opaque(toolkit::Mix(c, ground, std::pow(t, 12) * 0.9));
        }
      }
      if (bh > 50 - 5 * row && top > 1) {
        for (int yy = top - 8; yy < top; ++yy) {
          if (yy >= 0 && x + bw / 2 < w) image.at(x + bw / 2, yy) = Opaque(body);
        }
        if (top - 9 >= 0 && x + bw / 2 < w) image.at(x + bw / 2, top - 9) = Opaque(Rgb{255, 90, 60});
      }
      x += bw + rng.Below(6);
    }
  }
  return image;
}

RgbaImage AtmosphereClimb() {
  const int w = 320, h = 760;
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    const double t = y / double(h - 1);  // 0 space, 1 the cloud tops
    for (int x = 0; x < w; ++x) {
      Rgb c = Ramp({{2, 2, 12}, {6, 10, 40}, {20, 40, 110}, {40, 100, 200}, {100, 170, 240}, {190, 225, 255}}, t);
      // Wisps of high cirrus in the middle heights.
      const double cirrus = SmoothStep(0.6, 0.8, Fbm(x / 110.0, y / 18.0, 565, 4)) * SmoothStep(0.35, 0.6, t) *
                            (1 - SmoothStep(0.8, 0.9, t));
      c = toolkit::Mix(c, Rgb{235, 245, 255}, cirrus * 0.6);
      // The cloud sea at the bottom: billows lit from above, with blue shadows.
      if (t > 0.66) {
        const double rise = (t - 0.66) / 0.34;
        const double n = Fbm(x / 70.0, y / 30.0, 5651, 5);
        const double d = SmoothStep(0.6 - 0.45 * rise, 0.7 - 0.45 * rise, n);
        const double lit = Clamp01(0.5 + (n - Fbm(x / 70.0, y / 30.0 + 0.12, 5651, 5)) * 6);
        const Rgb cloud = toolkit::Mix(Rgb{150, 176, 214}, Rgb{255, 255, 255}, lit);
        c = toolkit::Mix(c, cloud, d);
        // Far below, through the gaps, the ground.
        if (rise > 0.85 && d < 0.3) {
          const Rgb land = Ramp({{60, 100, 60}, {110, 120, 70}, {70, 90, 110}}, Fbm(x / 30.0, y / 30.0, 5652, 3));
          c = toolkit::Mix(c, land, (rise - 0.85) / 0.15 * (0.3 - d) / 0.3);
        }
      }
      image.at(x, y) = Opaque(c);
    }
  }
  Stars(image, 5653, 420, 80, 330);
  return image;
}

RgbaImage AsteroidField() {
  const int size = 440;
  RgbaImage image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // A nebula of violet and teal with dark dust lanes.
      const double n = Fbm(x / 150.0, y / 150.0, 576, 5);
      const double m = Fbm(x / 90.0 + 20, y / 90.0, 5761, 4);
      const double dust = SmoothStep(0.5, 0.7, Fbm((x + y) / 160.0, (x - y) / 70.0, 5762, 4));
      Rgb c = Ramp({{4, 4, 14}, {30, 14, 50}, {80, 40, 110}, {40, 110, 130}}, Clamp01(n * 1.3 - 0.2) * (0.6 + 0.6 * m));
      c = Scale(c, 1 - 0.7 * dust);
      image.at(x, y) = Opaque(c);
    }
  }
  Stars(image, 5763, 700);
  // Far rocks: small dark lumps edged with light from the upper left.
  Rng rng(5764);
  for (int i = 0; i < 60; ++i) {
    const double cx = rng.Uniform(0, size), cy = rng.Uniform(0, size), r = rng.Uniform(1.5, 6.5);
    for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y) {
      for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
        if (!image.Contains(x, y)) continue;
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy) / (r * (0.85 + 0.3 * ValueNoise(std::atan2(dy, dx) * 2, 0, static_cast<std::uint32_t>(i))));
        if (d > 1) continue;
        const double lit = Clamp01(0.35 - (dx + dy) / (2.8 * r));
        image.at(x, y) = Opaque(Ramp({{20, 16, 18}, {90, 76, 70}, {170, 150, 130}}, lit));
      }
    }
  }
  return image;
}

RgbaImage GasGiant() {
  const int size = 440;
  RgbaImage image(size, size);
  const double cx = 150, cy = 290, r = 250;
  const double lx = 0.75, ly = -0.45, lz = 0.48;  // the sun to the upper right
  for (Rgba& p : image.pixels) p = Opaque(Rgb{2, 3, 10});
  Stars(image, 5721, 500);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double u = (x - cx) / r, v = (y - cy) / r;
      const double d2 = u * u + v * v;
      Rgb c = image.at(x, y).rgb();
      if (d2 < 1) {
        const double nz = std::sqrt(1 - d2);
        const double lat = std::asin(std::clamp(v, -1.0, 1.0));
        const double lon = std::atan2(u, nz);
        // Bands by latitude, stirred by turbulence that shears along them.
        const double swirl = Fbm(lon * 3, lat * 12, 572, 5);
        const double b = lat * 7 + 1.4 * swirl + 0.3 * std::sin(lon * 4 + lat * 20);
        Rgb band = Ramp({{120, 70, 40}, {200, 150, 100}, {236, 214, 180}, {190, 110, 60}, {236, 200, 150}, {140, 90, 60}},
                        0.5 + 0.5 * std::sin(b * 2.2));
        // The great storm: an oval eddy of rust.
        const double sx = (lon + 0.35) / 0.32, sy = (lat - 0.28) / 0.12;
        const double storm = sx * sx + sy * sy;
        if (storm < 1) band = toolkit::Mix(band, Rgb{200, 90, 50}, (1 - storm) * 0.8 + 0.2 * std::sin(storm * 12));
        const double lit = std::max(0.0, u * lx + v * ly + nz * lz);
        c = Scale(band, 0.06 + 1.0 * std::pow(lit, 0.8));
        // Limb haze.
        c = toolkit::Mix(c, Rgb{255, 210, 160}, 0.25 * std::pow(1 - nz, 3) * lit);
      } else {
        const double glow = std::exp(-(std::sqrt(d2) - 1) * 30);
        c = toolkit::Mix(c, Rgb{255, 180, 120}, 0.4 * glow * Clamp01(u * lx + v * ly + 0.3));
      }
      image.at(x, y) = Opaque(c);
    }
  }
  // Two moons.
  for (auto [mx, my, mr, seed] : {std::tuple{360.0, 80.0, 16.0, 1u}, {300.0, 170.0, 7.0, 2u}}) {
    for (int y = static_cast<int>(my - mr); y <= my + mr; ++y) {
      for (int x = static_cast<int>(mx - mr); x <= mx + mr; ++x) {
        const double u = (x - mx) / mr, v = (y - my) / mr, d2 = u * u + v * v;
        if (d2 >= 1 || !image.Contains(x, y)) continue;
        const double nz = std::sqrt(1 - d2);
        const double lit = std::max(0.0, u * lx + v * ly + nz * lz);
        const Rgb rock = Ramp({{120, 110, 100}, {200, 190, 170}}, Fbm(u * 3, v * 3, 5722 + seed, 3));
        image.at(x, y) = Opaque(Scale(rock, 0.05 + 0.95 * lit));
      }
    }
  }
  return image;
}

// The fortress's shaft, seen down its length: armoured walls left and right with pipes
// and lamps, a floor of conduits with energy running along it, and cross-girders. Every
// feature repeats after 440 rows.
RgbaImage FortressShaft() {
  const int size = 440;
  RgbaImage image(size, size);
  constexpr int kGirder = 110;  // rows between cross-girders: 440 / 4
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double texture = Fbm(x / 40.0, y / 40.0, 573, 4, 0, 11);  // 440 / 40 = 11 cells: it tiles
      const int gx = x % 55, gy = y % 55;
      Rgb c;
      const int dx = std::abs(x - 220);
      if (dx > 150) {
        // The walls: plates with seams and rivets, pipes running down them.
        c = Ramp({{58, 52, 46}, {92, 84, 74}, {124, 114, 100}}, texture);
        if (gx == 0 || gy == 0) c = Rgb{24, 26, 36};
        if (gx == 1 || gy == 1) c = Rgb{120, 126, 146};
        if ((gx == 5 || gx == 49) && (gy == 5 || gy == 49)) c = Rgb{170, 176, 196};
        for (int pipe : {160, 172, 410, 424}) {
          const double pd = std::abs(x - pipe) / 4.0;
          if (pd < 1) c = Scale(Rgb{120, 110, 100}, 0.5 + 0.7 * std::sqrt(1 - pd * pd));
        }
        // Shade toward the floor: the walls lean in.
        c = Scale(c, 0.6 + 0.4 * Clamp01((dx - 150) / 70.0));
      } else {
        // The floor: bevelled plates, some of them vent grilles glowing from below.
        c = Ramp({{30, 32, 46}, {50, 54, 72}, {66, 70, 92}}, texture);
        const int tile = (x / 55) * 8 + (y / 55) % 8;  // y wraps with the picture: 8 plates a turn
        if (Hash01(tile, 0, 5731) > 0.72 && gx > 8 && gx < 47 && gy > 8 && gy < 47) {
          c = gy % 4 < 2 ? Rgb{22, 20, 26} : Ramp({{120, 50, 20}, {255, 150, 60}}, 1 - std::abs(gy - 27) / 20.0);
        }
        if (gx == 2 || gy == 2) c = Scale(c, 1.5);
        if (gx == 53 || gy == 53) c = Scale(c, 0.5);
        if (dx < 8) {
          // The energy channel down the middle, pulsing with the rows (period 440).
          const double pulse = 0.5 + 0.5 * std::sin(y * 2 * kPi / 55);
          c = toolkit::Mix(Rgb{60, 20, 80}, Rgb{255, 120, 220}, (1 - dx / 8.0) * (0.5 + 0.5 * pulse));
        } else if (dx < 11) {
          c = Rgb{20, 16, 28};
        }
        c = Scale(c, 0.75 + 0.25 * (dx / 150.0));
      }
      // Cross-girders.
      const int gyr = y % kGirder;
      if (gyr < 12) {
        const double edge = gyr < 2 || gyr > 9 ? 0.55 : 1.0;
        c = Scale(Rgb{110, 100, 84}, edge * (0.8 + 0.2 * texture));
        if (gyr == 6 && x % 20 < 10) c = Rgb{230, 190, 60};
        if (gyr == 6 && x % 20 >= 10) c = Rgb{30, 28, 26};
      }
      // Lamps on the walls, every girder.
      if (dx > 150 && std::abs(gyr - 40) < 3 && std::abs(dx - 190) < 3) c = Rgb{140, 240, 255};
      image.at(x, y) = Opaque(c);
    }
  }
  return image;
}

}  // namespace

void MakeStageBackgrounds(const Output& out) {
  WriteOpaque(out, "sky_sea", SeaSky());
  WriteOpaque(out, "sky_canyon", CanyonSky());
  WriteOpaque(out, "sky_city", CityDusk());
  WriteOpaque(out, "atmosphere_climb", AtmosphereClimb());
  WriteOpaque(out, "asteroid_field", AsteroidField());
  WriteOpaque(out, "gas_giant", GasGiant());
  WriteOpaque(out, "fortress_shaft", FortressShaft());
}

}  // namespace korvane_play
