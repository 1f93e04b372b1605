// The three craft of the carousel, seen from behind and above with the nose up, each in
// a 90 x 180 cell of a 272 x 180 sheet on the key colour.
#include <cmath>

#include "art_kit.h"
#include "toolkit/draw/effects.h"

namespace korvane_assets {

using namespace toolkit;

namespace {

struct CraftStyle {
  Rgb hull;
  Rgb trim;
};
constexpr CraftStyle kStyles[3] = {
    {Rgb{84, 122, 212}, Rgb{220, 230, 250}},
    {Rgb{120, 132, 78}, Rgb{255, 190, 90}},
    {Rgb{120, 80, 184}, Rgb{200, 170, 255}},
};

}  // namespace

void DrawCraft(Canvas& canvas, int type, double x, double y, double w, double h) {
  // Shapes in a unit box: (u, v) with u across 0..1 and v down 0..1.
  auto P = [&](double u, double v) { return Point{x + u * w, y + v * h}; };
  auto Shape = [&](std::initializer_list<double> uv, const Paint& paint) {
    std::vector<Point> points;
    for (auto it = uv.begin(); it + 1 < uv.end(); it += 2) points.push_back(P(it[0], it[1]));
    canvas.FillPolygon(points, paint);
  };
  const CraftStyle& style = kStyles[type];
  const Rgb dark = Shade(style.hull, -0.45);
  const Rgb light = Shade(style.hull, 0.3);
  const Paint hullPaint = Paint::Linear(x, 0, x + w, 0, {{0, Opaque(dark)}, {0.45, Opaque(light)}, {1, Opaque(dark)}});
  canvas.SetEdges(Edges::kCrisp);
  switch (type) {
    case 0:  // a delta with twin fins
      Shape({0.5, 0.30, 0.98, 0.80, 0.92, 0.86, 0.5, 0.78, 0.08, 0.86, 0.02, 0.80}, Opaque(dark));
      Shape({0.5, 0.34, 0.92, 0.78, 0.5, 0.72, 0.08, 0.78}, hullPaint);
      Shape({0.30, 0.62, 0.34, 0.50, 0.38, 0.76, 0.30, 0.80}, Opaque(style.trim));
      Shape({0.70, 0.62, 0.66, 0.50, 0.62, 0.76, 0.70, 0.80}, Opaque(style.trim));
      break;
    case 1:  // the gunship: stub wings carrying two heavy engine pods
      Shape({0.40, 0.50, 0.04, 0.62, 0.04, 0.72, 0.40, 0.70}, hullPaint);
      Shape({0.60, 0.50, 0.96, 0.62, 0.96, 0.72, 0.60, 0.70}, hullPaint);
      for (double u : {0.14, 0.86}) {
        canvas.FillRoundedRect(x + (u - 0.09) * w, y + 0.40 * h, 0.18 * w, 0.50 * h, 0.08 * w, hullPaint);
        canvas.FillEllipse(x + u * w, y + 0.90 * h, 0.07 * w, 0.025 * h, Opaque(style.trim));
      }
      break;
    default:  // forward-swept blades
      Shape({0.44, 0.62, 0.04, 0.40, 0.00, 0.46, 0.40, 0.80}, hullPaint);
      Shape({0.56, 0.62, 0.96, 0.40, 1.00, 0.46, 0.60, 0.80}, hullPaint);
      Shape({0.06, 0.42, 0.10, 0.30, 0.14, 0.44}, Opaque(style.trim));
      Shape({0.94, 0.42, 0.90, 0.30, 0.86, 0.44}, Opaque(style.trim));
      break;
  }
  // The fuselage, nose up, the canopy and the engine.
  Shape({0.5, 0.02, 0.60, 0.20, 0.62, 0.86, 0.5, 0.92, 0.38, 0.86, 0.40, 0.20}, hullPaint);
  Shape({0.5, 0.02, 0.53, 0.12, 0.5, 0.88, 0.47, 0.12}, Opaque(light));
  canvas.FillEllipse(x + 0.5 * w, y + 0.30 * h, 0.055 * w, 0.08 * h,
                     Paint::Vertical(y + 0.22 * h, y + 0.38 * h, Opaque(Rgb{200, 240, 255}), Opaque(Rgb{20, 60, 120})));
  canvas.FillEllipse(x + 0.5 * w, y + 0.90 * h, 0.11 * w, 0.035 * h, Opaque(Rgb{40, 40, 56}));
  canvas.FillEllipse(x + 0.5 * w, y + 0.90 * h, 0.07 * w, 0.022 * h, Opaque(Rgb{150, 230, 255}));
  canvas.FillEllipse(x + 0.5 * w, y + 0.90 * h, 0.035 * w, 0.011 * h, Opaque(Rgb{255, 255, 255}));
}

RgbaImage DrawCraftSheet() {
  Canvas canvas(272, 180);
  for (int k = 0; k < 3; ++k) DrawCraft(canvas, k, 90 * k + 2, 2, 86, 176);
  RgbaImage image = canvas.ToImage();
  HardenAlpha(image);
  AddOutline(image, Opaque(Rgb{10, 12, 24}));
  return image;
}

}  // namespace korvane_assets
