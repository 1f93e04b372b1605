// World 9's sheet (picture 143): a starry night sky over a dark fairground skyline, the
// asteroid at its eighteen sizes with its burst, the comet with its two flickering tails,
// the UFO (plain, marked and flashing) and the six-frame explosion strip.
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_nine_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_nine_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(kNavy));
  canvas.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(Rgb{20, 16, 60}), Opaque(Rgb{70, 40, 120})));
  // Stars, placed by a fixed little generator so the sky never changes.
  unsigned seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int i = 0; i < 90; ++i) {
    const int x = static_cast<int>(next() % 240);
    const int y = 20 + static_cast<int>(next() % 230);
    const bool big = next() % 6 == 0;
    const Rgb c = next() % 3 == 0 ? Rgb{255, 230, 160} : Rgb{220, 230, 255};
    canvas.FillRect(x, y, 1, 1, Paint(c));
    if (big) {
      canvas.FillRect(x - 1, y, 3, 1, Paint(c));
      canvas.FillRect(x, y - 1, 1, 3, Paint(c));
    }
  }
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(196, 52, 14, 14, Paint(Rgb{255, 244, 200}));
  canvas.FillEllipse(202, 48, 12, 12, Paint(Rgb{28, 21, 70}));
  // The fairground's skyline at the foot: a big wheel and tents with little lights.
  canvas.FillEllipse(60, 262, 34, 34, Paint(Rgb{50, 30, 90}));
  canvas.FillEllipse(60, 262, 30, 30, Paint(Rgb{62, 38, 108}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    canvas.FillRect(60 + 32 * std::cos(a), 262 + 32 * std::sin(a), 2, 2, Paint(i % 2 == 0 ? kGold : Rgb{255, 120, 160}));
  }
  canvas.FillPolygon(std::vector<Point>{{120, 295}, {150, 250}, {180, 295}}, Paint(Rgb{90, 30, 70}));
  canvas.FillPolygon(std::vector<Point>{{165, 295}, {200, 240}, {235, 295}}, Paint(Rgb{60, 30, 90}));
  for (int x = 126; x < 176; x += 8) canvas.FillRect(x, 286, 2, 2, Paint(kGold));
  canvas.FillRect(0, 280, 240, 15, Paint(Rgb{40, 24, 70}));
  return canvas.ToImage();
}

