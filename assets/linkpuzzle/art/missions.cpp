// The four mission pictures of the mission select screen: a small scene each, in a gold
// frame with its name below. They are drawn as opaque sprites and shaded in place, so
// every pixel is a colour (no index 0).
#include <array>
#include <cmath>
#include <string_view>

#include "front_end.h"
#include "pixel_font.h"
#include "toolkit/draw/canvas.h"

namespace conduo_art {
namespace {

using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

Rgba Op(Rgb c) { return toolkit::Opaque(c); }

void Jungle(Canvas& c, int w, int h) {
  c.FillRect(0, 0, w, h, Paint::Vertical(0, h, Op({120, 184, 120}), Op({32, 72, 40})));
  c.FillEllipse(w * 0.5, h * 0.15, w * 0.2, h * 0.12, Op({232, 248, 200}));
  // Trees: dark crowns on trunks.
  for (const auto& [x, y, r] : std::array<std::array<double, 3>, 5>{
           {{8, 40, 14}, {30, 30, 12}, {58, 36, 15}, {76, 44, 12}, {44, 50, 10}}}) {
    // The trunk starts at the crown's centre and is drawn first, so the crown hides its top end.
    c.FillRect(x - 2, y, 4, h, Op({72, 48, 24}));
    c.FillShadedEllipse(x, y, r, r * 0.8, Rgb{56, 120, 44});
  }
  // A bamboo water pipe with a fresh spring below.
  c.FillRect(0, 58, w, 7, Paint::Vertical(58, 65, Op({200, 232, 120}), Op({72, 120, 40})));
  for (int x = 6; x < w; x += 14) c.FillRect(x, 57, 2, 9, Op({48, 88, 32}));
  c.FillEllipse(w * 0.55, 74, 26, 6, Op({56, 144, 232}));
  c.FillEllipse(w * 0.55, 73, 18, 3, Op({136, 216, 255}));
}

void Highway(Canvas& c, int width, int h) {
  // Point takes doubles in braces, where an int variable would be a narrowing conversion; hence
  // the copy of the width.
  const double w = width;
  c.FillRect(0, 0, w, h, Paint::Vertical(0, h * 0.6, Op({248, 196, 120}), Op({216, 112, 48})));
  c.FillEllipse(w * 0.7, 22, 9, 9, Op({255, 240, 176}));
  // Canyon walls and the deep gap between them.
  c.FillPolygon(std::vector<Point>{{0, 36}, {22, 40}, {30, 60}, {26, 90}, {0, 90}}, Op({176, 100, 72}));
  // Both walls run down to 90, past the 87 rows of this scene, so no sky is left at the bottom
  // edge.
  c.FillPolygon(std::vector<Point>{{w, 32}, {w - 24, 38}, {w - 30, 62}, {w - 24, 90}, {w, 90}}, Op({150, 84, 58}));
  c.FillRect(26, 60, w - 52, 30, Paint::Vertical(60, 90, Op({104, 52, 32}), Op({48, 20, 12})));
  // The road crossing on its bridge.
  c.FillRect(0, 52, w, 8, Op({68, 72, 84}));
  c.FillRect(0, 55, w, 1, Op({255, 208, 64}));
  // For a width of 84 the posts stand at 30, 38, 46 and 54; the beam below closes their lower
  // ends.
  for (int x = 30; x < w - 26; x += 8) c.FillRect(x, 60, 2, 10, Op({120, 124, 136}));
  c.FillRect(26, 68, w - 52, 2, Op({120, 124, 136}));
}

void OilField(Canvas& c, int w, int h) {
  c.FillRect(0, 0, w, h, Paint::Vertical(0, h * 0.7, Op({136, 200, 248}), Op({248, 224, 168})));
  c.FillEllipse(18, 18, 8, 8, Op({255, 248, 200}));
  c.FillRect(0, 62, w, h, Paint::Vertical(62, h, Op({224, 184, 124}), Op({176, 132, 80})));
  // The derrick: a lattice tower.
  const toolkit::Stroke steel{Op({40, 40, 48}), 1.5};
  c.DrawLine({40, 12}, {28, 66}, steel);
  c.DrawLine({40, 12}, {52, 66}, steel);
  for (int y = 22; y < 66; y += 10) {
    // Half the tower's width at row y: the legs spread 12 pixels over the 54 rows from 12 to 66,
    // so row 22 gives about 2.2.
    const double half = (y - 12) * 12.0 / 54.0;
    // Ten rows further down each leg stands another 2.2 pixels out, so a brace ends on the
    // opposite leg. The last pair, from row 62, ends at 72, below the feet, where the pipeline
    // covers it.
    c.DrawLine({40 - half, double(y)}, {40 + half + 2.2, double(y + 10)}, {Op({40, 40, 48}), 1});
    c.DrawLine({40 + half, double(y)}, {40 - half - 2.2, double(y + 10)}, {Op({40, 40, 48}), 1});
  }
  // The pipeline in front.
  c.FillRect(0, 70, w, 8, Paint::Vertical(70, 78, Op({200, 210, 228}), Op({60, 66, 80})));
  for (int x = 4; x < w; x += 18) c.FillRect(x, 68, 4, 12, Op({148, 158, 176}));
}

void Space(Canvas& c, int width, int h) {
  const double w = width;
  c.FillRect(0, 0, w, h, Op({10, 12, 40}));
  for (int i = 0; i < 40; ++i) {
    // Multiples of two uneven steps, wrapped at the edges, scatter the stars the same way on each
    // run: star 3 lies at x = 113.1 - 80 = 33.1. The lowest 15 percent of the sky stays empty.
    const double x = std::fmod(i * 37.7, w), y = std::fmod(i * 53.3, h * 0.85);
    c.FillRect(x, y, 1, 1, Op(i % 5 == 0 ? Rgb{255, 255, 240} : Rgb{136, 144, 216}));
  }
  c.FillShadedEllipse(58, 64, 22, 22, Rgb{48, 184, 184});
  // A light beam from a crystal.
  c.FillPolygon(std::vector<Point>{{20, 40}, {w, 10}, {w, 22}}, Paint::Linear(20, 40, w, 16,
                {{0, Op({255, 240, 150})}, {1, Rgba{255, 240, 150, 60}}}));
  // Follows the beam, which starts at (20, 40) inside this outline and would otherwise lie on top
  // of the crystal.
  c.FillPolygon(std::vector<Point>{{14, 26}, {22, 34}, {18, 52}, {10, 52}, {6, 34}}, Op({168, 128, 240}));
  c.FillPolygon(std::vector<Point>{{14, 26}, {22, 34}, {14, 40}}, Op({232, 208, 255}));
}

}  // namespace

// Builds one picture from its scene, caption and frame. `mission` must be 0 to 3, as it indexes
// both tables unchecked; the switch's default therefore stands for 3.
RgbaImage MissionPicture(int mission) {
  static constexpr std::array<std::array<int, 2>, 4> kSizes{{{80, 101}, {84, 101}, {80, 98}, {80, 100}}};
  static constexpr std::array<std::string_view, 4> kNames{"JUNGLE", "HIGHWAY", "OIL FIELD", "SPACE"};
  const int w = kSizes[static_cast<std::size_t>(mission)][0];
  const int h = kSizes[static_cast<std::size_t>(mission)][1];
  const int caption = 14;
  Canvas canvas(w, h, Op({0, 0, 0}));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // The scene gets a canvas without the caption's rows, so its gradients and proportions fit the
  // visible part and shapes that run too low cannot reach the caption.
  Canvas scene(w, h - caption, Op({0, 0, 0}));
  scene.SetEdges(toolkit::Edges::kSmooth);
  switch (mission) {
    case 0: Jungle(scene, w, h - caption); break;
    case 1: Highway(scene, w, h - caption); break;
    case 2: OilField(scene, w, h - caption); break;
    default: Space(scene, w, h - caption); break;
  }
  RgbaImage image = canvas.ToImage();
  Over(image, scene.ToImage(), 0, 0);
  FillBox(image, 0, h - caption, w, caption, Rgb{24, 28, 60});
  const std::string_view name = kNames[static_cast<std::size_t>(mission)];
  // With glyphs 5 wide, JUNGLE takes 5 * 6 + 5 = 35 pixels and starts at (80 - 35) / 2 = 22.
  const int width = PixelTextWidth(name, PixelFont::kText5x7, 6);
  // The dark copy, one pixel right and down, goes first and becomes the shadow of the gold one.
  DrawPixelText(image, name, (w - width) / 2 + 1, h - caption + 4, PixelFont::kText5x7, Rgb{8, 8, 8}, 6);
  DrawPixelText(image, name, (w - width) / 2, h - caption + 3, PixelFont::kText5x7, Rgb{255, 224, 120}, 6);
  // A gold frame.
  Bevel(image, 0, 0, w, h, Rgb{255, 232, 150}, Rgb{168, 104, 24});
  Bevel(image, 1, 1, w - 2, h - 2, Rgb{232, 176, 56}, Rgb{232, 176, 56});
  // Light and dark change places against the outer ring, so the frame rises outside and drops
  // inside. The three rings cover the picture's outer 3 pixels and so come last.
  Bevel(image, 2, 2, w - 4, h - 4, Rgb{96, 56, 8}, Rgb{255, 232, 150});
  return image;
}

}  // namespace conduo_art
