#include "tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "pixel_font.h"

namespace conduo_art {
namespace {

constexpr double kCentre = 12.0;  // the cell's centre lines, between pixels 11 and 12
constexpr double kChannel = 1.5;  // pixels 10 to 13: where the game draws the flow
constexpr double kLip = 2.5;
constexpr double kWall = 5.5;
constexpr double kOuter = 6.5;    // pixels 5 to 18
constexpr int kCollar = 3;        // pixels from the cell's edge that a joint's collar covers

enum class Skin { kMetal, kBamboo, kRoad, kGlass };

// A pipe's colours, from its outline in to its channel.
struct Tube {
  Rgb rim, shadow, mid, light, shine;
  Rgb channel, lip;
  Rgb collar;  // the joint at the cell's edge: flange, bamboo node, kerb, coupling
};

struct Look {
  Skin skin;
  Tube piece;
  Tube linked;
  std::array<Rgb, 3> source;  // chamber ring: dark, middle, light
  std::array<Rgb, 3> target;
  std::array<Rgb, 3> tunnelA;
  std::array<Rgb, 3> tunnelB;
  std::array<Rgb, 3> rock;
  Rgb rockAccent;  // moss, rust streaks, craters
};

// Chamber colours several themes share: dark, middle, light.
constexpr std::array<Rgb, 3> kGreenSource{{{40, 120, 40}, {72, 168, 56}, {152, 224, 120}}};
constexpr std::array<Rgb, 3> kRedTarget{{{144, 32, 24}, {208, 48, 40}, {255, 144, 120}}};
constexpr std::array<Rgb, 3> kTealTunnel{{{16, 104, 104}, {48, 184, 184}, {128, 248, 248}}};
constexpr std::array<Rgb, 3> kVioletTunnel{{{104, 40, 168}, {152, 96, 216}, {216, 168, 255}}};

const Look& LookOf(ThemeKind theme) {
  static const std::array<Look, 4> looks{{
      // Jungle: green bamboo that turns golden where the water will run.
      {Skin::kBamboo,
       {{28, 60, 20}, {56, 104, 40}, {104, 152, 56}, {152, 192, 64}, {208, 240, 128}, {24, 44, 20}, {44, 76, 30},
        {40, 84, 28}},
       {{100, 60, 8}, {176, 124, 32}, {224, 172, 56}, {248, 212, 96}, {255, 244, 168}, {56, 36, 10}, {118, 80, 22},
        {160, 104, 24}},
       {{{24, 88, 168}, {56, 144, 232}, {136, 216, 255}}},
       kRedTarget,
       kTealTunnel,
       kVioletTunnel,
       {{{72, 72, 72}, {120, 120, 120}, {176, 176, 176}}},
       {88, 160, 48}},
      // Highway: grey road with white lines; lit with yellow lines where it is linked.
      {Skin::kRoad,
       {{36, 38, 46}, {68, 72, 84}, {84, 88, 100}, {100, 104, 116}, {226, 226, 226}, {76, 80, 92}, {68, 72, 84},
        {170, 170, 170}},
       {{36, 38, 46}, {68, 72, 84}, {84, 88, 100}, {100, 104, 116}, {255, 208, 64}, {76, 80, 92}, {68, 72, 84},
        {240, 180, 40}},
       kGreenSource,
       kRedTarget,
       kTealTunnel,
       kVioletTunnel,
       {{{104, 52, 32}, {160, 92, 64}, {216, 156, 120}}},
       {80, 40, 24}},
      // Oil field: steel pipes; the linked line is painted orange.
      {Skin::kMetal,
       {{34, 38, 50}, {76, 86, 104}, {124, 134, 152}, {172, 182, 200}, {232, 240, 252}, {26, 30, 42}, {56, 62, 78},
        {148, 158, 176}},
       {{72, 30, 10}, {168, 72, 16}, {216, 112, 48}, {248, 160, 96}, {255, 224, 176}, {40, 20, 12}, {108, 48, 18},
        {232, 136, 64}},
       kGreenSource,
       kRedTarget,
       kTealTunnel,
       kVioletTunnel,
       {{{120, 84, 44}, {176, 136, 84}, {224, 188, 132}}},
       {96, 60, 24}},
      // Space: violet glass conduits that glow cyan once linked.
      {Skin::kGlass,
       {{40, 24, 80}, {72, 40, 136}, {112, 72, 184}, {168, 128, 240}, {232, 208, 255}, {14, 14, 40}, {40, 28, 88},
        {208, 168, 72}},
       {{12, 64, 76}, {24, 136, 152}, {48, 184, 184}, {112, 240, 240}, {224, 255, 255}, {8, 40, 60}, {20, 96, 112},
        {240, 200, 96}},
       {{{168, 120, 16}, {240, 196, 56}, {255, 240, 150}}},
       kRedTarget,
       kTealTunnel,
       {{{176, 56, 120}, {224, 88, 160}, {255, 168, 216}}},
       {{{64, 60, 80}, {112, 108, 128}, {168, 164, 184}}},
       {40, 36, 56}},
  }};
  return looks[static_cast<std::size_t>(theme)];
}

// Light from the upper left and above, as a unit vector.
constexpr double kLightX = -0.45, kLightY = -0.6, kLightZ = 0.66;

// Brightness 0..1 of a rounded surface whose normal leans `u` (0 at the top, 1 at the
// edge) towards (nx, ny).
double Lit(double nx, double ny, double u) {
  u = std::clamp(u, 0.0, 1.0);
  const double z = std::sqrt(1 - u * u);
  return std::clamp(nx * u * kLightX + ny * u * kLightY + z * kLightZ, 0.0, 1.0);
}

Rgb Shaded(const std::array<Rgb, 3>& ramp, double lit) {
  return Ramp({ramp[0], ramp[1], ramp[2]}, std::clamp((lit - 0.15) / 0.7, 0.0, 1.0));
}

Rgb WallShade(const Tube& t, double lit) {
  if (lit > 0.86) return t.shine;
  return Ramp({t.shadow, t.mid, t.light}, std::clamp((lit - 0.2) / 0.6, 0.0, 1.0));
}

// The nearest point of the pipe's axis: the segments from the centre out through each
// open side.
struct Axis {
  double d = 1e9;   // distance from the axis
  double nx = 0;    // unit vector from the axis to the pixel
  double ny = 0;
  double edge = 1e9;  // distance along the axis from the cell's edge, on the nearest segment
};

Axis NearestAxis(double px, double py, int sides) {
  Axis best;
  const struct {
    int side;
    double ex, ey;
  } ends[] = {{kLeft, -4, kCentre}, {kRight, 28, kCentre}, {kUp, kCentre, -4}, {kDown, kCentre, 28}};
  for (const auto& e : ends) {
    if ((sides & e.side) == 0) continue;
    const double vx = e.ex - kCentre, vy = e.ey - kCentre;
    const double t = std::clamp(((px - kCentre) * vx + (py - kCentre) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    const double qx = kCentre + t * vx, qy = kCentre + t * vy;
    const double d = std::hypot(px - qx, py - qy);
    if (d < best.d) {
      best.d = d;
      best.nx = d > 1e-9 ? (px - qx) / d : 0;
      best.ny = d > 1e-9 ? (py - qy) / d : 0;
      const double along = e.side == kLeft ? px : e.side == kRight ? 24 - px : e.side == kUp ? py : 24 - py;
      best.edge = along;
    }
  }
  return best;
}

// Pixel (x, y) of a pipe, or nothing (alpha 0) outside it.
Rgba PipePixel(const Look& look, const Tube& t, int x, int y, int sides, Rgb under) {
  const double px = x + 0.5, py = y + 0.5;
  const Axis a = NearestAxis(px, py, sides);
  const bool atJoint = a.edge < kCollar;
  const double outer = kOuter + (atJoint && look.skin != Skin::kRoad && look.skin != Skin::kBamboo ? 1 : 0);
  if (a.d > outer) return Rgba{};
  auto opaque = [](Rgb c) { return toolkit::Opaque(c); };
  if (a.d > outer - 1) return opaque(atJoint && look.skin == Skin::kRoad ? t.collar : t.rim);

  switch (look.skin) {
    case Skin::kRoad: {
      // Flat: kerb, edge line, asphalt; a dashed centre line where the flow will paint.
      if (a.d > kWall - 1 && a.d <= kWall) return opaque(t.shine);
      if (a.d <= 0.5 && std::fmod(a.edge, 8.0) >= 4 && a.edge > 2) return opaque(Rgb{150, 150, 140});
      const double grain = Hash01(x, y, 77);
      return opaque(grain < 0.2 ? t.shadow : grain > 0.85 ? t.light : t.mid);
    }
    case Skin::kMetal:
    case Skin::kBamboo:
    case Skin::kGlass: break;
  }
  if (a.d <= kChannel) {
    if (look.skin == Skin::kGlass) return opaque(toolkit::Mix(t.channel, under, 0.25));
    return opaque(t.channel);
  }
  if (a.d <= kLip) {
    // The groove's wall facing the light lies in its own shadow.
    const bool shaded = a.nx * kLightX + a.ny * kLightY > 0;
    return opaque(shaded ? toolkit::Mix(t.channel, t.lip, 0.4) : t.lip);
  }
  const double lit = Lit(a.nx, a.ny, (a.d - kLip) / (outer - kLip) * 0.9 + 0.1);
  Rgb c = WallShade(t, lit);
  if (atJoint) {
    if (look.skin == Skin::kBamboo) {
      // A node: a light rim at the cut, a dark band behind it.
      c = a.edge < 1.5 ? toolkit::Mix(t.light, c, 0.3) : toolkit::Mix(t.collar, c, 0.25);
    } else {
      c = toolkit::Mix(t.collar, c, look.skin == Skin::kGlass ? 0.2 : 0.45);
      if (lit > 0.8) c = t.shine;
    }
  } else if (look.skin == Skin::kGlass) {
    c = toolkit::Mix(c, under, 0.3);
  }
  return opaque(c);
}

void DrawPipe(RgbaImage& tile, const Look& look, const Tube& t, int sides, bool shadow) {
  const RgbaImage under = tile;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const Rgb base = under.at(x, y).rgb();
      const Rgba p = PipePixel(look, t, x, y, sides, base);
      if (p.a != 0) {
        tile.at(x, y) = p;
      } else if (shadow && under.at(x, y).a != 0) {
        // A soft shadow on the ground below and right of the pipe.
        const Axis a = NearestAxis(x + 0.5 - 1.5, y + 0.5 - 2, sides);
        if (a.d <= kOuter) tile.at(x, y) = toolkit::Opaque(toolkit::Mix(base, Rgb{0, 0, 0}, 0.35));
      }
    }
  }
}

double Radius(int x, int y) { return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre); }

// A round chamber about the centre: its ring lit as a rounded rim, its inside left to `inner`.
template <typename Inner>
void Chamber(RgbaImage& tile, double inside, double ring, const std::array<Rgb, 3>& ramp, Rgb rim, Inner inner) {
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double r = Radius(x, y);
      if (r > ring + 1) continue;
      const double nx = (x + 0.5 - kCentre) / std::max(r, 1e-9), ny = (y + 0.5 - kCentre) / std::max(r, 1e-9);
      if (r > ring) {
        Plot(tile, x, y, rim);
      } else if (r > inside) {
        const double u = (r - inside) / (ring - inside);
        // A torus: leaning inwards on its inner half, outwards on its outer half.
        const double lean = (u - 0.5) * 2;
        Plot(tile, x, y, Shaded(ramp, Lit(lean >= 0 ? nx : -nx, lean >= 0 ? ny : -ny, std::abs(lean) * 0.9)));
      } else {
        inner(x, y, r);
      }
    }
  }
}

