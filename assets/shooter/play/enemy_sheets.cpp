// The enemy craft's sheets. Enemies fly at the player, so they show their fronts; each
// family has its own silhouette and colour, so that a file of them reads at 20 pixels:
// orange arrowheads, teal X-wings, yellow drones, silver saucers, violet bat-wings, grey
// gunships, green rings, blue orbs, pale gold tri-wings, white cargo pods, and the rammers: a
// tumbling rock, a spiked mine and a spinning blade.
#include <cmath>
#include <numbers>

#include "play_families.h"
#include "sprite_models.h"

namespace korvane_play {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kBlack{28, 26, 34};

Model Arrowhead(int frame) {
  const Rgb hull{232, 112, 40};
  Model m;
  Spindle(m, {{-0.8, 0.3}, {0.2, 0.32}, {1.0, 0.05}}, 6, hull, hull);
  m.Plate({{0.2, -0.05, 0.4}, {1.0, -1.0, -0.5}, {1.0, -1.0, -0.75}, {0.2, -0.05, -0.7}}, 0.12, Rgb{200, 90, 40});
  // A glow of 1 makes RenderModel paint the colour at full strength whatever the light, so the
  // blink has to be a change of colour: yellow on even frames, orange on odd ones.
  m.Box({0.45, -0.32, 0.1}, {0.18, 0.18, 0.2}, frame % 2 == 0 ? Rgb{255, 240, 120} : Rgb{255, 170, 60}, 1);
  m.Box({1.0, -1.0, -0.5}, {0.14, 0.14, 0.3}, kBlack);
  // MirrorX copies every face added so far, which gives the wing and its lamps their left-hand
  // twins. The fin and canopy sit on the centre line and come after it, so they are not doubled.
  m.MirrorX();
  m.Fin({{0, 0.2, -0.1}, {0, 0.95, -0.6}, {0, 0.95, -0.8}, {0, 0.2, -0.7}}, 0.12, Rgb{200, 90, 40});
  Spindle(m, {{0.0, 0.05}, {0.35, 0.16}, {0.8, 0.05}}, 6, Rgb{250, 240, 140}, Rgb{250, 240, 140}, 0.5, 0, 0.22);
  return m;
}

Model XWing(int) {
  const Rgb hull{48, 170, 156}, light{210, 236, 228};
  Model m;
  Spindle(m, {{-0.9, 0.26}, {0.3, 0.3}, {1.0, 0.1}}, 8, light, Rgb{255, 120, 80}, 1);
  for (int k = 0; k < 4; ++k) {
    const double a = 45 + 90 * k;
    Blade(m, a, 0.2, 1.15, 0.7, 0.15, hull);
    // The gun is built out on the x axis, then Append turns it about z by the wing's angle, so it
    // lands on the tip: for k = 1, (1.15, 0) turned by 135 degrees becomes about (-0.81, 0.81).
    Model gun;
    Spindle(gun, {{-0.3, 0.07}, {0.7, 0.05}}, 5, kBlack, Rgb{255, 220, 90}, 1, 1.15, 0);
    m.Append(gun, 0, 0, a);
  }
  return m;
}

Model Drone(int) {
  Model m;
  Ball(m, 0.62, Rgb{230, 196, 40});
  Spindle(m, {{0.45, 0.36}, {0.66, 0.3}}, 12, kBlack, Rgb{255, 80, 40}, 1);
  Spindle(m, {{0.6, 0.14}, {0.7, 0.1}}, 8, Rgb{255, 230, 200}, Rgb{255, 255, 230}, 1);
  for (int k = 0; k < 3; ++k) {
    Model spike;
    Spindle(spike, {{0.0, 0.12}, {0.55, 0.0}}, 5, Rgb{60, 56, 50}, Rgb{60, 56, 50});
    m.Append(spike, -90, 0, 120 * k, {});
    Model tip;
    tip.Box({0, 0, 0}, {0.16, 0.16, 0.16}, Rgb{255, 200, 60}, 1);
    // The tip is moved but not turned, so its cube stays square to the axes. For k = 1 the angle
    // is 210 degrees and the centre about (-0.94, -0.54).
    m.Append(tip, 0, 0, 0, {1.08 * std::cos((90 + 120 * k) * kPi / 180), 1.08 * std::sin((90 + 120 * k) * kPi / 180), 0});
  }
  return m;
}

Model Saucer(int frame) {
  // The saucer is modelled along z with its dome at the high end; the later turn of -90 degrees
  // about x carries +z to +y.
  Model disc;
  Spindle(disc, {{-0.5, 0.1}, {-0.35, 0.3}, {-0.12, 1.0}, {0.0, 1.05}, {0.1, 0.9}, {0.3, 0.4}}, 16,
          Rgb{190, 196, 210}, Rgb{255, 200, 120}, 1);
  Spindle(disc, {{0.28, 0.42}, {0.5, 0.34}, {0.7, 0.12}}, 12, Rgb{110, 230, 255}, Rgb{110, 230, 255}, 0.4);
  for (int k = 0; k < 8; ++k) {
    const double a = (k * 45 + 22.5) * kPi / 180;
    // Neighbouring lamps differ and each one swaps with the frame. Eight is even, so the
    // alternation also holds where the ring closes.
    const bool lit = (k + frame) % 2 == 0;
    disc.Box({1.03 * std::cos(a), 1.03 * std::sin(a), 0.0}, {0.14, 0.14, 0.14},
             lit ? Rgb{255, 250, 160} : Rgb{255, 120, 60}, 1);
  }
  Model m;
  m.Append(disc, -90, 0, 0);  // the disc lies flat, its dome up
  return m;
}

Model BatWing(int frame) {
  const Rgb violet{144, 64, 206}, dark{70, 30, 110};
  // Only the outer points take the full lift and the fifth takes half of it, 0.09, while the root
  // stays still, so the wing bends instead of sliding up whole.
  const double lift = frame == 0 ? 0.0 : 0.18;
  Model m;
  Spindle(m, {{-0.7, 0.28}, {0.3, 0.3}, {0.8, 0.1}}, 6, dark, dark);
  m.Plate({{0.2, 0.0, 0.4},
           {0.7, 0.45 + lift, 0.1},
           {1.1, 0.95 + lift, -0.3},
           {0.95, 0.3 + lift, -0.3},
           {0.8, 0.0 + lift / 2, -0.5},
           {0.55, -0.45, -0.35},
           {0.2, -0.8, -0.5}},
          0.08, violet);
  m.Box({0.12, 0.14, 0.75}, {0.1, 0.1, 0.1}, Rgb{120, 255, 120}, 1);
  m.MirrorX();
  return m;
}

Model Gunship(int frame) {
  const Rgb armour{128, 118, 102}, plate{160, 150, 130};
  Model m;
  m.Box({0, 0, 0}, {0.9, 1.0, 1.4}, armour);
  m.Box({0, 0.65, -0.1}, {0.5, 0.4, 0.8}, plate);
  m.Box({0, 0.72, 0.32}, {0.34, 0.14, 0.05}, Rgb{120, 230, 255}, 0.6);
  m.Box({0, -0.7, 0.1}, {0.3, 0.5, 0.5}, armour);
  Spindle(m, {{0.2, 0.09}, {1.0, 0.09}}, 6, kBlack, Rgb{255, 200, 90}, 1, 0, -0.85);
  m.Box({0.75, -0.1, -0.1}, {0.6, 0.7, 1.0}, plate);
  m.Box({0.75, -0.45, -0.1}, {0.5, 0.2, 0.8}, armour);
  Spindle(m, {{0.3, 0.12}, {1.1, 0.12}}, 6, kBlack, frame == 0 ? Rgb{255, 230, 120} : Rgb{255, 130, 40}, 1, 0.75, -0.1);
  m.Box({1.1, 0.2, 0}, {0.12, 0.12, 0.12}, Rgb{255, 160, 60}, frame == 0 ? 1.0 : 0.3);
  m.MirrorX();
  return m;
}

Model RingCraft(int) {
  const Rgb green{70, 200, 110};
  Model m;
  for (int k = 0; k < 12; ++k) {
    Model seg;
    // Thirty degrees at radius 0.9 spans 2 * 0.9 * tan 15 = 0.48, so segments 0.5 long just
    // overlap there and close the ring. Shorter ones would leave gaps.
    seg.Box({0.9, 0, 0}, {0.28, 0.5, 0.4}, k % 3 == 0 ? Rgb{200, 240, 210} : green);
    m.Append(seg, 0, 0, k * 30);
  }
  for (int k = 0; k < 3; ++k) {
    Model spoke;
    // Each spoke runs from x 0.1, inside the central ball, to 0.8, just past the ring's inner face
    // at 0.76, so neither end shows.
    spoke.Box({0.45, 0, 0}, {0.7, 0.1, 0.1}, Rgb{90, 110, 100});
    m.Append(spoke, 0, 0, 90 + k * 120);
  }
  Ball(m, 0.3, Rgb{255, 250, 170});
  return m;
}

Model Orb(int) {
  Model m;
  Ball(m, 0.68, Rgb{70, 120, 230}, {}, 12);
  // The band's radius of 0.72 must stay above the ball's 0.68, or the ball would cover it.
  Spindle(m, {{-0.1, 0.72}, {0.1, 0.72}}, 16, Rgb{120, 240, 255}, Rgb{120, 240, 255}, 0.8);
  for (int k = 0; k < 4; ++k) Blade(m, 45 + 90 * k, 0.5, 1.12, 0.8, 0.3, Rgb{210, 220, 240});
  Spindle(m, {{0.6, 0.2}, {0.72, 0.12}}, 8, Rgb{255, 255, 200}, Rgb{255, 255, 220}, 1);
  return m;
}

// The tri-wing climbs at the craft from below, out of the night sky of the climb through
// the atmosphere: a pale hull and broad bright wings, so that it shows as a light shape on
// the dark blue and not a brown speck.
Model TriWing(int) {
  const Rgb gold{255, 232, 128}, hull{224, 218, 204};
  Model m;
  Ball(m, 0.36, hull);
  Spindle(m, {{0.25, 0.2}, {0.42, 0.1}}, 8, Rgb{255, 120, 60}, Rgb{255, 220, 140}, 1);
  for (int k = 0; k < 3; ++k) {
    const double a = 90 + 120 * k;
    Blade(m, a, 0.25, 1.0, 0.75, 0.1, gold);
    Model pod;
    Spindle(pod, {{-0.4, 0.2}, {0.3, 0.2}, {0.5, 0.1}}, 6, hull, Rgb{255, 250, 200}, 1, 1.0, 0);
    m.Append(pod, 0, 0, a);
  }
  return m;
}

Model CargoPod(int frame) {
  const Rgb shell{232, 232, 236}, band{240, 140, 40};
  Model body;
  Spindle(body, {{-1.1, 0.2}, {-0.95, 0.62}, {0.95, 0.62}, {1.1, 0.2}}, 8, shell, band);
  for (double z : {-0.6, 0.6}) Spindle(body, {{z - 0.1, 0.66}, {z + 0.1, 0.66}}, 8, band, band);
  // The cargo window turns with the pod: its glow moves round the barrel frame by frame.
  const double a = frame * 45;
  Model window;
  window.Box({0, 0.63, 0}, {0.36, 0.06, 0.7}, Rgb{120, 255, 140}, 1);
  body.Append(window, 0, 0, a);
  // With a second window opposite the first, a half turn looks like a whole one: four steps of 45
  // degrees bring the picture back to frame 0. Both turns are about z, the barrel's axis, so they
  // must come before the body is stood upright.
  body.Append(window, 0, 0, a + 180);
  Model m;
  m.Append(body, 90, 0, 0);  // standing upright
  return m;
}

Model SpikedMine(int) {
  Model m;
  Ball(m, 0.6, Rgb{96, 96, 110}, {}, 12);
  Spindle(m, {{0.5, 0.2}, {0.64, 0.12}}, 8, Rgb{255, 140, 40}, Rgb{255, 230, 140}, 1);
  for (int k = 0; k < 8; ++k) {
    Model spike;
    Spindle(spike, {{0.0, 0.16}, {0.5, 0.0}}, 5, Rgb{176, 176, 190}, Rgb{176, 176, 190});
    // The -90 about x points the spike along +y, which is already 90 degrees, so 90 is taken off
    // the turn about z. For k = 2 the turn is 0, the base sits at (0, 0.55), just under the ball's
    // surface, and the point reaches (0, 1.05).
    m.Append(spike, -90, 0, k * 45 - 90, {0.55 * std::cos(k * kPi / 4), 0.55 * std::sin(k * kPi / 4), 0});
  }
  for (int k = 0; k < 4; ++k) {
    Model spike;
    Spindle(spike, {{0.0, 0.13}, {0.4, 0.0}}, 5, Rgb{150, 150, 166}, Rgb{150, 150, 166});
    // Turning by only -45 about x leaves these spikes leaning halfway between outward and +z, on
    // the side of the glowing core, in the gaps between the outer eight.
    m.Append(spike, -45, 0, k * 90 - 45, {0.4 * std::cos((45 + k * 90) * kPi / 180), 0.4 * std::sin((45 + k * 90) * kPi / 180), 0.4});
  }
  return m;
}

// The small rammer: a six-toothed blade spinning round a hot core.
void Blade6(cairo_t* cr, int frame) {
  // Ten degrees a frame: after six frames the blade has turned 60 degrees, exactly one tooth, so
  // the strip loops without a jump.
  const double turn = frame * kPi / 18;
  cairo_new_path(cr);
  for (int k = 0; k < 6; ++k) {
    const double a = turn + k * kPi / 3;
    // Each tooth is a root, a tip and a back point. It spans 0.85 radians of the 1.05 between
    // teeth, so the outline never crosses itself. With no current point, the first cairo_line_to
    // acts as a move.
    cairo_line_to(cr, 0.5 * std::cos(a - 0.5), 0.5 * std::sin(a - 0.5));
    cairo_line_to(cr, 1.0 * std::cos(a), 1.0 * std::sin(a));
    cairo_line_to(cr, 0.62 * std::cos(a + 0.35), 0.62 * std::sin(a + 0.35));
  }
  cairo_close_path(cr);
  // The turn is in the points, not in the cairo matrix, so this gradient stays put and the shine
  // holds still while the teeth go round.
  cairo_pattern_t* steel = cairo_pattern_create_linear(-1, -1, 1, 1);
  cairo_pattern_add_color_stop_rgb(steel, 0, 0.92, 0.94, 1.0);
  cairo_pattern_add_color_stop_rgb(steel, 0.5, 0.55, 0.58, 0.66);
  cairo_pattern_add_color_stop_rgb(steel, 1, 0.3, 0.32, 0.4);
  cairo_set_source(cr, steel);
  cairo_fill(cr);
  // The context keeps its own reference to the source, so this gives up only ours; without it each
  // frame would leak a pattern.
  cairo_pattern_destroy(steel);
  cairo_arc(cr, 0, 0, 0.36, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.2, 0.18, 0.24);
  cairo_fill(cr);
  cairo_pattern_t* core = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.28);
  cairo_pattern_add_color_stop_rgb(core, 0, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgb(core, 0.5, 1, 0.6, 0.15);
  cairo_pattern_add_color_stop_rgb(core, 1, 0.8, 0.25, 0.1);
  // The core is smaller than the hub beneath it, 0.28 against 0.36, which leaves a dark rim. It
  // has to be painted last.
  cairo_arc(cr, 0, 0, 0.28, 0, 2 * kPi);
  cairo_set_source(cr, core);
  cairo_fill(cr);
  cairo_pattern_destroy(core);
}

// One function pointer type serves every row, which is why models that do not change between
// frames still take a frame number.
constexpr ModelSheet kModelSheets[] = {
    {"enemy_arrowhead", 4, 20, 25, 54.0 / 68, Arrowhead, 0, 9, 0.92, 10},
    {"enemy_xwing", 4, 20, 30, 80.0 / 120, XWing, 22.5, 0, 0.8, 10},
    {"enemy_drone", 4, 20, 20, 1, Drone, 30, 0, 0.78, 10},
    {"enemy_saucer", 2, 20, 20, 1, Saucer, 0, 0, 0.88, 30},
    {"enemy_batwing", 2, 20, 22, 60.0 / 66, BatWing, 0, 0, 0.9, 10},
    {"enemy_gunship", 2, 20, 24, 80.0 / 96, Gunship, 0, 0, 0.78, 10},
    {"enemy_ring", 2, 20, 24, 60.0 / 72, RingCraft, 15, 0, 0.88, 10},
    {"enemy_orb", 2, 20, 20, 1, Orb, 45, 0, 0.8, 10},
    {"enemy_triwing", 2, 20, 23, 60.0 / 68, TriWing, 60, 0, 0.9, 10},
    {"item_carrier", 4, 19, 25, 60.0 / 80, CargoPod, 0, 0, 0.8, 10},
    {"rammer_mine", 6, 36, 32, 200.0 / 180, SpikedMine, 15, 0, 0.8, 10},
};

}  // namespace

void MakeEnemySheets(const Output& out) {
  for (const ModelSheet& s : kModelSheets) WriteModelSheet(out, s);
  const RockLook rock{.dark = {70, 58, 50}, .light = {176, 150, 122}, .craters = 0.45, .lumpiness = 0.16, .seed = 537};
  // All six frames share one look and seed and differ only in angle, 0 to 300 degrees, so the next
  // step of 60 completes the turn.
  WriteKeyed(out, "rammer_rock", Strip(44, 42, 6, [&](int f) { return RockFrame(44, 42, rock, f * 60.0); }));
  WriteKeyed(out, "rammer_blade", Strip(28, 28, 6, [](int f) {
               return DrawFrame(28, 28, [f](cairo_t* cr) { Blade6(cr, f); }, &kSpriteOutline);
             }));
}

}  // namespace korvane_play
