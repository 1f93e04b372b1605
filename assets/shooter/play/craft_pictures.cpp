// The player's three craft seen from behind in their nine banking poses, and their shots.
//
// A sheet holds the poses in one row: frame = column + 3 x row, the column by where the
// craft is across the screen (banking left, level, banking right) and the row by where it
// is up and down (nose up while climbing at the top, level, nose down diving at the
// bottom). The engines sit where the game lays the thruster glows over them.
#include <cmath>

#include "model3d.h"
#include "play_families.h"

namespace korvane_play {
namespace {

constexpr Rgba kCraftOutline{16, 18, 30, 255};

// The game lays the thruster glows high in the craft's box, so each model is placed with
// its nozzles there (the model's origin is at its engines) and its nose pointing away
// toward the top of the frame; the wings spread level from the engines.
Model FighterModel() {
  // Craft 0: a white and blue interceptor with one big engine.
  const Rgb hull{214, 220, 232}, blue{46, 92, 206}, dark{58, 62, 78};
  Model m;
  m.Loft({{-1.05, Section(8, 0.30, 0.24, 0, 0.02, 22.5)},
          {-0.2, Section(8, 0.36, 0.30, 0, 0.04, 22.5)},
          {1.2, Section(8, 0.22, 0.20, 0, 0.02, 22.5)},
          {2.3, Section(8, 0.04, 0.04, 0, 0.0, 22.5)}},
         hull, hull);
  m.Loft({{-0.3, Section(6, 0.03, 0.02, 0, 0.30)}, {0.2, Section(6, 0.17, 0.14, 0, 0.32)},
          {1.0, Section(6, 0.12, 0.08, 0, 0.22)}},
         Rgb{70, 190, 236}, Rgb{70, 190, 236});
  // The engine: a dark bell with a lit core.
  m.Loft({{-1.22, Section(10, 0.24, 0.21, 0, 0.03)}, {-0.98, Section(10, 0.28, 0.24, 0, 0.03)}}, dark,
         Rgb{170, 220, 255}, 1.0);
  m.Plate({{0.32, -0.05, 0.7}, {1.55, -0.62, -0.55}, {1.55, -0.62, -0.88}, {0.32, -0.05, -0.95}}, 0.08, blue);
  m.Plate({{0.6, -0.15, 0.2}, {1.3, -0.5, -0.5}, {1.3, -0.5, -0.62}, {0.6, -0.15, -0.25}}, 0.085, hull);
  m.Box({1.55, -0.62, -0.7}, {0.09, 0.14, 0.44}, Rgb{236, 240, 248});
  m.Box({1.56, -0.62, -0.92}, {0.07, 0.09, 0.08}, Rgb{255, 210, 90}, 1.0);
  m.Fin({{0.24, 0.22, -0.1}, {0.3, 0.86, -0.86}, {0.3, 0.86, -1.08}, {0.24, 0.22, -1.0}}, 0.05, blue);
  m.Fin({{0.2, -0.2, 0.0}, {0.28, -0.5, -0.7}, {0.28, -0.5, -0.9}, {0.2, -0.2, -0.8}}, 0.05, dark);
  m.Box({0.4, -0.16, 0.55}, {0.18, 0.16, 0.9}, dark);
  m.MirrorX();
  return m;
}

Model GunshipModel() {
  // Craft 1: a heavy olive gunship with two engine pods on forward-swept wings.
  const Rgb hull{150, 162, 112}, trim{232, 150, 48}, dark{54, 58, 52};
  Model m;
  m.Loft({{-0.9, Section(6, 0.26, 0.22, 0, -0.1)},
          {0.2, Section(6, 0.30, 0.28, 0, -0.08)},
          {1.5, Section(6, 0.16, 0.16, 0, -0.12)},
          {2.1, Section(6, 0.05, 0.05, 0, -0.14)}},
         hull, hull);
  m.Loft({{0.0, Section(6, 0.04, 0.03, 0, 0.16)}, {0.5, Section(6, 0.15, 0.12, 0, 0.16)},
          {1.2, Section(6, 0.08, 0.06, 0, 0.04)}},
         Rgb{96, 220, 200}, Rgb{96, 220, 200});
  m.Plate({{0.25, -0.2, -0.5}, {1.4, -0.72, 0.45}, {1.4, -0.72, 0.15}, {0.25, -0.2, -0.85}}, 0.09, hull);
  m.Plate({{0.7, -0.42, -0.2}, {1.35, -0.7, 0.38}, {1.35, -0.7, 0.3}, {0.7, -0.42, -0.3}}, 0.1, trim);
  // Engine pod: a long nacelle with a lit nozzle.
  m.Loft({{-0.95, Section(8, 0.17, 0.17, 0.62, 0.0)}, {-0.8, Section(8, 0.21, 0.21, 0.62, 0.0)},
          {0.5, Section(8, 0.19, 0.19, 0.62, 0.0)}, {0.85, Section(8, 0.08, 0.08, 0.62, 0.0)}},
         Rgb{120, 128, 100}, Rgb{255, 200, 120}, 1.0);
  m.Box({0.62, 0.0, 0.5}, {0.44, 0.06, 0.12}, trim);
  m.Fin({{0.0, 0.1, -0.2}, {0.0, 0.62, -0.75}, {0.0, 0.62, -0.95}, {0.0, 0.1, -0.85}}, 0.06, trim);
  m.Fin({{0.62, -0.15, -0.5}, {0.62, -0.45, -0.8}, {0.62, -0.45, -0.95}, {0.62, -0.15, -0.9}}, 0.06, dark);
  m.Box({1.4, -0.72, 0.35}, {0.07, 0.07, 0.5}, Rgb{200, 200, 190});
  m.MirrorX();
  return m;
}

Model LancerModel() {
  // Craft 2: a slim violet lancer with long wings and beam emitters at their tips.
  const Rgb hull{196, 186, 220}, violet{120, 64, 176}, dark{48, 40, 64};
  Model m;
  m.Loft({{-0.95, Section(8, 0.22, 0.18, 0, -0.05, 22.5)},
          {0.0, Section(8, 0.24, 0.22, 0, -0.04, 22.5)},
          {1.4, Section(8, 0.12, 0.12, 0, -0.08, 22.5)},
          {2.5, Section(8, 0.02, 0.02, 0, -0.1, 22.5)}},
         hull, hull);
  m.Loft({{-0.2, Section(6, 0.03, 0.02, 0, 0.14)}, {0.3, Section(6, 0.12, 0.1, 0, 0.15)},
          {1.1, Section(6, 0.06, 0.05, 0, 0.04)}},
         Rgb{250, 170, 230}, Rgb{250, 170, 230});
  m.Loft({{-1.1, Section(8, 0.13, 0.13, 0.36, 0.0)}, {-0.9, Section(8, 0.16, 0.16, 0.36, 0.0)},
          {0.3, Section(8, 0.12, 0.12, 0.36, -0.05)}},
         dark, Rgb{200, 180, 255}, 1.0);
  m.Plate({{0.2, -0.1, 0.3}, {1.7, -0.72, -0.45}, {1.7, -0.72, -0.62}, {0.2, -0.1, -0.7}}, 0.07, violet);
  m.Plate({{0.5, -0.22, -0.05}, {1.45, -0.62, -0.48}, {1.45, -0.62, -0.54}, {0.5, -0.22, -0.2}}, 0.075, hull);
  m.Loft({{-0.75, Section(6, 0.06, 0.06, 1.7, -0.72)}, {0.45, Section(6, 0.06, 0.06, 1.7, -0.72)}}, hull,
         Rgb{120, 250, 255}, 1.0);
  m.Fin({{0.36, 0.1, -0.1}, {0.4, 0.62, -0.8}, {0.4, 0.62, -0.98}, {0.36, 0.1, -0.9}}, 0.05, violet);
  m.Fin({{0.1, -0.2, 0.2}, {0.14, -0.5, -0.6}, {0.14, -0.5, -0.8}, {0.1, -0.2, -0.6}}, 0.05, dark);
  m.MirrorX();
  return m;
}

// Frame = column + 3 x row: column by bank (left, level, right), row by climb.
Pose CraftPose(int frame) {
  const int column = frame % 3, row = frame / 3;
  return Pose{.yaw = (column - 1) * 7.0, .pitch = (1 - row) * 11.0, .roll = (column - 1) * 28.0};
}

void WriteCraft(const Output& out, const std::string& name, const Model& model, int w, int h, double scale,
                double offsetY) {
  const Camera camera{
      .distance = 9, .elevation = 15, .scale = scale, .squash = 92.0 / 110.0, .offsetY = offsetY, .edge = 0.6};
  WriteKeyed(out, name, Strip(w, h, 9, [&](int f) {
               return DrawFrame(
                   w, h, [&](cairo_t* cr) { RenderModel(cr, model, CraftPose(f), camera); }, &kCraftOutline);
             }));
}

void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb outer, Rgb inner) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0, 0.55);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_translate(cr, -cx, -cy);
  cairo_arc(cr, cx, cy, 1, 0, 2 * 3.14159265358979);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