// The arrow of a source: a small triangle pointing out through its opening.
bool InArrow(int x, int y, int sides) {
  const double px = x + 0.5 - kCentre, py = y + 0.5 - kCentre;
  // Along the opening (a) and across it (b).
  double a = 0, b = 0;
  if (sides & kLeft) a = -px, b = py;
  if (sides & kRight) a = px, b = py;
  if (sides & kUp) a = -py, b = px;
  if (sides & kDown) a = py, b = px;
  return a >= -2.5 && a <= 3.5 && std::abs(b) <= (3.5 - a) * 0.6;
}

// A plate filling the cell's corners around a round window, outside the flow's disc
// (radius 10 about the centre), so that a source or a valve under the flow is still known
// by its coloured corners. Its rim is dark against the ground and the disc.
void CornerPlate(RgbaImage& tile, Rgb colour, Rgb edge) {
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double dx = std::abs(x + 0.5 - kCentre), dy = std::abs(y + 0.5 - kCentre);
      const double outer = std::max(dx, dy), r = Radius(x, y);
      if (outer > 11 || r < 11.2) continue;
      Plot(tile, x, y, outer > 10 || r < 12.2 ? edge : colour);
    }
  }
}

void DrawValve(RgbaImage& tile, const Look& look, const Tube& t) {
  const std::array<Rgb, 3> ramp{t.shadow, t.mid, t.light};
  Chamber(tile, 5.5, 8, ramp, t.rim, [&](int x, int y, double r) {
    const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre;
    Rgb c = t.channel;
    // A handwheel: rim, four spokes and a hub.
    if ((r >= 3.6 && r <= 4.8) || r <= 1.6 || (r <= 4 && (std::abs(dx) <= 0.5 || std::abs(dy) <= 0.5))) {
      c = look.skin == Skin::kGlass ? t.shine : Rgb{200, 40, 32};
      if (dx + dy < -1) c = look.skin == Skin::kGlass ? t.shine : Rgb{255, 120, 96};
    }
    Plot(tile, x, y, c);
  });
  // Four bolts on the ring.
  for (const auto& [bx, by] : {std::pair{6, 6}, {17, 6}, {6, 17}, {17, 17}}) {
    Plot(tile, bx, by, t.shine);
    Plot(tile, bx + 1, by + 1, t.rim);
  }
  // The handwheel's colour again in the corners.
  CornerPlate(tile, look.skin == Skin::kGlass ? t.shine : Rgb{224, 56, 40}, t.rim);
}

