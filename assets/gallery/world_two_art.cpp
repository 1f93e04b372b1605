// World 2's sheet (picture 135): a sunny sky over the sea, the sea's animated wave strip,
// and the leaping fish of stage 11 with their bursts and splashes.
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery_pictures.h"
#include "world_two_boat_art.h"
#include "world_two_flier_art.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_two_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kSkyTop{86, 170, 250};
constexpr Rgb kSkyLow{186, 228, 255};
constexpr Rgb kSeaFar{40, 128, 200};
// Both the backdrop's sea and the wave strip fade down to this colour, so a change here shows in
// the two together.
constexpr Rgb kSeaNear{18, 70, 150};
constexpr Rgb kFoam{236, 250, 255};
constexpr Rgb kSpray{150, 214, 250};
constexpr double kPi = std::numbers::pi;

// The sea's surface, with crests moved along by `phase` (0 to 1).
void Sea(Canvas& canvas, int top, int height, double phase) {
  // The gradient spans exactly the filled rows, so the pale far colour lies on the horizon and the
  // deep one on the last row, whatever `height` is.
  canvas.FillRect(0, top, 240, height, Paint::Vertical(top, top + height, Opaque(kSeaFar), Opaque(kSeaNear)));
  for (int row = 0; row < 4; ++row) {
    const double y = top + 8 + row * 12;
    // Odd rows start half a spacing over, which staggers the crests. A `phase` of 1 moves the
    // crests by one whole spacing, so the picture repeats there. Starting at -40 is early enough
    // even then: an odd row begins at 20, and the crest left out at -20 would span -29 to -11, off
    // the canvas.
    for (double x = -40 + 40 * phase + (row % 2) * 20; x < 250; x += 40) {
      canvas.FillEllipse(x, y, 9, 1.3, Paint(row < 2 ? kSpray : Rgb{60, 140, 210}));
    }
  }
}

// Painted from back to front: sky, sun, clouds, island, then the sea over them. The order matters
// at the horizon, where the sky's gradient runs two rows past the sea's top so that no gap can
// show.
RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(kSkyTop));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 200, Paint::Vertical(0, 200, Opaque(kSkyTop), Opaque(kSkyLow)));
  canvas.FillEllipse(196, 58, 17, 17, Paint(Rgb{255, 236, 140}));
  canvas.FillEllipse(196, 58, 13, 13, Paint(kGold));
  // Each cloud is a centre and a scale. The scale shrinks the puffs and their offsets alike, so
  // the shape is kept: at 0.7 the wide base reaches 15.4 pixels to each side instead of 22.
  for (const auto& [cx, cy, s] : {std::tuple{48.0, 64.0, 1.0}, std::tuple{130.0, 104.0, 0.8}, std::tuple{70.0, 150.0, 0.7}}) {
    canvas.FillEllipse(cx, cy, 22 * s, 8 * s, Paint(kFoam));
    canvas.FillEllipse(cx - 9 * s, cy - 5 * s, 11 * s, 8 * s, Paint(kFoam));
    canvas.FillEllipse(cx + 8 * s, cy - 4 * s, 9 * s, 7 * s, Paint(kFoam));
  }
  // A far island with a lighthouse on the horizon.
  canvas.FillEllipse(44, 200, 34, 9, Paint(Rgb{70, 150, 90}));
  canvas.FillRect(52, 176, 5, 20, Paint(kCream));
  canvas.FillRect(52, 182, 5, 3, Paint(kRed));
  canvas.FillRect(52, 189, 5, 3, Paint(kRed));
  canvas.FillRect(51, 173, 7, 4, Paint(kRed));
  // Drawn after the island, whose ellipse runs from y 191 to 209, so the water cuts it off at 198
  // and only the hilltop stands out. The foam line on the horizon has to follow, or the sea would
  // cover it.
  Sea(canvas, 198, 97, 0.0);
  canvas.FillRect(0, 198, 240, 1, Paint(kFoam));
  return canvas.ToImage();
}

