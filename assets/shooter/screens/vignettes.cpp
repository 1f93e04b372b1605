// The 160 x 160 pictures of the story, the briefings and the ending. The briefing and
// ending pictures are framed by a thin border so that they sit on the black screens as
// panels. The story's are not: the staff roll repeats the top-left corner of two of them
// as tiles over the whole screen, where a border would rule a grid through the credits,
// so the story's open windows on space are edged by their own dark sky.
#include <cairo.h>

#include <cmath>

#include "art_kit.h"

namespace korvane_assets {

using namespace toolkit;

namespace {

constexpr int kSize = 160;

Canvas Space(std::uint32_t seed, Rgb top, Rgb bottom) {
  Canvas canvas(kSize, kSize, Opaque(Rgb{0, 0, 0}));
  canvas.SetEdges(Edges::kSmooth);
  canvas.FillRect(0, 0, kSize, kSize, Paint::Vertical(0, kSize, Opaque(top), Opaque(bottom)));
  DrawStars(canvas, seed, 70, 0, 0, kSize, kSize);
  return canvas;
}

void Frame(Canvas& canvas, Rgb color) {
  canvas.SetEdges(Edges::kCrisp);
  canvas.StrokeRect(0.5, 0.5, kSize - 1, kSize - 1, {Opaque(color), 1});
  canvas.StrokeRect(2.5, 2.5, kSize - 5, kSize - 5, {Rgba{color.r, color.g, color.b, 110}, 1});
}

// A small fighter seen from the side, nose to the right (the rebels' are darker and
// hooked).
void SideFighter(Canvas& canvas, double x, double y, double s, Rgb body, bool rebel) {
  canvas.SetEdges(Edges::kSmooth);
  if (rebel) {
    FillShape(canvas, {x, y, x + 14 * s, y - 3 * s, x + 20 * s, y, x + 14 * s, y + 3 * s}, Opaque(body));
    FillShape(canvas, {x + 4 * s, y, x + 8 * s, y - 8 * s, x + 12 * s, y - 1 * s}, Opaque(Shade(body, -0.3)));
    FillShape(canvas, {x + 4 * s, y, x + 8 * s, y + 8 * s, x + 12 * s, y + 1 * s}, Opaque(Shade(body, -0.3)));
    canvas.FillEllipse(x + 14 * s, y, 1.5 * s, 1.2 * s, Opaque(Rgb{255, 210, 80}));
  } else {
    FillShape(canvas, {x, y - 2 * s, x + 16 * s, y - 2 * s, x + 24 * s, y, x + 16 * s, y + 2 * s, x, y + 2 * s},
              Opaque(body));
    FillShape(canvas, {x + 3 * s, y, x + 9 * s, y - 7 * s, x + 13 * s, y - 7 * s, x + 12 * s, y}, Opaque(Shade(body, -0.25)));
    canvas.FillEllipse(x + 17 * s, y - 1.5 * s, 3 * s, 1.2 * s, Opaque(Rgb{140, 220, 255}));
    DrawGlow(canvas, x - 1 * s, y, 4 * s, Rgb{120, 200, 255});
  }
}

// Domes of a colony on the curve of a planet.
void Domes(Canvas& canvas, double baseY, std::uint32_t seed) {
  Random random(seed);
  for (int i = 0; i < 6; ++i) {
    const double cx = 14 + i * 26 + random.Range(-4, 4);
    const double r = random.Range(6, 12);
    const double y = baseY + std::pow((cx - 80) / 80, 2) * 12;
    canvas.FillEllipse(cx, y, r, r * 0.8, Paint::Radial(cx - r / 3, y - r / 2, cx, y, r, {{0, Rgba{220, 250, 255, 230}}, {1, Rgba{80, 160, 200, 170}}}));
    canvas.FillRect(cx - r, y, 2 * r, 2, Opaque(Rgb{60, 70, 80}));
    canvas.FillRect(cx - 1, y - r * 0.4, 2, 2, Opaque(Rgb{255, 240, 160}));
  }
}

}  // namespace

RgbaImage DrawStoryPicture(int index) {
  if (index == 0) {
    // The colonies: a terraformed Mars, green and blue, Jupiter far off.
    Canvas canvas = Space(41, Rgb{4, 6, 24}, Rgb{10, 14, 40});
    DrawBandedPlanet(canvas, 128, 34, 20, {Rgb{214, 180, 140}, Rgb{170, 120, 84}, Rgb{226, 200, 164}}, 3);
    DrawPlanet(canvas, 80, 190, 110, Rgb{190, 110, 70}, Rgb{40, 14, 10}, Rgb{130, 190, 255});
    canvas.FillEllipse(60, 110, 30, 9, Rgba{60, 140, 80, 200});
    canvas.FillEllipse(104, 124, 22, 7, Rgba{50, 110, 190, 200});
    canvas.FillEllipse(40, 132, 16, 5, Rgba{50, 110, 190, 190});
    Domes(canvas, 146, 7);
    return canvas.ToImage();
  }
  if (index == 1) {
    // The war: Earth under attack, rebel fighters, burning stations.
    Canvas canvas = Space(43, Rgb{8, 2, 10}, Rgb{30, 8, 10});
    DrawPlanet(canvas, 60, 120, 70, Rgb{50, 110, 200}, Rgb{6, 12, 40}, Rgb{120, 180, 255});
    canvas.FillEllipse(40, 100, 20, 10, Rgba{70, 140, 70, 200});
    canvas.FillEllipse(76, 130, 14, 18, Rgba{70, 140, 70, 200});
    DrawBlast(canvas, 110, 60, 16, 1);
    DrawBlast(canvas, 46, 72, 9, 2);
    DrawBlast(canvas, 86, 150, 11, 3);
    for (int i = 0; i < 5; ++i) SideFighter(canvas, 96 + 12 * (i % 2), 86 + 14 * i, 1.2, Rgb{110, 60, 70}, true);
    canvas.SetEdges(Edges::kCrisp);
    canvas.DrawLine({150, 40}, {112, 64}, {Rgba{255, 200, 90, 200}, 1});
    canvas.DrawLine({156, 100}, {124, 112}, {Rgba{255, 200, 90, 200}, 1});
    return canvas.ToImage();
  }
  // The pilot: the Korvane in its hidden yard on the far side of the Moon.
  Canvas canvas = Space(47, Rgb{2, 4, 14}, Rgb{4, 8, 22});
  DrawPlanet(canvas, 80, 250, 150, Rgb{150, 150, 160}, Rgb{30, 30, 40}, Rgb{90, 90, 120});
  Random random(9);
  for (int i = 0; i < 12; ++i) {
    const double cx = random.Range(10, 150);
    const double cy = random.Range(112, 158);
    const double r = random.Range(2, 7);
    canvas.FillEllipse(cx, cy, r, r * 0.5, Rgba{70, 70, 84, 200});
  }
  // The launch rail and its lights.
  canvas.SetEdges(Edges::kCrisp);
  FillShape(canvas, {70, 150, 90, 150, 84, 60, 76, 60}, Opaque(Rgb{50, 56, 74}));
  for (int y = 66; y < 150; y += 10) canvas.FillRect(79, y, 2, 2, Opaque(Rgb{120, 220, 255}));
  DrawCraft(canvas, 0, 56, 30, 48, 96);
  return canvas.ToImage();
}

RgbaImage DrawMissionPicture(int index) {
  switch (index) {
    case 0: {
      // Earth: the coast seen from the air, rebel fighters over the sea.
      Canvas canvas(kSize, kSize, Opaque(Rgb{0, 0, 0}));
      canvas.SetEdges(Edges::kSmooth);
      canvas.FillRect(0, 0, kSize, 70, Paint::Vertical(0, 70, Opaque(Rgb{60, 110, 190}), Opaque(Rgb{190, 210, 230})));
      canvas.FillRect(0, 70, kSize, 90, Paint::Vertical(70, 160, Opaque(Rgb{40, 100, 160}), Opaque(Rgb{10, 40, 90})));
      FillShape(canvas, {0, 70, 40, 66, 70, 72, 50, 90, 20, 120, 0, 140}, Opaque(Rgb{70, 130, 70}));
      FillShape(canvas, {0, 90, 30, 88, 10, 120, 0, 124}, Opaque(Rgb{50, 100, 56}));
      Random random(5);
      for (int i = 0; i < 20; ++i) {
        const double y = random.Range(76, 158);
        canvas.FillRect(random.Range(40, 160), y, random.Range(4, 12), 1, Rgba{200, 230, 255, 120});
      }
      for (int i = 0; i < 4; ++i) SideFighter(canvas, 70 + 20 * i, 40 + 8 * (i % 2), 1.3, Rgb{80, 60, 70}, true);
      DrawBlast(canvas, 120, 100, 10, 4);
      SideFighter(canvas, 16, 30, 1.6, Rgb{210, 220, 240}, false);
      Frame(canvas, Rgb{120, 190, 255});
      return canvas.ToImage();
    }
    case 1: {
      // Space: asteroid fields with Jupiter ahead.
      Canvas canvas = Space(53, Rgb{2, 2, 12}, Rgb{10, 6, 26});
      DrawBandedPlanet(canvas, 112, 60, 38, {Rgb{214, 180, 140}, Rgb{170, 120, 84}, Rgb{226, 200, 164}, Rgb{150, 100, 70}}, 7);
      Random random(13);
      for (int i = 0; i < 14; ++i) {
        const double cx = random.Range(0, 160);
        const double cy = random.Range(70, 160);
        const double r = random.Range(3, 13);
        canvas.FillEllipse(cx, cy, r, r * random.Range(0.6, 0.9),
                           Paint::Radial(cx - r / 2, cy - r / 2, cx, cy, r, {{0, Opaque(Rgb{160, 140, 120})}, {1, Opaque(Rgb{40, 32, 30})}}));
      }
      SideFighter(canvas, 20, 40, 1.6, Rgb{210, 220, 240}, false);
      Frame(canvas, Rgb{150, 130, 220});
      return canvas.ToImage();
    }
    case 2: {
      // Jupiter: inside the storm clouds, a floating compound ahead.
      Canvas canvas(kSize, kSize, Opaque(Rgb{0, 0, 0}));
      canvas.SetEdges(Edges::kSmooth);
      canvas.FillRect(0, 0, kSize, kSize, Paint::Vertical(0, kSize, Opaque(Rgb{120, 70, 40}), Opaque(Rgb{236, 190, 130})));
      Random random(17);
      for (int i = 0; i < 16; ++i) {
        const double y = random.Range(0, 160);
        canvas.FillEllipse(random.Range(0, 160), y, random.Range(30, 70), random.Range(4, 9),
                           Rgba{std::uint8_t(random.Range(180, 250)), std::uint8_t(random.Range(120, 200)), 110, 120});
      }
      // The compound: a disc on stilts over the clouds, its lights and guns.
      FillShape(canvas, {40, 80, 120, 80, 132, 90, 28, 90}, Opaque(Rgb{60, 50, 60}));
      canvas.FillRect(44, 70, 72, 10, Opaque(Rgb{80, 70, 84}));
      canvas.FillRect(70, 54, 20, 16, Opaque(Rgb{90, 80, 96}));
      for (int x = 48; x < 116; x += 8) canvas.FillRect(x, 74, 3, 2, Opaque(Rgb{255, 220, 120}));
      FillShape(canvas, {56, 90, 60, 90, 66, 130, 60, 130}, Opaque(Rgb{50, 40, 50}));
      FillShape(canvas, {100, 90, 104, 90, 100, 130, 94, 130}, Opaque(Rgb{50, 40, 50}));
      DrawGlow(canvas, 80, 54, 10, Rgb{255, 120, 80}, 0.8);
      SideFighter(canvas, 14, 126, 1.5, Rgb{210, 220, 240}, false);
      Frame(canvas, Rgb{240, 190, 120});
      return canvas.ToImage();
    }
    default: {
      // The fortress: a dark citadel lit from within.
      Canvas canvas(kSize, kSize, Opaque(Rgb{0, 0, 0}));
      canvas.SetEdges(Edges::kSmooth);
      canvas.FillRect(0, 0, kSize, kSize, Paint::Vertical(0, kSize, Opaque(Rgb{40, 8, 20}), Opaque(Rgb{120, 50, 30})));
      DrawGlow(canvas, 80, 120, 90, Rgb{255, 100, 40}, 0.5);
      canvas.SetEdges(Edges::kCrisp);
      const Rgb wall{30, 20, 34};
      FillShape(canvas, {10, 160, 20, 70, 36, 70, 40, 100, 60, 100, 66, 30, 80, 10, 94, 30, 100, 100, 120, 100, 124, 70, 140, 70, 150, 160},
                Opaque(wall));
      for (int i = 0; i < 24; ++i) {
        const double x = 24 + (i * 37) % 112;
        const double y = 40 + (i * 53) % 110;
        canvas.FillRect(x, y, 2, 3, Opaque(Rgb{255, 200, 90}));
      }
      canvas.FillRect(76, 60, 8, 40, Opaque(Rgb{255, 120, 60}));
      DrawGlow(canvas, 80, 80, 18, Rgb{255, 160, 80}, 0.9);
      Frame(canvas, Rgb{230, 100, 80});
      return canvas.ToImage();
    }
  }
}

RgbaImage DrawEndingPicture(int index) {
  if (index == 0) {
    // The war won: the fortress breaking up over Jupiter.
    Canvas canvas = Space(61, Rgb{2, 2, 12}, Rgb{12, 6, 24});
    DrawBandedPlanet(canvas, 80, 190, 110, {Rgb{214, 180, 140}, Rgb{170, 120, 84}, Rgb{226, 200, 164}, Rgb{150, 100, 70}}, 11);
    DrawBlast(canvas, 80, 60, 40, 5);
    DrawBlast(canvas, 50, 44, 14, 6);
    DrawBlast(canvas, 112, 76, 18, 7);
    Random random(19);
    canvas.SetEdges(Edges::kCrisp);
    for (int i = 0; i < 18; ++i) {
      const double angle = random.Range(0, 2 * M_PI);
      const double d = random.Range(30, 64);
      canvas.FillRect(std::floor(80 + d * std::cos(angle)), std::floor(60 + d * std::sin(angle)), 2, 2, Opaque(Rgb{60, 50, 60}));
    }
    SideFighter(canvas, 20, 130, 1.6, Rgb{210, 220, 240}, false);
    Frame(canvas, Rgb{240, 190, 120});
    return canvas.ToImage();
  }
  // The award: the Star of the Federation on its ribbon, Earth behind.
  Canvas canvas = Space(67, Rgb{4, 8, 30}, Rgb{10, 24, 60});
  DrawPlanet(canvas, 80, 200, 96, Rgb{50, 110, 200}, Rgb{6, 12, 40}, Rgb{120, 180, 255});
  canvas.FillEllipse(50, 140, 24, 10, Rgba{70, 140, 70, 200});
  canvas.SetEdges(Edges::kSmooth);
  FillShape(canvas, {64, 10, 96, 10, 92, 62, 80, 54, 68, 62}, Paint::Linear(64, 0, 96, 0, {{0, Opaque(Rgb{30, 60, 170})}, {0.5, Opaque(Rgb{240, 240, 255})}, {1, Opaque(Rgb{30, 60, 170})}}));
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? 34 : 14;
    star.push_back({80 + r * std::cos(angle), 92 + r * std::sin(angle)});
  }
  DrawGlow(canvas, 80, 92, 44, Rgb{255, 220, 120}, 0.6);
  canvas.FillPolygon(star, Paint::Radial(72, 82, 80, 92, 36, {{0, Opaque(Rgb{255, 250, 200})}, {0.6, Opaque(Rgb{240, 190, 60})}, {1, Opaque(Rgb{160, 100, 20})}}));
  canvas.FillEllipse(80, 92, 8, 8, Opaque(Rgb{40, 90, 200}));
  canvas.FillEllipse(80, 92, 5, 5, Opaque(Rgb{120, 180, 255}));
  Frame(canvas, Rgb{240, 210, 120});
  return canvas.ToImage();
}

}  // namespace korvane_assets
