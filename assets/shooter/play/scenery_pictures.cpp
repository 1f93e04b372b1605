// The scenery that flies past each stage, in its background's colours: clouds over the
// sea, mesas in the canyon, towers in the city, rocks in the asteroid field, moons, cloud
// streaks and far ships near the giant, and the corridor frames of the fortress.
#include <algorithm>
#include <cmath>
#include <vector>

#include "play_families.h"
#include "sprite_models.h"

namespace korvane_play {
namespace {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A cumulus puff: round billows heaped on a flat base, each lit from above and shaded
// below, with grey-blue shadow where they meet.
RgbaImage Cloud(int w, int h, std::uint32_t seed) {
  struct Billow {
    double x, y, r;
  };
  Rng rng(seed);
  std::vector<Billow> billows;
  for (int i = 0; i < 9; ++i) {
    const double x = rng.Uniform(-0.62, 0.62);
    const double r = rng.Uniform(0.26, 0.42) * (1 - 0.45 * std::abs(x));
    billows.push_back({x, 0.5 - r * 0.9 - rng.Uniform(0, 0.35) * (1 - std::abs(x)), r});
  }
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w * 2 - 1, v = (y + 0.5) / h * 2 - 1;
      if (v > 0.62) continue;
      double best = -1, light = 0;
      for (const Billow& b : billows) {
        const double dx = (u - b.x) / b.r, dy = (v - b.y) / b.r;
        const double d2 = dx * dx + dy * dy;
        if (d2 >= 1) continue;
        const double height = std::sqrt(1 - d2);
        // The nearest (highest) surface wins; its light comes from above.
        if (height - dy * 0.1 > best) {
          best = height - dy * 0.1;
          light = Clamp01(0.55 - 0.55 * dy + 0.25 * height);
        }
      }
      if (best < 0) continue;
      const double grain = Fbm(x / 6.0, y / 6.0, seed, 3) - 0.5;
      light = Clamp01(light + 0.25 * grain - 0.3 * Clamp01((v - 0.3) / 0.3));
      image.at(x, y) = Opaque(Ramp({{112, 132, 176}, {176, 194, 226}, {236, 242, 252}, {255, 255, 255}}, light));
    }
  }
  Harden(image, nullptr);
  return image;
}

// A sandstone mesa: a flat top, steep banded sides, the left face in light.
RgbaImage Mesa(int w, int h, std::uint32_t seed) {
  RgbaImage image(w, h);
  Rng rng(seed);
  const double topLeft = rng.Uniform(0.08, 0.22), topRight = rng.Uniform(0.78, 0.92);
  const double topRow = rng.Uniform(0.05, 0.25) * h;
  for (int y = 0; y < h; ++y) {
    const double t = (y - topRow) / (h - topRow);
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w;
      const double jag = 0.04 * (ValueNoise(y / 3.0, 0, seed) - 0.5);
      const double left = topLeft * (1 - t) + jag, right = topRight + (1 - topRight) * t + jag;
      if (y < topRow || u < left || u > right) continue;
      const double strata = 0.5 + 0.5 * std::sin(y * 0.9 + 2 * ValueNoise(x / 8.0, y / 4.0, seed + 1));
      Rgb c = Ramp({{130, 60, 40}, {190, 100, 60}, {220, 150, 96}}, strata * 0.7 + 0.3 * Fbm(x / 6.0, y / 6.0, seed + 2, 3));
      const double side = (u - left) / std::max(0.01, right - left);
      c = Scale(c, side < 0.35 ? 1.1 : 0.7 + 0.2 * (1 - side));
      if (y < topRow + 2) c = Rgb{236, 190, 130};
      image.at(x, y) = Opaque(c);
    }
  }
  Harden(image, &kSpriteOutline);
  return image;
}

