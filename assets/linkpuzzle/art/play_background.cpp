/*
 * Paints the 240 x 296 play screen of a theme in layers, and the fast-forward button in its two
 * states. The frame texture goes down first, then the theme's decorations, the ground cells, the
 * queue well and the read-outs; later layers cover earlier ones, so the order is part of the
 * picture. Outlined lettering is prepared on a small picture of its own and then laid over. The
 * decorations and the board share the position constants, so a rim follows the board when those
 * change.
 */
#include <algorithm>
#include <cmath>

#include "pixel_font.h"
#include "theme_pictures.h"
#include "tiles.h"
#include "toolkit/draw/effects.h"

namespace conduo_art {
namespace {

// Where the game draws over the background (pixels, both ends included).
constexpr int kWellRight = 119, kWellTop = 6, kWellBottom = 29;
// Both ends count: 24 to 215 and 48 to 239 are 192 pixels each, 8 cells of 24.
constexpr int kBoardLeft = 24, kBoardTop = 48, kBoardRight = 215, kBoardBottom = 239;
constexpr int kTrackLeft = 24, kTrackRight = 213, kTrackTop = 254, kTrackBottom = 258;
constexpr int kScoreLeft = 20, kScoreRight = 134, kScoreTop = 270, kScoreBottom = 285;
constexpr int kButtonX = 205, kButtonY = 268, kButtonSize = 24;

struct FrameLook {
  Rgb accent;     // the queue's current slot, the theme's name
  Rgb panel;      // the read-outs' dark glass
  // The lit lower and right rim of a read-out, and the ink of the SCORE label.
  Rgb panelEdge;
  Rgb label;
  const char* name;
};

FrameLook FrameLookOf(ThemeKind theme) {
  switch (theme) {
    case ThemeKind::kJungle: return {{248, 212, 96}, {16, 36, 20}, {152, 192, 64}, {232, 240, 200}, "JUNGLE"};
    case ThemeKind::kHighway: return {{255, 208, 64}, {30, 30, 38}, {200, 200, 200}, {240, 232, 220}, "HIGHWAY"};
    case ThemeKind::kOilField: return {{255, 200, 56}, {22, 26, 38}, {172, 182, 200}, {240, 240, 240}, "OIL FIELD"};
    case ThemeKind::kSpace: return {{128, 248, 248}, {10, 10, 34}, {168, 128, 240}, {224, 224, 255}, "SPACE"};
  }
  return {};
}

// The frame round the board, pixel by pixel.
Rgb FrameTexture(ThemeKind theme, int x, int y) {
  // One fixed random value per pixel. The thresholds below turn it into a share of speckles: n >
  // 0.97 touches about 3 pixels in 100.
  const double n = Hash01(x, y, 404);
  switch (theme) {
    case ThemeKind::kJungle: {
      // Dark planks of wood, eight pixels high, with grain.
      const int plank = y / 8;
      if (y % 8 == 7) return Rgb{44, 26, 14};
      // The plank number shifts the wave so the grain differs from plank to plank, and the hash,
      // constant over 7 pixels, breaks its regularity. The result spans 0 to 1, the whole ramp.
      const double grain = 0.5 + 0.5 * std::sin(x * 0.3 + plank * 1.7 + 4 * Hash01(x / 7, plank, 2));
      Rgb c = Ramp({{76, 46, 26}, {104, 64, 36}, {132, 86, 48}}, grain);
      // Butt joints 61 pixels apart, staggered by plank: plank 0 has them at x = 0, 61, 122 and
      // 183, plank 1 at 24, 85, 146 and 207.
      if ((x + plank * 37) % 61 == 0) c = Rgb{56, 34, 18};
      return n > 0.97 ? toolkit::Mix(c, Rgb{0, 0, 0}, 0.25) : c;
    }
    case ThemeKind::kHighway: {
      // Layers of canyon rock.
      const double layer = (y + 5 * std::sin(x * 0.07) + 3 * std::sin(x * 0.19 + 1)) / 6.0;
      static const Rgb tones[] = {{176, 100, 72}, {150, 84, 58}, {200, 124, 88}, {130, 70, 48}, {186, 112, 80}};
      Rgb c = tones[static_cast<std::size_t>(std::floor(layer)) % 5];
      if (n > 0.94) c = toolkit::Mix(c, Rgb{255, 220, 180}, 0.25);
      // The light and dark speckles use opposite ends of n, so no pixel gets both.
      if (n < 0.05) c = toolkit::Mix(c, Rgb{0, 0, 0}, 0.3);
      return c;
    }
    case ThemeKind::kOilField: {
      // Steel plates with seams on the cells' lines and rivets at their corners.
      const int px = x % 24, py = (y + 24) % 24;
      if (px == 0 || py == 0) return Rgb{52, 58, 72};
      if (px == 1 || py == 1) return Rgb{148, 158, 176};
      if ((px == 4 || px == 20) && (py == 4 || py == 20)) return Rgb{196, 204, 220};
      // A dark pixel diagonally below the bright one gives the rivet its shadow.
      if ((px == 5 || px == 21) && (py == 5 || py == 21)) return Rgb{60, 66, 80};
      // Stays within 0.15 and 0.85: the wave adds at most 0.25 either way and the noise 0.1.
      const double sheen = 0.5 + 0.25 * std::sin((x + y) * 0.08) + (n - 0.5) * 0.2;
      return Ramp({{84, 94, 110}, {108, 118, 136}, {126, 136, 154}}, sheen);
    }
    case ThemeKind::kSpace: {
      // Hull panels with seams and a few lamps.
      const int px = x % 24, py = (y + 24) % 24;
      if (px == 0 || py == 0) return Rgb{14, 14, 36};
      if (px == 1 || py == 1) return Rgb{80, 76, 136};
      // The hash takes the panel's number, not the pixel's, so a lamp is decided once per panel;
      // about 4 in 10 get one.
      if (px == 12 && py == 12 && Hash01(x / 24, y / 24, 8) > 0.6) return Rgb{128, 248, 248};
      // Panels darken downwards, from about 0.68 at py = 2 to 0.41 at py = 23 before the noise.
      const double sheen = 0.4 + 0.3 * (1 - py / 24.0) + (n - 0.5) * 0.15;
      return Ramp({{30, 30, 64}, {44, 44, 88}, {60, 58, 112}}, sheen);
    }
  }
  return {};
}

// A dark recessed read-out with a bevelled rim.
void Panel(RgbaImage& image, int left, int top, int right, int bottom, const FrameLook& look) {
  // The bounds are inclusive, hence the + 1: 178 to 207 is 30 pixels. The rims grow outwards and
  // need 2 free pixels on each side.
  FillBox(image, left, top, right - left + 1, bottom - top + 1, look.panel);
  // Dark above and light below makes the glass look sunken.
  Bevel(image, left - 1, top - 1, right - left + 3, bottom - top + 3, Rgb{16, 16, 20}, look.panelEdge);
  Bevel(image, left - 2, top - 2, right - left + 5, bottom - top + 5, Rgb{8, 8, 12}, Rgb{8, 8, 12});
}

// The frame's own decorations, drawn over the texture.
void Decorate(RgbaImage& image, ThemeKind theme) {
  switch (theme) {
    case ThemeKind::kJungle:
      // Leaves creeping in at the board's corners.
      for (const auto& [cx, cy] : {std::pair{10, 40}, {229, 46}, {8, 252}, {230, 250}, {150, 40}, {60, 250}}) {
        for (int k = 0; k < 5; ++k) {
          // Five leaves per cluster, each 1.3 radians further round the centre; the term with cx
          // turns each cluster differently.
          const double a = k * 1.3 + cx * 0.1;
          const double lx = cx + 6 * std::cos(a), ly = cy + 5 * std::sin(a);
          for (int y = -4; y <= 4; ++y) {
            for (int x = -4; x <= 4; ++x) {
              // Turns the offset into the leaf's own axes, u along it and v across, scaled so that
              // the leaf is the unit circle. v then picks the light or dark flank.
              const double u = (x * std::cos(a) + y * std::sin(a)) / 4.2;
              const double v = (-x * std::sin(a) + y * std::cos(a)) / 2.2;
              if (u * u + v * v > 1) continue;
              const Rgb c = v < -0.2 ? Rgb{136, 200, 72} : v > 0.4 ? Rgb{40, 96, 36} : Rgb{88, 160, 48};
              Plot(image, static_cast<int>(lx) + x, static_cast<int>(ly) + y, c);
            }
          }
        }
      }
      break;
    case ThemeKind::kHighway:
      // A guard rail round the board, on posts.
      for (int x = kBoardLeft - 5; x <= kBoardRight + 5; ++x) {
        // A rail is 2 pixels thick, so -5 and +4 give the same distance on both sides: rows 43 and
        // 44 above, 243 and 244 below.
        for (int y : {kBoardTop - 5, kBoardBottom + 4}) {
          Plot(image, x, y, Rgb{220, 220, 228});
          Plot(image, x, y + 1, Rgb{120, 124, 136});
        }
      }
      for (int y = kBoardTop - 5; y <= kBoardBottom + 5; ++y) {
        for (int x : {kBoardLeft - 5, kBoardRight + 4}) {
          Plot(image, x, y, Rgb{220, 220, 228});
          Plot(image, x + 1, y, Rgb{120, 124, 136});
        }
      }
      break;
    case ThemeKind::kOilField:
      // Hazard stripes round the board.
      for (int y = kBoardTop - 4; y <= kBoardBottom + 4; ++y) {
        for (int x = kBoardLeft - 4; x <= kBoardRight + 4; ++x) {
          // Covers distances 2 to 4 from the board; the pixel next to it belongs to the bevel
          // drawn later in PlayBackground.
          const bool ring = x < kBoardLeft - 1 || x > kBoardRight + 1 || y < kBoardTop - 1 || y > kBoardBottom + 1;
          if (!ring) continue;
          // Equal sums of x and y lie on a diagonal, so the stripes slant and change colour every
          // 4 pixels.
          Plot(image, x, y, ((x + y) / 4) % 2 == 0 ? Rgb{240, 196, 56} : Rgb{28, 28, 32});
        }
      }
      break;
    case ThemeKind::kSpace:
      // A glowing rim round the board.
      for (int y = kBoardTop - 4; y <= kBoardBottom + 4; ++y) {
        for (int x = kBoardLeft - 4; x <= kBoardRight + 4; ++x) {
          // Distance beyond the farthest exceeded side, zero or less on the board itself: x = 21
          // beside the board gives 3. Taking the maximum keeps the rim's corners square.
          const int out = std::max({kBoardLeft - x, x - kBoardRight, kBoardTop - y, y - kBoardBottom});
          if (out == 3) Plot(image, x, y, Rgb{136, 80, 200});
          if (out == 4) Plot(image, x, y, Rgb{72, 40, 136});
        }
      }
      break;
  }
}

// Two triangles pointing right: the fast-forward sign.
void DoubleArrow(RgbaImage& image, int x, int y, Rgb ink) {
  for (int k = 0; k < 2; ++k) {
    for (int j = 0; j < 9; ++j) {
      // Rows grow from 1 pixel to 5 and shrink again; the second arrow starts 6 further right,
      // leaving a gap of one at the tips.
      const int half = j <= 4 ? j : 8 - j;
      for (int i = 0; i <= half; ++i) Plot(image, x + 6 * k + i, y + j, ink);
    }
  }
}

}  // namespace

RgbaImage FastForwardButton(bool pressed) {
  RgbaImage button(kButtonSize, kButtonSize);
  const Rgb face = pressed ? Rgb{72, 168, 56} : Rgb{104, 110, 128};
  FillBox(button, 0, 0, kButtonSize, kButtonSize, face);
  for (int y = 2; y < kButtonSize - 2; ++y) {
    for (int x = 2; x < kButtonSize - 2; ++x) {
      // The raised face fades from a light top to its plain colour, while the pressed one
      // brightens slightly downwards.
      Plot(button, x, y, toolkit::Mix(face, Rgb{255, 255, 255}, pressed ? 0.05 * (y - 2) / 20.0 : 0.25 - 0.012 * y));
    }
  }
  const Rgb light{232, 236, 244}, dark{24, 26, 34};
  // Swapping light and dark turns the raised edge into a sunken one.
  Bevel(button, 0, 0, kButtonSize, kButtonSize, pressed ? dark : light, pressed ? light : dark);
  const Rgb innerLight = pressed ? toolkit::Mix(face, dark, 0.6) : toolkit::Mix(face, light, 0.5);
  const Rgb innerDark = pressed ? face : toolkit::Mix(face, dark, 0.5);
  Bevel(button, 1, 1, kButtonSize - 2, kButtonSize - 2, innerLight, innerDark);
  // The pressed sign moves one pixel right and down along with its shadow.
  const int shift = pressed ? 1 : 0;
  DoubleArrow(button, 7 + shift, 8 + shift, Rgb{16, 16, 24});
  DoubleArrow(button, 6 + shift, 7 + shift, pressed ? Rgb{255, 248, 176} : Rgb{240, 240, 240});
  return button;
}

RgbaImage PlayBackground(ThemeKind theme) {
  const FrameLook look = FrameLookOf(theme);
  RgbaImage image(240, 296);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) Plot(image, x, y, FrameTexture(theme, x, y));
  }
  Decorate(image, theme);

  // The board: 8 x 8 cells of ground in a sunken frame.
  const RgbaImage ground = GroundTile(theme);
  for (int r = 0; r < 8; ++r) {
    // Covers whatever the decorations painted inside the board, such as leaves reaching over its
    // edge.
    for (int c = 0; c < 8; ++c) Over(image, ground, kBoardLeft + 24 * c, kBoardTop + 24 * r);
  }
  // 194 is the board's 192 plus one pixel on each side.
  Bevel(image, kBoardLeft - 1, kBoardTop - 1, 194, 194, Rgb{12, 12, 16}, Rgb{220, 224, 232});

  // The queue well; its right end holds the piece to lay.
  FillBox(image, 0, kWellTop, kWellRight + 1, kWellBottom - kWellTop + 1, Rgb{0, 0, 0});
  for (int x = 0; x <= kWellRight + 2; ++x) {
    Plot(image, x, kWellTop - 2, Rgb{12, 12, 16});
    Plot(image, x, kWellTop - 1, Rgb{40, 40, 48});
    Plot(image, x, kWellBottom + 1, Rgb{200, 204, 212});
    Plot(image, x, kWellBottom + 2, Rgb{12, 12, 16});
  }
  for (int y = kWellTop - 2; y <= kWellBottom + 2; ++y) {
    Plot(image, kWellRight + 1, y, Rgb{200, 204, 212});
    Plot(image, kWellRight + 2, y, Rgb{12, 12, 16});
  }
  // Recolours the rim round the last 24 pixels of the well, 96 to 119, so it must follow the plain
  // rim above.
  for (int x = 95; x <= kWellRight + 1; ++x) {
    Plot(image, x, kWellTop - 1, look.accent);
    Plot(image, x, kWellBottom + 1, look.accent);
  }
  for (int y = kWellTop - 1; y <= kWellBottom + 1; ++y) Plot(image, kWellRight + 1, y, look.accent);
  // A pointer at that piece: "NOW".
  RgbaImage now(40, 12);
  for (int j = 0; j < 7; ++j) {
    const int half = j <= 3 ? j : 6 - j;
    // The tip is on the left, towards the well: row 3 is 4 pixels long, rows 0 and 6 just one.
    for (int i = 3 - half; i <= 3; ++i) Plot(now, 1 + i, 2 + j, look.accent);
  }
  DrawPixelText(now, "NOW", 7, 2, PixelFont::kText5x7, look.label, 6);
  // Must come before the picture is laid over the frame, while the shapes still stand alone.
  toolkit::AddOutline(now, toolkit::Opaque(Rgb{12, 12, 16}));
  Over(image, now, 123, 11);

  // The link count and the need, with their labels.
  RgbaImage labels(70, 11);
  DrawPixelText(labels, "LINK", 4, 2, PixelFont::kText5x7, look.label, 6);
  DrawPixelText(labels, "DEST", 34, 2, PixelFont::kText5x7, look.label, 6);
  toolkit::AddOutline(labels, toolkit::Opaque(Rgb{12, 12, 16}));
  // Puts LINK at x = 181 and DEST at x = 211, above their read-outs.
  Over(image, labels, 177, 3);
  Panel(image, 178, 17, 207, 32, look);
  Panel(image, 212, 17, 231, 32, look);

  // The countdown track, in the bottom border row.
  Panel(image, kTrackLeft, kTrackTop, kTrackRight, kTrackBottom, look);

  // The score field and its label.
  Panel(image, kScoreLeft, kScoreTop, kScoreRight, kScoreBottom, look);
  DrawPixelText(image, "SCORE", kScoreLeft + 3, kScoreTop + 2, PixelFont::kTiny3x5, look.panelEdge, 4);

  // The theme's name between the score and the button.
  RgbaImage name(64, 11);
  const int width = PixelTextWidth(look.name, PixelFont::kText5x7, 6);
  DrawPixelText(name, look.name, (64 - width) / 2, 2, PixelFont::kText5x7, look.accent, 6);
  toolkit::AddOutline(name, toolkit::Opaque(Rgb{12, 12, 16}));
  Over(image, name, 138, 274);

  // The pressed picture has the same size, so it fits this same spot.
  Over(image, FastForwardButton(false), kButtonX, kButtonY);
  return image;
}

}  // namespace conduo_art