void DrawSource(RgbaImage& tile, const Look& look, const Tube& t, int sides) {
  Chamber(tile, 5, 7.5, look.source, t.rim, [&](int x, int y, double) {
    Plot(tile, x, y, InArrow(x, y, sides) ? look.source[2] : t.channel);
  });
  CornerPlate(tile, look.source[1], look.source[0]);
}

void DrawTarget(RgbaImage& tile, const Look& look, const Tube& t) {
  // A square receiver with round corners, a bull's eye inside.
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double dx = std::abs(x + 0.5 - kCentre), dy = std::abs(y + 0.5 - kCentre);
      const double corner = std::hypot(std::max(dx - 6.5, 0.0), std::max(dy - 6.5, 0.0));
      const double box = std::max(dx, dy) > 6.5 ? 6.5 + corner : std::max(dx, dy);
      if (box > 9.5) continue;
      if (box > 8.5) {
        Plot(tile, x, y, t.rim);
      } else if (box > 6) {
        const double nx = x + 0.5 < kCentre ? -1 : 1;
      const double ny = y + 0.5 < kCentre ? -1 : 1;
        const bool horizontal = dx > dy;
        Plot(tile, x, y, Shaded(look.target, Lit(horizontal ? nx : 0, horizontal ? 0 : ny, 0.8)));
      } else {
        const double r = Radius(x, y);
        Rgb c = t.channel;
        if (r <= 1.6 || (r >= 3.0 && r <= 4.2)) c = Rgb{255, 230, 120};
        Plot(tile, x, y, c);
      }
    }
  }
}