// A city tower at dusk: a dark mass with lit windows, a lit sign and a beacon on its top.
RgbaImage Tower(int w, int h, std::uint32_t seed) {
  RgbaImage image(w, h);
  Rng rng(seed);
  const int steps = 1 + rng.Below(3);
  const Rgb body = Rgb{50, 32, 56}, edge{110, 70, 100};
  for (int y = 0; y < h; ++y) {
    // Setbacks: the tower narrows by steps toward its top, ending in a spire.
    const double t = y / double(h);
    const int step = std::min(steps, static_cast<int>((1 - t) * (steps + 1)));
    const int inset = step * w / 8;
    for (int x = inset; x < w - inset; ++x) {
      Rgb c = body;
      if (x == inset) c = edge;
      const bool window = (x - inset) % 4 == 2 && y % 5 == 2 && Hash01(x, y, seed) > 0.35;
      if (window) c = Hash01(x, y, seed + 1) > 0.25 ? Rgb{255, 214, 130} : Rgb{140, 220, 255};
      image.at(x, y) = Opaque(c);
    }
  }
  // A neon sign down one side.
  const int sx = w / 2 + rng.Below(w / 4), sy = h / 3 + rng.Below(h / 3);
  const Rgb neon = rng.Below(2) == 0 ? Rgb{255, 90, 200} : Rgb{90, 250, 240};
  for (int y = sy; y < sy + h / 5 && y < h; ++y) {
    for (int x = sx; x < sx + 3 && x < w; ++x) image.at(x, y) = Opaque(neon);
  }
  image.at(w / 2, 0) = Opaque(Rgb{255, 100, 70});
  Harden(image, &kSpriteOutline);
  return image;
}

// A moon seen whole: a sphere lit from the upper left with its own surface.
RgbaImage Moon(int w, int h, Rgb dark, Rgb light, double craters, std::uint32_t seed) {
  return RockFrame(w, h, {.dark = dark, .light = light, .craters = craters, .lumpiness = 0.02, .seed = seed}, 0);
}

// A long streak of the giant's high cloud, ragged at its ends.
RgbaImage Streak(int w, int h, std::uint32_t seed) {
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w * 2 - 1, v = (y + 0.5) / h * 2 - 1;
      const double n = Fbm(x / 10.0, y / 4.0, seed, 4);
      if (u * u * 0.9 + v * v * 1.4 + 0.7 * (n - 0.5) > 0.85) continue;
      image.at(x, y) = Opaque(Ramp({{170, 110, 70}, {230, 190, 140}, {250, 236, 210}}, Clamp01(0.8 - 0.5 * v + (n - 0.5))));
    }
  }
  Harden(image, nullptr);
  return image;
}

// A far warship side-on: a dark hull with a row of lit ports and a blue engine.
RgbaImage FarShip(int w, int h, std::uint32_t seed) {
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double u = x / double(w - 1), v = y / double(h - 1);
      const double hullTop = 0.3 + 0.25 * (1 - u) * (1 - u);
      const double tower = u > 0.5 && u < 0.65 ? 0.0 : 1.0;
      if (v < hullTop * tower + (1 - tower) * 0.05 || v > 0.85 - 0.15 * (1 - u) * (1 - u)) continue;
      Rgb c = Ramp({{60, 64, 80}, {120, 126, 146}}, 1 - v);
      if (std::abs(v - 0.6) < 0.08 && x % 3 == 0 && Hash01(x, 0, seed) > 0.3) c = Rgb{255, 230, 160};
      if (u > 0.95) c = Rgb{140, 210, 255};
      image.at(x, y) = Opaque(c);
    }
  }
  Harden(image, nullptr);
  return image;
}