// Craft 0's bolt: a small white-hot core in a thin blue sheath with four slim vanes
// turning through the six phases of the volley. A volley fills the view ahead of the
// craft, so each bolt stays slight and open and what it flies at shows between them.
void Bolt(cairo_t* cr, int phase) {
  const double turn = phase * 3.14159265358979 / 12;
  for (int k = 0; k < 4; ++k) {
    const double a = turn + k * 3.14159265358979 / 2;
    cairo_move_to(cr, 0.16 * std::cos(a + 0.7), 0.16 * std::sin(a + 0.7));
    cairo_line_to(cr, 0.62 * std::cos(a), 0.62 * std::sin(a));
    cairo_line_to(cr, 0.16 * std::cos(a - 0.7), 0.16 * std::sin(a - 0.7));
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.45, 0.78, 1.0);
  cairo_fill(cr);
  const double r = 0.3 + 0.03 * (phase % 2);
  Glow(cr, 0, 0, r, r, Rgb{40, 110, 255}, Rgb{170, 230, 255});
}

// Craft 1's shot: a green-gold plasma pulse, a compact hot ball with a spark turning on
// a ring round it.
void Pulse(cairo_t* cr, int phase) {
  const double r = phase == 0 ? 0.4 : 0.34;
  Glow(cr, 0, 0, r, r, Rgb{60, 200, 40}, Rgb{230, 255, 120});
  cairo_set_line_width(cr, 0.16);
  cairo_arc(cr, 0, 0, 0.58, phase * 1.6, phase * 1.6 + 1.4);
  cairo_set_source_rgb(cr, 1, 1, 0.55);
  cairo_stroke(cr);
}