void DrawTunnel(RgbaImage& tile, const Look& look, const Tube& t, int sides, bool second) {
  const auto& ramp = second ? look.tunnelB : look.tunnelA;
  Chamber(tile, 5.5, 7.5, ramp, t.rim, [&](int x, int y, double r) {
    // A shaft: darker towards its middle.
    Plot(tile, x, y, toolkit::Mix(Rgb{4, 4, 10}, t.channel, std::clamp(r / 5.5, 0.0, 1.0)));
  });
  // Its letter, on the side away from the opening.
  int lx = 11, ly = 10;
  if (sides & kLeft) lx = 14;
  if (sides & kRight) lx = 7;
  if (sides & kUp) ly = 14;
  if (sides & kDown) ly = 5;
  if (sides & (kLeft | kRight)) ly = 10;
  if (sides & (kUp | kDown)) lx = 11;
  DrawPixelText(tile, second ? "B" : "A", lx, ly, PixelFont::kTiny3x5, ramp[2], 4);
}

void DrawRock(RgbaImage& tile, const Look& look, ThemeKind theme) {
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - kCentre, dy = y + 0.5 - kCentre + 0.5;
      const double angle = std::atan2(dy, dx);
      // A lumpy outline, the same every time.
      const double edge = 9.2 + 0.9 * std::sin(3 * angle + 0.7) + 0.6 * std::sin(5 * angle + 2.1);
      const double r = std::hypot(dx, dy * 1.1);
      if (r > edge + 1) continue;
      if (r > edge) {
        Plot(tile, x, y, Rgb{20, 18, 24});
        continue;
      }
      const double u = r / edge;
      double lit = Lit(dx / std::max(r, 1e-9), dy / std::max(r, 1e-9), u);
      lit += (Hash01(x / 2, y / 2, 31) - 0.5) * 0.25;
      Rgb c = Shaded(look.rock, lit);
      const double n = Hash01(x, y, 5);
      switch (theme) {
        case ThemeKind::kJungle:
          if (dy < -2 + 3 * Hash01(x, 0, 9) && n < 0.8) c = toolkit::Mix(look.rockAccent, c, lit * 0.5);
          break;
        case ThemeKind::kSpace:
          for (const auto& [cx, cy, cr] : {std::tuple{-3.0, -2.0, 2.2}, {3.5, 2.5, 1.6}, {-1.0, 5.0, 1.2}}) {
            const double cd = std::hypot(dx - cx, dy - cy);
            if (cd <= cr) c = cd < cr - 0.8 ? look.rockAccent : look.rock[0];
          }
          break;
        case ThemeKind::kHighway:
        case ThemeKind::kOilField:
          if (std::abs(dx * 0.8 - dy * 0.5 + 2 * std::sin(dy)) < 0.5 && r < edge - 1.5) c = look.rockAccent;
          break;
      }
      Plot(tile, x, y, c);
    }
  }
}

}  // namespace