// One frame of the wave strip: foamy crests along the top (the only rows that may be
// clear), then solid sea.
RgbaImage WaveStrip(int frame) {
  Canvas canvas(kWaveW, kWaveH);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  std::vector<Point> crest;
  // The frames share out one full turn of the sine, so the step from the last frame back to the
  // first is the same as any other step.
  const double phase = frame * 2 * kPi / kWaveFrames;
  // The curve is closed through the two bottom corners, which makes the polygon the body of water
  // under the crest and not just a line.
  crest.push_back({0, kWaveH});
  for (int x = 0; x <= kWaveW; x += 2) crest.push_back({double(x), 2.5 + 2.2 * std::sin(x * 2 * kPi / 30 + phase)});
  crest.push_back({kWaveW, kWaveH});
  canvas.FillPolygon(crest, Paint::Vertical(0, kWaveH, Opaque(Rgb{70, 170, 236}), Opaque(kSeaNear)));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  RgbaImage image = canvas.ToImage();
  // This must precede the fill below, which replaces pixels with an alpha of exactly 0 and would
  // pass over a half-clear one.
  toolkit::HardenAlpha(image);
  // Everything under the crest band is sea, whatever the curve left.
  for (int y = kWaveClearRows; y < kWaveH; ++y) {
    for (int x = 0; x < kWaveW; ++x) {
      if (image.at(x, y).a == 0) image.at(x, y) = Opaque(kSeaFar);
    }
  }
  Canvas foam(kWaveW, kWaveH);
  for (int x = 0; x < kWaveW; x += 2) {
    // The same curve as the crest polygon, so the foam rides on its edge; change both together. It
    // swings between 0.3 and 4.7, which puts the foam in rows 0 to 4: in frame 0, x 0 gives 2.5
    // and row 2, x 8 gives 4.69 and row 4.
    const double y = 2.5 + 2.2 * std::sin(x * 2 * kPi / 30 + phase);
    foam.FillRect(x, std::floor(y), 2, 1, Paint(kFoam));
  }
  for (int row = 0; row < 4; ++row) {
    // The remainder less 40 starts each row between -40 and -1, so dashes enter from the left edge
    // without a hole. Row 0 of frame 1 starts at -27 and next at 13, 13 pixels right of its place
    // in frame 0. Lower rows get shorter dashes.
    for (int x = (row * 17 + frame * 13) % 40 - 40; x < kWaveW; x += 40) {
      foam.FillRect(x, 14 + row * 10, 12 - row * 2, 1, Paint(row < 2 ? kSpray : Rgb{50, 120, 200}));
    }
  }
  Overlay(image, foam.ToImage(), 0, 0);
  return image;
}

// A fish facing left tilted by `angle` (positive: nose up), in a size x size frame.
RgbaImage Fish(int size, double angle, Rgb body, Rgb belly, Rgb fin, bool dead) {
  Canvas canvas(size, size);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // All body measures are shares of the frame's size, so one routine serves fish of different
  // sizes; the ink ring and the eye stay fixed in pixels.
  const double c = size / 2.0;
  const double len = size * 0.36;
  const double thick = size * 0.2;
  // u along the fish (the nose at negative u), v across it (the belly at positive v).
  auto rot = [&](double u, double v) {
    const double x = u * std::cos(angle) - v * std::sin(angle);
    const double y = u * std::sin(angle) + v * std::cos(angle);
    return Point{c + x, c + y};
  };
  // The tail and back fin start inside the body and are painted first, so the body hides their
  // roots.
  std::vector<Point> tail{rot(len * 0.8, 0), rot(len * 1.35, -thick * 1.1), rot(len * 1.2, 0), rot(len * 1.35, thick * 1.1)};
  canvas.FillPolygon(tail, Paint(fin));
  std::vector<Point> dorsal{rot(-len * 0.2, -thick * 0.8), rot(len * 0.35, -thick * 1.45), rot(len * 0.45, -thick * 0.6)};
  canvas.FillPolygon(dorsal, Paint(fin));
  std::vector<Point> outline, inner, lower;
  for (int i = 0; i < 32; ++i) {
    const double a = i * 2 * kPi / 32;
    // Three nested shapes: the outline is a pixel larger than the body on both axes and leaves an
    // ink ring, and the belly takes only the points with positive v, so a straight chord closes it
    // along the fish's middle.
    outline.push_back(rot(len * std::cos(a), (thick + 1) * std::sin(a)));
    inner.push_back(rot((len - 1) * std::cos(a), thick * std::sin(a)));
    if (std::sin(a) > 0) lower.push_back(rot((len - 2) * std::cos(a), (thick - 1) * std::sin(a)));
  }
  canvas.FillPolygon(outline, Paint(kInk));
  canvas.FillPolygon(inner, Paint(body));
  canvas.FillPolygon(lower, Paint(belly));
  const Point eye = rot(-len * 0.55, -thick * 0.25);
  canvas.FillEllipse(eye.x, eye.y, 2, 2, Paint(kCream));
  if (dead) {
    canvas.DrawLine({eye.x - 1.5, eye.y - 1.5}, {eye.x + 1.5, eye.y + 1.5}, {Paint(kInk), 1});
    canvas.DrawLine({eye.x + 1.5, eye.y - 1.5}, {eye.x - 1.5, eye.y + 1.5}, {Paint(kInk), 1});
  } else {
    canvas.FillEllipse(eye.x - 0.4, eye.y, 1, 1, Paint(kInk));
  }
  return canvas.ToImage();
}

