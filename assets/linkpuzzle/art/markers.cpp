/*
 * Paints the 24 x 24 cells laid over or in place of board tiles and joins them into two strips for
 * each theme, one of markers and one of an explosion. Each frame is drawn on its own and then
 * copied into its slot, so a frame's place in the strip is its identity. Variation comes from
 * Hash01 with fixed arguments instead of a running random state.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include "lettering.h"
#include "pixel_font.h"
#include "theme_pictures.h"
#include "tiles.h"
#include "toolkit/draw/effects.h"

namespace conduo_art {
namespace {

constexpr Rgb kInk{24, 20, 32};  // the dark ring round every marker

// Keeps every other pixel of a picture, so the cell under it shows through.
RgbaImage Ghost(const RgbaImage& image) {
  RgbaImage out = image;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Pixels whose x + y is odd are cleared, which leaves a checkerboard: (0, 0) and (1, 1)
      // stay, (1, 0) goes.
      if ((x + y) % 2 != 0) out.at(x, y) = Rgba{};
    }
  }
  return out;
}

RgbaImage Cursor(ThemeKind theme, int kind) {
  // Only the pipe is thinned; the brackets go on afterwards and so stay solid.
  RgbaImage frame = Ghost(PipeOnly(theme, OpenSides(kind), true));
  // Corner brackets, white with a dark ring.
  RgbaImage brackets(24, 24);
  for (int i = 1; i < 7; ++i) {
    for (int w = 1; w <= 2; ++w) {
      // One stroke point is mirrored to all four corners, in both its lying and its standing form.
      // Taking a coordinate from 22 maps 1 to 21, so the white stays within 1 to 21 and leaves the
      // cell's border for the ring.
      for (const auto& [x, y] : {std::pair{i, w}, {w, i}, {22 - i, w}, {22 - w, i}, {i, 22 - w}, {w, 22 - i},
                                 {22 - i, 22 - w}, {22 - w, 22 - i}}) {
        Plot(brackets, x, y, Rgb{255, 255, 255});
      }
    }
  }
  toolkit::AddOutline(brackets, toolkit::Opaque(kInk));
  Over(frame, brackets, 0, 0);
  return frame;
}

RgbaImage Portal(ThemeKind theme, int inward) {
  RgbaImage frame = PipeOnly(theme, inward, true);
  // A swirl: arms of light winding into the middle.
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double dx = x + 0.5 - 12, dy = y + 0.5 - 12;
      const double r = std::hypot(dx, dy);
      // Pixels beyond the disc keep the pipe drawn before, which therefore seems to run into the
      // portal.
      if (r > 8.5) continue;
      if (r > 7.5) {
        Plot(frame, x, y, kInk);
        continue;
      }
      // Three times the angle gives three arms, and the term in r turns them further the farther
      // out they are, which makes the winding.
      const double arm = std::sin(3 * std::atan2(dy, dx) + r * 0.8);
      const double glow = 1 - r / 7.5;
      Rgb c = arm > 0.3 ? Rgb{168, 128, 240} : arm > -0.4 ? Rgb{104, 56, 184} : Rgb{40, 24, 96};
      // The centre overrides the arm colours: glow passes 0.75 where r is under 1.875, and the
      // cyan reaches out to 3.375 on the arms only.
      if (glow > 0.75) c = Rgb{240, 232, 255};
      else if (glow > 0.55 && arm > 0) c = Rgb{128, 248, 248};
      Plot(frame, x, y, c);
    }
  }
  return frame;
}

// A block arrow pointing right, in cell coordinates.
bool InArrowShape(double x, double y) {
  // Shaft and head overlap between x 12 and 13, so no gap opens where they meet.
  const bool shaft = x >= 3 && x <= 13 && std::abs(y - 12) <= 3;
  const bool head = x >= 12 && x <= 21 && std::abs(y - 12) <= (21 - x) * 0.95;
  return shaft || head;
}

RgbaImage Arrow(int direction, bool solid) {
  RgbaImage frame(24, 24);
  auto inside = [&](int x, int y) {
    double px = x + 0.5, py = y + 0.5;
    // Turn the cell so that the arrow's right-pointing shape points the wanted way.
    if (direction == kLeft) px = 24 - px;
    // The pair copies both values before tie assigns them, so neither is overwritten too early.
    // For the up arrow the cell point (12, 3.5) becomes (20.5, 12), just behind the tip.
    if (direction == kUp) std::tie(px, py) = std::pair{24 - py, px};
    if (direction == kDown) std::tie(px, py) = std::pair{py, px};
    return InArrowShape(px, py);
  };
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      if (!inside(x, y)) continue;
      // The test is a formula and reads no pixels, so neighbours outside the cell can be asked
      // about too.
      const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      if (solid) {
        Plot(frame, x, y, Ramp({{255, 248, 176}, {255, 212, 72}, {232, 136, 32}}, y / 23.0));
      } else if (border) {
        Plot(frame, x, y, Rgb{255, 232, 120});
      }
    }
  }
  toolkit::AddOutline(frame, toolkit::Opaque(kInk));
  return frame;
}

RgbaImage OkSign() {
  // Ring and shadow take 3 pixels, so Letters shrinks the word from 13 until its ink fits 21 x 21,
  // and throws if it cannot.
  return Letters("Ok!", 24, 24,
                 {.font = toolkit::Font::kSansBold, .size = 13, .fill = {{200, 255, 176}, {72, 200, 56}},
                  .outline = kInk, .shadow = Rgb{8, 8, 16}});
}

RgbaImage LinkMore() {
  RgbaImage frame(24, 24);
  DrawPixelText(frame, "LINK", 4, 5, PixelFont::kTiny3x5, Rgb{255, 176, 128}, 4);
  DrawPixelText(frame, "MORE", 4, 13, PixelFont::kTiny3x5, Rgb{255, 128, 96}, 4);
  toolkit::AddOutline(frame, toolkit::Opaque(kInk));
  return frame;
}

struct Blast {
  Rgb core, hot, outer, smoke, debris;
};

Blast BlastOf(ThemeKind theme) {
  switch (theme) {
    case ThemeKind::kJungle: return {{240, 255, 255}, {136, 216, 255}, {56, 144, 232}, {184, 208, 224}, {104, 152, 56}};
    case ThemeKind::kHighway: return {{255, 244, 200}, {255, 212, 72}, {216, 112, 48}, {200, 164, 128}, {104, 52, 32}};
    case ThemeKind::kOilField: return {{255, 252, 208}, {255, 200, 56}, {232, 88, 32}, {92, 92, 100}, {40, 40, 48}};
    case ThemeKind::kSpace: return {{255, 255, 255}, {128, 248, 248}, {136, 80, 200}, {88, 64, 136}, {255, 240, 150}};
  }
  return {};
}

RgbaImage ExplosionFrame(ThemeKind theme, int f) {
  const Blast b = BlastOf(theme);
  RgbaImage frame = GroundTile(theme);
  // The fireball grows from radius 3.5 in frame 0 to 11.5 in frame 4 and is then gone. Smoke
  // starts in frame 3, so the two share frames 3 and 4.
  const double fire = f <= 4 ? 3.5 + 2.0 * f : 0;                 // radius of the fireball
  const double heat = f <= 4 ? 1.0 - 0.15 * f : 0;                 // how hot it still burns
  const double smokeRadius = f >= 3 ? 5.0 + 1.3 * f : 0;
  const double smokeDensity = f >= 3 ? std::max(0.0, 0.9 - 0.16 * (f - 3)) : 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const double r = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
      // The frame number is part of the seed, so the grain changes from frame to frame but is the
      // same on each run.
      const double n = Hash01(x, y, static_cast<std::uint32_t>(17 + f));
      // Smoke thins towards its edge and with time: in frame 3 the limit is 1.44 at the centre and
      // 0.72 halfway out, in frame 7 about 0.42 at the centre.
      if (smokeDensity > 0 && r < smokeRadius && n < smokeDensity * (1 - r / smokeRadius) * 1.6) {
        Plot(frame, x, y, n < 0.25 ? toolkit::Mix(b.smoke, Rgb{0, 0, 0}, 0.3) : b.smoke);
      }
      if (fire > 0 && r < fire) {
        // Falls from the centre outwards and is roughened by the noise. In frame 4 heat is 0.4, so
        // the centre lies around 0.4 and shows the hot colour where frame 0 showed the core. The
        // fire is plotted after the smoke and covers it.
        const double i = (1 - r / fire) * heat + (n - 0.5) * 0.35;
        if (i > 0.6) Plot(frame, x, y, b.core);
        else if (i > 0.35) Plot(frame, x, y, b.hot);
        else if (i > 0.1) Plot(frame, x, y, b.outer);
      }
    }
  }
  // Bits of the broken piece flying out.
  for (int k = 0; k < 9; ++k) {
    // The hash leaves out f, so a bit keeps its direction through the frames while its distance
    // grows by 2.6 each time.
    const double angle = 2 * std::numbers::pi * (k + Hash01(k, 0, 99) * 0.6) / 9;
    const double distance = 3 + 2.6 * f;
    if (distance > 13) continue;
    const int px = static_cast<int>(std::lround(12 + distance * std::cos(angle)));
    const int py = static_cast<int>(std::lround(12 + distance * std::sin(angle) + 0.15 * f * f));
    const int size = f < 4 ? 2 : 1;
    FillBox(frame, px, py, size, size, k % 3 == 0 ? b.hot : b.debris);
  }
  return frame;
}

}  // namespace

RgbaImage ExplosionStrip(ThemeKind theme) {
  RgbaImage strip(24 * 8, 24);
  for (int f = 0; f < 8; ++f) Over(strip, ExplosionFrame(theme, f), 24 * f, 0);
  return strip;
}

RgbaImage MarkerStrip(ThemeKind theme) {
  // The push order fixes the frame numbers: cursors 0 to 6 (kind minus one), portals 7 to 10,
  // arrows 11 to 18 with solid before hollow, then 19 and 20 for the two signs. Portals and arrows
  // list their directions in different orders, so one index cannot serve both.
  std::vector<RgbaImage> frames;
  for (int kind = 1; kind <= 7; ++kind) frames.push_back(Cursor(theme, kind));
  for (int inward : {kRight, kLeft, kDown, kUp}) frames.push_back(Portal(theme, inward));
  for (int direction : {kLeft, kRight, kUp, kDown}) {
    frames.push_back(Arrow(direction, true));
    frames.push_back(Arrow(direction, false));
  }
  frames.push_back(OkSign());
  frames.push_back(LinkMore());
  RgbaImage strip(24 * static_cast<int>(frames.size()), 24);
  for (std::size_t f = 0; f < frames.size(); ++f) Over(strip, frames[f], 24 * static_cast<int>(f), 0);
  return strip;
}

}  // namespace conduo_art