int OpenSides(int kind) {
  static constexpr std::array<int, 27> kSides{
      0,
      kRight | kDown, kLeft | kDown, kUp | kRight, kLeft | kUp,
      kLeft | kRight, kUp | kDown, kLeft | kRight | kUp | kDown,
      kLeft | kRight, kUp | kDown,
      kLeft, kRight, kUp, kDown,
      kLeft, kRight, kUp, kDown,
      0,
      kLeft, kRight, kUp, kDown,
      kLeft, kRight, kUp, kDown,
  };
  return kind >= 0 && kind < 27 ? kSides[static_cast<std::size_t>(kind)] : 0;
}

RgbaImage GroundTile(ThemeKind theme) {
  RgbaImage tile(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double n = Hash01(x, y, 11 + static_cast<std::uint32_t>(theme));
      Rgb c{};
      switch (theme) {
        case ThemeKind::kJungle: {
          // Forest floor: dark moss and earth, fallen leaves, a few flowers.
          const double moss = Hash01(x / 2, y / 2, 3);
          c = moss < 0.35 ? Rgb{44, 60, 30} : moss < 0.8 ? Rgb{56, 76, 36} : Rgb{72, 92, 40};
          if (n > 0.94) c = Rgb{104, 76, 40};
          if (n > 0.993) c = Rgb{248, 212, 96};
          break;
        }
        case ThemeKind::kHighway: {
          // Canyon floor: dusty red earth with pebbles.
          const double grain = Hash01(x / 2, y / 2, 8);
          c = grain < 0.35 ? Rgb{150, 84, 58} : grain < 0.8 ? Rgb{166, 96, 68} : Rgb{182, 110, 80};
          if (n > 0.96) c = Rgb{208, 140, 104};
          if (n < 0.03) c = Rgb{112, 56, 36};
          break;
        }
        case ThemeKind::kOilField: {
          // Desert sand with wind ripples.
          const double ripple = std::sin((x * 0.5 + y * 1.1) * 0.9 + 2 * Hash01(x / 6, y / 6, 4));
          c = ripple > 0.7 ? Rgb{224, 184, 124} : ripple < -0.8 ? Rgb{184, 144, 88} : Rgb{208, 166, 106};
          if (n > 0.97) c = Rgb{168, 124, 72};
          break;
        }
        case ThemeKind::kSpace: {
          // Deep space: a faint grid of light and a few stars.
          c = Rgb{16, 20, 56};
          if (n > 0.985) c = Rgb{200, 200, 255};
          else if (n > 0.96) c = Rgb{88, 96, 168};
          break;
        }
      }
      Plot(tile, x, y, c);
    }
  }
  if (theme == ThemeKind::kSpace) {
    // One brighter star with its cross of light.
    for (const auto& [sx, sy] : {std::pair{4, 5}, {17, 15}}) {
      Plot(tile, sx, sy, Rgb{255, 255, 240});
      Plot(tile, sx - 1, sy, Rgb{120, 130, 200});
      Plot(tile, sx + 1, sy, Rgb{120, 130, 200});
      Plot(tile, sx, sy - 1, Rgb{120, 130, 200});
      Plot(tile, sx, sy + 1, Rgb{120, 130, 200});
    }
  }
  // The cell's edge, so the board reads as a grid.
  for (int i = 0; i < 24; ++i) {
    for (const auto& [x, y, darker] : {std::tuple{i, 0, false}, {0, i, false}, {i, 23, true}, {23, i, true}}) {
      const Rgb c = tile.at(x, y).rgb();
      Plot(tile, x, y, darker ? toolkit::Mix(c, Rgb{0, 0, 0}, 0.3) : toolkit::Mix(c, Rgb{255, 255, 255}, 0.12));
    }
  }
  return tile;
}