// The puffer: a round spiky ball with a little tail, tilted like the others.
RgbaImage Puffer(double angle, bool dead) {
  const int size = kPufferPictures.leap.w;
  Canvas canvas(size, size);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = size / 2.0;
  // The spikes' feet lie at radius 10, under the ball of 11.5 drawn later, so only the outer 3.5
  // pixels of each show.
  for (int i = 0; i < 12; ++i) {
    const double a = angle + i * 2 * kPi / 12;
    std::vector<Point> spike{{c + 10 * std::cos(a - 0.2), c + 10 * std::sin(a - 0.2)},
                             {c + 15 * std::cos(a), c + 15 * std::sin(a)},
                             {c + 10 * std::cos(a + 0.2), c + 10 * std::sin(a + 0.2)}};
    canvas.FillPolygon(spike, Paint(kCream));
  }
  // Tail and eye lie on opposite sides of the centre along `angle`; belly and spots stay put, so a
  // tilt moves just the tail, the eye and the spikes. At pi the eye comes to the right of the
  // centre and the tail to the left.
  const double tx = c + 12 * std::cos(angle);
  const double ty = c + 12 * std::sin(angle);
  canvas.FillEllipse(tx, ty, 3.5, 3.5, Paint(kOrange));
  canvas.FillEllipse(c, c, 11.5, 11.5, Paint(kInk));
  canvas.FillEllipse(c, c, 10.5, 10.5, Paint(Rgb{110, 190, 255}));
  canvas.FillEllipse(c + 1, c + 4, 8, 5, Paint(Rgb{230, 246, 255}));
  for (const auto& [dx, dy] : {std::pair{-4.0, -5.0}, std::pair{2.0, -7.0}, std::pair{5.0, -2.0}}) {
    canvas.FillEllipse(c + dx, c + dy, 1.2, 1.2, Paint(Rgb{40, 90, 180}));
  }
  const double ex = c - 6 * std::cos(angle);
  const double ey = c - 6 * std::sin(angle) - 2;
  canvas.FillEllipse(ex, ey, 2.5, 2.5, Paint(kCream));
  if (dead) {
    canvas.DrawLine({ex - 1.5, ey - 1.5}, {ex + 1.5, ey + 1.5}, {Paint(kInk), 1});
    canvas.DrawLine({ex + 1.5, ey - 1.5}, {ex - 1.5, ey + 1.5}, {Paint(kInk), 1});
  } else {
    canvas.FillEllipse(ex - 0.5, ey, 1.2, 1.2, Paint(kInk));
  }
  return canvas.ToImage();
}