// The comet: a bright head on the left and a tail streaming right.
RgbaImage Comet(int frame) {
  Canvas canvas(kComet.w, kComet.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double wave = frame == 0 ? 1.0 : -1.0;
  canvas.FillPolygon(std::vector<Point>{{6, 3}, {52, 3 + wave}, {50, 10.5}, {52, 18 - wave}, {6, 18}},
                     Paint(Rgb{90, 120, 230}));
  canvas.FillPolygon(std::vector<Point>{{6, 5}, {44, 6 - wave}, {40, 10.5}, {44, 15 + wave}, {6, 16}},
                     Paint(Rgb{130, 200, 255}));
  canvas.FillPolygon(std::vector<Point>{{6, 7.5}, {30, 9}, {30, 12}, {6, 13.5}}, Paint(Rgb{220, 245, 255}));
  canvas.FillEllipse(7, 10.5, 5, 5, Paint(Rgb{255, 240, 170}));
  canvas.FillEllipse(6.5, 10, 3, 3, Paint(kCream));
  return canvas.ToImage();
}

RgbaImage Explosion(int frame) {
  Canvas canvas(kExplosionW, kExplosionH);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = 16;
  const double cy = 15;
  const double grow = 3 + 2.2 * frame;
  if (frame < 4) {
    std::vector<Point> star;
    for (int i = 0; i < 20; ++i) {
      const double r = i % 2 == 0 ? grow + 4 : grow * 0.55;
      const double a = i * std::numbers::pi / 10 + 0.15 * frame;
      star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    canvas.FillPolygon(star, Paint(frame < 2 ? kGold : kOrange));
    canvas.FillEllipse(cx, cy, grow * 0.5, grow * 0.5, Paint(frame < 3 ? kCream : kRed));
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.3;
    const double size = frame < 4 ? 2 : 3 - 0.5 * (frame - 4);
    canvas.FillEllipse(cx + (grow + 2) * std::cos(a), cy + (grow + 1) * std::sin(a), size, size,
                       Paint(frame < 4 ? Rgb{255, 200, 120} : Rgb{170, 150, 200}));
  }
  return canvas.ToImage();
}

// The asteroid at one of its sizes: a lumpy grey-brown rock with craters and a lit edge;
// the last two sizes glow red, close enough to hit.
RgbaImage Asteroid(int size) {
  const tumbalo::SheetRect& r = kAsteroidSizes[static_cast<std::size_t>(size)];
  Canvas canvas(r.w, r.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const bool danger = size >= 16;
  const Rgb rock = danger ? Rgb{200, 70, 50} : Rgb{150, 130, 110};
  const Rgb light = danger ? Rgb{255, 150, 90} : Rgb{210, 195, 170};
  const Rgb dark = danger ? Rgb{120, 30, 30} : Rgb{90, 76, 70};
  const double cx = r.w / 2.0;
  const double cy = r.h / 2.0;
  std::vector<Point> outline;
  for (int i = 0; i < 12; ++i) {
    const double a = i * std::numbers::pi / 6;
    const double bump = 1.0 - 0.12 * ((i * 7) % 3) / 2.0;
    outline.push_back({cx + (cx - 0.5) * bump * std::cos(a), cy + (cy - 0.5) * bump * std::sin(a)});
  }
  canvas.FillPolygon(outline, Paint(dark));
  canvas.FillEllipse(cx - r.w * 0.06, cy - r.h * 0.06, cx * 0.82, cy * 0.82, Paint(rock));
  canvas.FillEllipse(cx - r.w * 0.18, cy - r.h * 0.2, cx * 0.35, cy * 0.3, Paint(light));
  canvas.FillEllipse(cx + r.w * 0.15, cy + r.h * 0.12, r.w * 0.12, r.h * 0.1, Paint(dark));
  if (r.w > 15) canvas.FillEllipse(cx - r.w * 0.15, cy + r.h * 0.2, r.w * 0.08, r.h * 0.07, Paint(dark));
  return canvas.ToImage();
}

RgbaImage RockBurst(int frame) {
  Canvas canvas(kRockBurstSize, kRockBurstSize);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = 21.5;
  const double reach = 6 + 3.5 * frame;
  if (frame < 3) {
    std::vector<Point> star;
    for (int i = 0; i < 18; ++i) {
      const double r = i % 2 == 0 ? reach + 5 : reach * 0.5;
      const double a = i * std::numbers::pi / 9 + 0.2 * frame;
      star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    canvas.FillPolygon(star, Paint(frame == 0 ? kCream : frame == 1 ? kGold : kOrange));
  }
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * std::numbers::pi / 9 + 0.5;
    const double size = 3.5 - 0.5 * frame;
    canvas.FillEllipse(c + (reach + 3) * std::cos(a), c + (reach + 3) * std::sin(a), size, size * 0.8,
                       Paint(i % 2 == 0 ? Rgb{150, 130, 110} : Rgb{210, 195, 170}));
  }
  return canvas.ToImage();
}

// The UFO: a silver saucer under a glass dome; marked ones carry a red light on top, and
// the flash frame is the saucer lit white.
RgbaImage Ufo(int look) {
  Canvas canvas(kUfo.w, kUfo.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const bool flash = look == 2;
  canvas.FillEllipse(16, 13, 9, 8, Paint(kInk));
  canvas.FillEllipse(16, 13, 8, 7, Paint(flash ? kCream : Rgb{150, 230, 200}));
  canvas.FillEllipse(13, 10, 3, 2.5, Paint(kCream));
  canvas.FillEllipse(16, 19, 15.5, 5.5, Paint(kInk));
  canvas.FillEllipse(16, 19, 14.5, 4.5, Paint(flash ? kCream : Rgb{190, 196, 214}));
  canvas.FillRect(3, 19, 26, 1, Paint(flash ? kGold : Rgb{120, 126, 150}));
  for (int i = 0; i < 4; ++i) canvas.FillEllipse(7 + 6 * i, 21.5, 1.3, 1.3, Paint(flash ? kOrange : kGold));
  if (look == 1) {
    // The mark to look for: a big red beacon on a short mast, ringed dark so it shows
    // on the night sky, with a bright glint.
    canvas.SetEdges(toolkit::Edges::kCrisp);
    canvas.FillRect(15, 5, 2, 2, Paint(Rgb{200, 200, 210}));
    canvas.FillEllipse(16, 3.5, 4, 3.5, Paint(kDeepRed));
    canvas.FillEllipse(16, 3.5, 3, 2.6, Paint(kRed));
    canvas.FillRect(14, 2, 2, 1, Paint(Rgb{255, 200, 200}));
  }
  return canvas.ToImage();
}

}  // namespace

RgbaImage WorldNineSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  Paste(sheet, Comet(0), kComet.x, kComet.y);
  Paste(sheet, Comet(1), kCometFrame2X, kComet.y);
  for (int frame = 0; frame < 6; ++frame) Paste(sheet, Explosion(frame), kExplosionW * frame, kExplosionY);
  for (int size = 0; size < 18; ++size) {
    const tumbalo::SheetRect& r = kAsteroidSizes[static_cast<std::size_t>(size)];
    Paste(sheet, Asteroid(size), r.x, r.y);
  }
  for (int frame = 0; frame < 5; ++frame) Paste(sheet, RockBurst(frame), kRockBurstSize * frame, kRockBurstY);
  Paste(sheet, Ufo(0), kUfo.x, kUfo.y);
  Paste(sheet, Ufo(1), kMarkedUfoX, kUfo.y);
  Paste(sheet, Ufo(2), kUfoFlashX, kUfo.y);
  const std::vector<std::string_view> five{"#####", "#....", "####.", "....#", "#...#", ".###."};
  const std::vector<std::string_view> zero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
  DrawOutlinedGlyph(sheet, five, kUfoPoints50.x + 1, kUfoPoints50.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, zero, kUfoPoints50.x + 7, kUfoPoints50.y, kGold, kDeepRed);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