RgbaImage PipeOnly(ThemeKind theme, int sides, bool linked) {
  const Look& look = LookOf(theme);
  RgbaImage tile(24, 24);
  DrawPipe(tile, look, linked ? look.linked : look.piece, sides, false);
  return tile;
}

RgbaImage PieceTile(ThemeKind theme, int kind, bool linked) {
  const Look& look = LookOf(theme);
  const Tube& t = linked ? look.linked : look.piece;
  RgbaImage tile = GroundTile(theme);
  const int sides = OpenSides(kind);
  if (sides != 0) DrawPipe(tile, look, t, sides, true);
  if (kind == 8 || kind == 9) DrawValve(tile, look, t);
  if (kind >= 10 && kind <= 13) DrawSource(tile, look, t, sides);
  if (kind >= 14 && kind <= 17) DrawTarget(tile, look, t);
  if (kind == 18) DrawRock(tile, look, theme);
  if (kind >= 19 && kind <= 26) DrawTunnel(tile, look, t, sides, kind >= 23);
  return tile;
}

RgbaImage TileStrip(ThemeKind theme, bool linked) {
  RgbaImage strip(24 * 27, 24);
  for (int kind = 0; kind < 27; ++kind) Over(strip, PieceTile(theme, kind, linked), 24 * kind, 0);
  return strip;
}

}  // namespace conduo_art