// A burst: a bright star for a good shot (with its points), a grey-violet puff for a
// wrong one. Symmetric left to right, since some stages draw it mirrored.
RgbaImage Burst(bool scores, int frame) {
  Canvas canvas(kBurstSize, kBurstSize);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = kBurstSize / 2.0;
  const double grow = frame == 0 ? 0.75 : 1.0;
  auto star = [&](double outer, double inner, int points, Rgb colour) {
    std::vector<Point> shape;
    // Corners alternate between the outer and inner radius, starting straight up, which keeps the
    // star even from left to right. In frame 0 an outer radius of 21 shrinks to 15.75.
    for (int i = 0; i < 2 * points; ++i) {
      const double r = (i % 2 == 0 ? outer : inner) * grow;
      const double a = -kPi / 2 + i * kPi / points;
      shape.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    canvas.FillPolygon(shape, Paint(colour));
  };
  if (scores) {
    star(21, 10, 8, kRed);
    star(17, 8, 8, kOrange);
    star(12, 6, 8, kGold);
  } else {
    star(19, 12, 10, Rgb{120, 96, 150});
    star(14, 9, 10, Rgb{170, 150, 196});
    canvas.FillEllipse(c, c, 6 * grow, 6 * grow, Paint(Rgb{220, 210, 236}));
  }
  RgbaImage image = canvas.ToImage();
  if (scores) {
    const std::vector<std::string_view> five{"#####", "#....", "####.", "....#", "#...#", ".###."};
    const std::vector<std::string_view> zero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
    toolkit::HardenAlpha(image);
    // The digits ignore `grow` and stand at the same place in both frames. Each is five columns
    // wide, and starting them six apart leaves one column between them for the outlines.
    DrawOutlinedGlyph(image, five, 16, 18, kCream, kDeepRed);
    DrawOutlinedGlyph(image, zero, 22, 18, kCream, kDeepRed);
  }
  return image;
}

// Water thrown up: a ring of drops that rises, opens and falls back.
RgbaImage Splash(int frame) {
  Canvas canvas(kSplash.w, kSplash.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // One entry per frame in both tables, so `kSplashFrames` may not exceed 3 unless they grow too.
  // The height rises and falls while the spread only widens.
  const double height[] = {10, 18, 12};
  const double spread[] = {10, 16, 21};
  const double h = height[frame];
  canvas.FillEllipse(25, 24, spread[frame] + 3, 3, Paint(kFoam));
  for (int i = -3; i <= 3; ++i) {
    const double x = 25 + i * spread[frame] / 3.0;
    // Outer columns are shorter: in frame 1 the middle one tops out at y 6 and the outermost at
    // 16.8. The loose drop above each column pulls away by one more pixel per frame.
    const double top = 24 - h * (1.0 - std::abs(i) / 5.0);
    canvas.FillEllipse(x, (top + 24) / 2, 2.2, (24 - top) / 2, Paint(i % 2 == 0 ? kFoam : kSpray));
    canvas.FillEllipse(x, top - 2 - frame, 1.5, 1.5, Paint(kFoam));
  }
  return canvas.ToImage();
}

// With `puffer` set the three colours are ignored, and the pictures must be the puffer's own,
// since Puffer takes its size from `kPufferPictures`.
void AddFishStrip(RgbaImage& sheet, const FishPictures& pictures, Rgb body, Rgb belly, Rgb fin, bool puffer) {
  // Indexed by leap frame, so it needs at least `kLeapFrames` entries.
  const double tilts[] = {0.7, 0.35, 0.0, -0.35, -0.7};  // nose-up to nose-down
  for (int k = 0; k < kLeapFrames; ++k) {
    const RgbaImage frame = puffer ? Puffer(tilts[k], false) : Fish(pictures.leap.w, tilts[k], body, belly, fin, false);
    Paste(sheet, frame, pictures.leap.x + k * pictures.leap.w, pictures.leap.y);
  }
  // The struck fish dives at about 69 degrees nose-down.
  const RgbaImage falling = puffer ? Puffer(kPi, true) : Fish(pictures.falling.w, -1.2, body, belly, fin, true);
  Paste(sheet, falling, pictures.falling.x, pictures.falling.y);
}

}  // namespace

RgbaImage WorldTwoSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  // Wave frames are stacked downwards, while bursts, splashes and leaps run to the right.
  for (int frame = 0; frame < kWaveFrames; ++frame) Paste(sheet, WaveStrip(frame), 0, kWaveY + kWaveH * frame);
  for (int frame = 0; frame < 2; ++frame) {
    Paste(sheet, Burst(true, frame), kBurstScoreX + kBurstSize * frame, kBurstY);
    Paste(sheet, Burst(false, frame), kBurstNoScoreX + kBurstSize * frame, kBurstY);
  }
  for (int frame = 0; frame < kSplashFrames; ++frame) Paste(sheet, Splash(frame), kSplash.x + kSplash.w * frame, kSplash.y);
  AddFishStrip(sheet, kBlueFishPictures, Rgb{60, 150, 255}, Rgb{200, 236, 255}, Rgb{255, 200, 60}, false);
  AddFishStrip(sheet, kPufferPictures, {}, {}, {}, true);
  AddFishStrip(sheet, kGreenFishPictures, Rgb{70, 200, 80}, Rgb{220, 250, 150}, Rgb{40, 140, 60}, false);
  AddFliersOfWorldTwo(sheet);
  AddBoatsOfWorldTwo(sheet);
  // Comes last because fish, splashes, fliers and boats are pasted with their smooth edges still
  // soft.
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