// A missile seen from behind: four fins round a body and its burning motor.
void MissileHead(cairo_t* cr, Rgb body, Rgb flame, double spin) {
  for (int k = 0; k < 4; ++k) {
    const double a = spin + k * 3.14159265358979 / 2;
    cairo_move_to(cr, 0.2 * std::cos(a - 0.35), 0.2 * std::sin(a - 0.35));
    cairo_line_to(cr, 0.92 * std::cos(a), 0.92 * std::sin(a));
    cairo_line_to(cr, 0.2 * std::cos(a + 0.35), 0.2 * std::sin(a + 0.35));
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, body.r / 255.0, body.g / 255.0, body.b / 255.0);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, 0.45, 0, 6.2832);
  cairo_set_source_rgb(cr, body.r / 400.0, body.g / 400.0, body.b / 400.0);
  cairo_fill(cr);
  Glow(cr, 0, 0, 0.36, 0.36, flame, Rgb{255, 240, 180});
}

}  // namespace

void MakeCraftPictures(const Output& out) {
  WriteCraft(out, "craft_interceptor", FighterModel(), 72, 90, 0.68, -0.3);
  WriteCraft(out, "craft_gunship", GunshipModel(), 68, 88, 0.66, -0.56);
  WriteCraft(out, "craft_lancer", LancerModel(), 68, 88, 0.6, -0.56);

  WriteKeyed(out, "craft_bolt", Strip(36, 36, 6, [](int f) { return DrawFrame(36, 36, [f](cairo_t* cr) { Bolt(cr, f); }); }));
  WriteKeyed(out, "craft_pulse_and_missiles", Strip(28, 28, 6, [](int f) {
               return DrawFrame(28, 28, [f](cairo_t* cr) {
                 if (f < 2) {
                   Pulse(cr, f);
                 } else if (f == 2 || f == 4) {
                   MissileHead(cr, Rgb{200, 206, 220}, Rgb{255, 150, 40}, 0.3);
                 } else {
                   MissileHead(cr, Rgb{236, 170, 60}, Rgb{255, 110, 30}, 0.0);
                 }
               });
             }));
}

}  // namespace korvane_play