// The fortress's corridor frames: each panel is one side of a square ring of girders,
// its thick beam on the outside and its inner edge lit, the open middle left clear.
// `outer` names the side of the panel that lies away from the corridor's centre.
enum class Side { kTop, kRight, kBottom, kLeft };
RgbaImage CorridorPanel(int w, int h, Side outer, std::uint32_t seed) {
  RgbaImage image(w, h);
  const bool across = outer == Side::kTop || outer == Side::kBottom;
  const int depth = across ? h : w;     // from the outer edge inward
  const int length = across ? w : h;
  const int beam = depth * 11 / 20;
  for (int j = 0; j < depth; ++j) {
    for (int i = 0; i < length; ++i) {
      // (i, j): along the panel, and inward from its outer edge.
      int x = 0, y = 0;
      switch (outer) {
        case Side::kTop: x = i, y = j; break;
        case Side::kBottom: x = i, y = h - 1 - j; break;
        case Side::kLeft: x = j, y = i; break;
        case Side::kRight: x = w - 1 - j, y = i; break;
      }
      Rgb c;
      bool shown = false;
      if (j < beam) {
        shown = true;
        const double tex = Fbm(i / 12.0, j / 12.0, seed, 3);
        c = Ramp({{44, 48, 62}, {74, 80, 98}, {100, 106, 126}}, tex);
        if (i % 36 == 0 || j == beam / 2) c = Rgb{26, 28, 38};
        if (i % 36 == 1) c = Rgb{126, 132, 152};
        if (j >= beam - 4) c = j >= beam - 2 ? Rgb{150, 156, 176} : Rgb{110, 116, 136};  // the lit inner edge
        if (j > beam / 2 + 3 && j < beam - 6 && (i / 6) % 2 == 0 && i % 36 > 6 && i % 36 < 30) {
          c = (i / 6 + j / 6) % 2 == 0 ? Rgb{230, 180, 50} : Rgb{40, 36, 30};  // hazard stripes
        }
        if (i % 36 == 18 && j == beam / 4) c = Rgb{140, 240, 255};
      } else if (i % 48 > 20 && i % 48 < 26 && j < beam + (depth - beam) * 0.55) {
        shown = true;  // struts reaching in toward the middle
        c = Scale(Rgb{90, 84, 76}, 0.7 + 0.3 * ((i % 48) - 20) / 5.0);
      }
      if (shown) image.at(x, y) = Opaque(c);
    }
  }
  Harden(image, &kSpriteOutline);
  return image;
}

}  // namespace

void MakeScenery(const Output& out) {
  WriteKeyed(out, "scenery_cloud", Cloud(80, 76, 529));

  WriteKeyed(out, "scenery_mesa_small", Mesa(60, 36, 488));
  WriteKeyed(out, "scenery_mesa_wide", Mesa(88, 62, 489));
  WriteKeyed(out, "scenery_mesa_low", Mesa(64, 44, 490));
  WriteKeyed(out, "scenery_mesa_large", Mesa(100, 60, 487));

  WriteKeyed(out, "scenery_tower_a", Tower(36, 79, 497));
  WriteKeyed(out, "scenery_tower_b", Tower(40, 80, 493));
  WriteKeyed(out, "scenery_tower_c", Tower(36, 80, 494));

  WriteKeyed(out, "scenery_asteroid_a", RockFrame(44, 39, {{60, 54, 50}, {150, 136, 120}, 0.5, 0.2, 495}, 40));
  WriteKeyed(out, "scenery_asteroid_b", RockFrame(44, 28, {{70, 52, 40}, {170, 120, 90}, 0.4, 0.24, 496}, 200));
  WriteKeyed(out, "scenery_asteroid_c", RockFrame(44, 33, {{50, 50, 60}, {130, 130, 146}, 0.6, 0.18, 492}, 120));
  WriteKeyed(out, "scenery_asteroid_d", RockFrame(40, 40, {{80, 70, 56}, {180, 164, 140}, 0.5, 0.14, 503}, 300));

  WriteKeyed(out, "scenery_moon_ice", Moon(52, 54, {110, 140, 170}, {230, 240, 255}, 0.3, 509));
  WriteKeyed(out, "scenery_moon_sulphur", Moon(52, 54, {150, 110, 40}, {250, 220, 110}, 0.5, 505));
  WriteKeyed(out, "scenery_moon_grey", Moon(52, 54, {70, 70, 76}, {180, 178, 176}, 0.7, 506));
  WriteKeyed(out, "scenery_moon_rust", Moon(52, 54, {110, 50, 30}, {210, 130, 90}, 0.45, 507));

  WriteKeyed(out, "scenery_streak_long", Streak(88, 34, 500));
  WriteKeyed(out, "scenery_far_frigate", FarShip(56, 19, 501));
  WriteKeyed(out, "scenery_streak_thin", Streak(84, 18, 502));
  WriteKeyed(out, "scenery_far_fighter", FarShip(20, 8, 498));

  WriteKeyed(out, "corridor_ceiling", CorridorPanel(196, 109, Side::kTop, 508));
  WriteKeyed(out, "corridor_right", CorridorPanel(116, 205, Side::kRight, 504));
  WriteKeyed(out, "corridor_floor", CorridorPanel(216, 100, Side::kBottom, 516));
  WriteKeyed(out, "corridor_left", CorridorPanel(96, 196, Side::kLeft, 512));
}

}  // namespace korvane_play
