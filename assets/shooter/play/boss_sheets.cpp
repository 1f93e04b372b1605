// The stage bosses: each the largest thing of its stage, in the stage's own colours and
// crowded with machinery, lamps and guns, so that it fills its box with detail. Their
// frames turn radars and drills, open claws and petals, flash muzzles and run lamps.
#include <array>
#include <cmath>
#include <numbers>

#include "play_families.h"
#include "sprite_models.h"

namespace korvane_play {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kDark{36, 36, 46};

// Angles run anticlockwise from +x in the x-y plane, with y up and +z toward the viewer, so an
// angle a on the right has its mirror image at 180 - a on the left. Polar(0.34, 45, 0.36) gives
// about (0.24, 0.24, 0.36).
Vec3 Polar(double r, double degrees, double z = 0) {
  return {r * std::cos(degrees * kPi / 180), r * std::sin(degrees * kPi / 180), z};
}

// A gun turret facing the viewer: a housing with `barrels` barrels, muzzles lit when firing.
void Turret(Model& m, Vec3 at, double size, int barrels, Rgb housing, bool firing) {
  m.Box(at, {size, size * 0.6, size}, housing);
  for (int b = 0; b < barrels; ++b) {
    // Spreads the barrels evenly about the housing's centre, 0.35 of its size apart. Three barrels
    // at size 0.36 sit at -0.126, 0 and +0.126 from at.x; dividing by 2.0 keeps the half steps
    // that an even number of barrels needs.
    const double x = at.x + (b - (barrels - 1) / 2.0) * size * 0.35;
    Spindle(m, {{at.z, size * 0.09}, {at.z + size * 1.2, size * 0.08}}, 5, kDark,
            firing ? Rgb{255, 236, 150} : Rgb{90, 60, 50}, firing ? 1 : 0, x, at.y);
  }
}

// Stage 1: a battleship of the sea, hovering bow-on, turrets and a turning radar.
Model SeaBattleship(int frame) {
  const Rgb hull{92, 108, 132}, deck{150, 158, 170}, trim{224, 120, 40};
  Model m;
  // The cross-section is five points in a fixed order. s scales only the widths, and lift moves
  // only the two deck-edge points, so the keel stays at -0.8 all along the ship. At the bow,
  // section(0.08, 0.12) leaves a half-width of 0.1 with the deck raised to 0.22.
  auto section = [](double s, double lift) {
    return std::vector<Vec3>{{-1.25 * s, 0.1 + lift, 0}, {1.25 * s, 0.1 + lift, 0}, {0.95 * s, -0.45, 0},
                             {0, -0.8, 0}, {-0.95 * s, -0.45, 0}};
  };
  m.Loft({{-1.6, section(0.85, 0)}, {0.2, section(1.0, 0)}, {1.2, section(0.6, 0.05)}, {1.7, section(0.08, 0.12)}}, hull,
         hull);
  // A second, slightly narrower hull whose top edge is lowered to show as a painted band. Near the
  // stern its top corner is at x 1.025, y -0.25, where the grey hull has already narrowed to about
  // 0.9, so the band stands out; by y -0.45 it has dropped back inside the hull. Changing either
  // hull's scale or lift can bury the band.
  m.Loft({{-1.55, section(0.82, -0.35)}, {0.25, section(0.98, -0.35)}, {1.15, section(0.58, -0.3)}}, trim, trim);
  m.Box({0, 0.42, -0.4}, {1.3, 0.62, 1.4}, deck);
  m.Box({0, 0.92, -0.6}, {0.7, 0.5, 0.8}, deck);
  m.Box({0, 1.0, -0.19}, {0.56, 0.1, 0.04}, Rgb{120, 220, 255}, 0.8);
  m.Box({0, 0.62, 0.31}, {1.0, 0.1, 0.04}, Rgb{120, 220, 255}, 0.6);
  m.Box({0, 1.5, -0.7}, {0.08, 0.8, 0.08}, kDark);
  Model radar;
  radar.Plate({{-0.4, 0, -0.05}, {0.4, 0, -0.05}, {0.4, 0, 0.05}, {-0.4, 0, 0.05}}, 0.12, Rgb{200, 210, 220});
  // Four frames turn the dish to 0, 45, 90 and 135 degrees. The plate looks the same after a half
  // turn, so the step from the last frame back to the first is another even 45.
  m.Append(radar, 90, frame * 45.0, 0, {0, 1.85, -0.7});
  const bool firing = frame % 2 == 0;
  Turret(m, {0.72, 0.3, 0.5}, 0.42, 2, deck, firing);
  // Takes the opposite of the other side's flag, so the two side turrets fire on alternate frames.
  Turret(m, {-0.72, 0.3, 0.5}, 0.42, 2, deck, !firing);
  Turret(m, {0, 0.85, 0.0}, 0.36, 3, deck, firing);
  for (double x : {-0.9, -0.45, 0.45, 0.9}) m.Box({x, -0.55, 0.2}, {0.22, 0.06, 0.22}, Rgb{120, 200, 255}, 1);
  Greebles(m, 515, 40, {-1.1, 0.12, -1.5}, {1.1, 0.2, 0.3}, {deck, hull, Rgb{180, 180, 170}}, 0.2,
           Rgb{255, 220, 120}, frame);
  return m;
}

// Stage 2: a sand-armoured crab of the canyon, claws working.
Model CanyonCrab(int frame) {
  const Rgb sand{206, 164, 100}, brown{120, 84, 52};
  // The angle rises and falls back (10, 24, 36, 24) so that the loop has no jump. It is indexed
  // directly by frame, which must therefore stay within 0 to 3; the crab's row in kStageBosses
  // asks for four frames.
  const double open = std::array{10.0, 24.0, 36.0, 24.0}[static_cast<std::size_t>(frame)];
  Model m;
  m.Loft({{-0.8, Section(12, 0.7, 0.42)}, {-0.2, Section(12, 1.0, 0.62)}, {0.5, Section(12, 0.85, 0.52)},
          {0.8, Section(12, 0.4, 0.25)}},
         sand, brown);
  for (int k = 0; k < 5; ++k) m.Box({-0.6 + 0.3 * k, 0.52, -0.1}, {0.22, 0.16, 0.9}, k % 2 == 0 ? brown : sand);
  m.Box({0.24, 0.12, 0.72}, {0.12, 0.12, 0.12}, Rgb{255, 170, 40}, 1);
  m.Box({-0.24, 0.12, 0.72}, {0.12, 0.12, 0.12}, Rgb{255, 170, 40}, 1);
  Model arm;
  arm.Box({0.2, 0, 0}, {0.4, 0.22, 0.3}, brown);
  arm.Box({0.5, 0, 0.1}, {0.3, 0.42, 0.45}, sand);
  Model jaw;
  jaw.Plate({{0, 0, 0}, {0.35, 0, 0.15}, {0.55, 0, 0.0}, {0.35, 0, -0.08}}, 0.14, sand);
  // Both jaws are the same plate, hinged 0.12 above and below the arm's middle and turned by
  // opposite angles, so the gap between them is twice `open`: 20 degrees at the narrowest, 72 at
  // the widest.
  arm.Append(jaw, 0, 0, open, {0.62, 0.12, 0.2});
  arm.Append(jaw, 0, 0, -open, {0.62, -0.12, 0.2});
  for (int side : {1, -1}) {
    Model placed;
    placed.Append(arm, 0, 0, side > 0 ? -15 : 0, {0.85, -0.1, 0.3});
    if (side < 0) {
      placed.MirrorX();
      Model mirrored;
      // MirrorX keeps the faces it finds and adds their reflections after them, so the second half
      // of the list is the left arm alone. This holds only while `placed` contains nothing but the
      // one arm when it is mirrored; without the copy, a second right arm would be drawn too.
      for (std::size_t i = placed.faces().size() / 2; i < placed.faces().size(); ++i) mirrored.Add(placed.faces()[i]);
      m.Append(mirrored, 0, 0, 15);
    } else {
      m.Append(placed, 0, 0, 0);
    }
  }
  for (int k = 0; k < 3; ++k) {
    Model leg;
    leg.Box({0.3, 0, 0}, {0.6, 0.12, 0.12}, brown);
    leg.Box({0.62, -0.2, 0}, {0.1, 0.45, 0.1}, sand);
    m.Append(leg, 0, 0, -25, {0.45, -0.3, -0.5 + 0.3 * k});
    // A half turn about y points the same leg to the left. The leg is the same on both sides of z
    // = 0, so the turn does the work of a mirror, and the opposite roll makes it slope down as on
    // the right.
    m.Append(leg, 0, 180, 25, {-0.45, -0.3, -0.5 + 0.3 * k});
  }
  Turret(m, {0, 0.62, 0.3}, 0.3, 2, brown, frame % 2 == 1);
  Greebles(m, 519, 26, {-0.6, -0.2, 0.45}, {0.6, 0.3, 0.6}, {brown, sand, Rgb{90, 70, 50}}, 0.25,
           Rgb{120, 240, 220}, frame);
  return m;
}

// Stage 3: a crimson dreadnought over the city at dusk, neon in its hull.
Model CityDreadnought(int frame) {
  const Rgb crimson{130, 30, 46}, black{40, 30, 40};
  Model m;
  m.Loft({{-0.9, Section(6, 0.45, 0.4, 0, 0, 30)}, {0.2, Section(6, 0.55, 0.5, 0, 0, 30)},
          {0.9, Section(6, 0.3, 0.28, 0, -0.05, 30)}},
         black, crimson);
  for (int side : {1, -1}) {
    // 28 and 152 degrees mirror each other about the vertical, as do -35 and 215 for the lower
    // blades. The lamp below uses the upper blade's angle at radius 1.32, just short of its 1.35
    // tip, so the two must be changed together.
    Blade(m, side > 0 ? 28 : 152, 0.35, 1.35, 1.0, 0.4, crimson);
    Blade(m, side > 0 ? -35 : 215, 0.35, 1.05, 0.7, 0.3, black);
    m.Box(Polar(1.32, side > 0 ? 28 : 152, -0.35), {0.12, 0.12, 0.4}, Rgb{255, 80, 200}, 1);
  }
  // A face of lamps: two eyes and a grille of vents that light in turn.
  m.Box({0.2, 0.12, 0.92}, {0.16, 0.1, 0.05}, Rgb{120, 255, 255}, 1);
  m.Box({-0.2, 0.12, 0.92}, {0.16, 0.1, 0.05}, Rgb{120, 255, 255}, 1);
  for (int k = 0; k < 5; ++k) {
    // Frame 0 lights vents 0 and 4, then frames 1, 2 and 3 light vents 3, 2 and 1, so the light
    // runs toward -x. The pattern repeats every 4, the sheet's frame count, and so loops evenly.
    const bool lit = (k + frame) % 4 == 0;
    m.Box({-0.24 + 0.12 * k, -0.14, 0.92}, {0.07, 0.16, 0.04}, lit ? Rgb{255, 120, 220} : Rgb{110, 40, 90}, lit ? 1 : 0.3);
  }
  Turret(m, {0.5, -0.35, 0.3}, 0.26, 2, black, frame % 2 == 0);
  Turret(m, {-0.5, -0.35, 0.3}, 0.26, 2, black, frame % 2 == 1);
  m.Box({0, 0.05, -0.2}, {1.5, 0.5, 0.6}, black);
  Greebles(m, 517, 40, {-0.7, -0.18, 0.1}, {0.7, 0.28, 0.14}, {black, crimson, Rgb{70, 60, 80}}, 0.35,
           Rgb{255, 110, 220}, frame);
  return m;
}

// Stage 4: a sky fortress, a turning ring of engines round a watching core.
Model SkyFortress(int frame) {
  const Rgb white{220, 228, 240}, blue{60, 110, 200};
  Model m;
  for (int k = 0; k < 18; ++k) {
    Model seg;
    seg.Box({0.95, 0, 0}, {0.26, 0.36, 0.5}, k % 3 == 0 ? blue : white);
    // Eighteen segments at 20 degrees close the full circle, every third one blue. No angle in
    // this function depends on frame: what it changes itself from frame to frame is the pod lamps'
    // glow and the eye's colour.
    m.Append(seg, 0, 0, k * 20);
  }
  for (int k = 0; k < 6; ++k) {
    Model pod;
    Spindle(pod, {{-0.5, 0.16}, {0.2, 0.2}, {0.5, 0.1}}, 8, white, Rgb{150, 220, 255}, 1, 1.2, 0);
    // Neighbouring lamps are in opposite states and swap each frame. With an even number of pods
    // this also holds where the ring closes, between pod 5 and pod 0.
    pod.Box({1.2, 0.24, -0.1}, {0.1, 0.1, 0.1}, Rgb{255, 230, 120}, (k + frame) % 2 == 0 ? 1 : 0.3);
    m.Append(pod, 0, 0, 30 + 60 * k);
    Model strut;
    strut.Box({0.55, 0, -0.1}, {0.7, 0.1, 0.12}, Rgb{150, 160, 180});
    // The struts sit at multiples of 60 degrees and the pods 30 degrees further on, so each strut
    // reaches the ring midway between two pods.
    m.Append(strut, 0, 0, 60 * k);
  }
  Ball(m, 0.42, white, {}, 12);
  const Rgb eye = std::array{Rgb{255, 200, 80}, Rgb{255, 150, 60}, Rgb{255, 110, 50}, Rgb{255, 150, 60}}[static_cast<std::size_t>(frame)];
  // The eye has to reach beyond the ball, whose radius is 0.42: its front ends at z 0.46, so
  // making the ball larger would swallow it.
  Spindle(m, {{0.3, 0.26}, {0.46, 0.18}}, 12, kDark, eye, 1);
  Greebles(m, 524, 30, {-0.35, -0.35, 0.2}, {0.35, 0.35, 0.35}, {white, blue}, 0.3, Rgb{120, 240, 255}, frame);
  return m;
}

// Stage 5: a mining mothership of the asteroid field, its drill spinning.
Model MiningShip(int frame) {
  const Rgb yellow{222, 180, 44}, grey{96, 100, 108};
  Model m;
  m.Loft({{-0.9, Section(6, 1.1, 0.7)}, {0.3, Section(6, 1.2, 0.75)}, {0.7, Section(6, 0.8, 0.5)}}, grey, yellow);
  Model drill;
  for (int k = 0; k < 6; ++k) {
    // Each stage begins at the depth and radius where the one before it ends, so the six make one
    // unbroken taper, from radius 0.5 at z 0.7 to 0.05 at z 1.78. The 0.18 and 0.075 steps appear
    // again in the call below and must agree with these.
    const double z0 = 0.7 + 0.18 * k, r0 = 0.5 - 0.075 * k;
    Spindle(drill, {{z0, r0}, {z0 + 0.18, r0 - 0.075}}, 6, k % 2 == 0 ? yellow : kDark, yellow);
  }
  // The drill is six-sided and looks the same every 60 degrees. Four frames of 15 degrees make
  // exactly that, so the spin loops smoothly; another frame count or number of sides needs another
  // step.
  m.Append(drill, 0, 0, frame * 15.0);
  for (int side : {1, -1}) {
    m.Box({side * 1.3, 0, 0.1}, {0.3, 0.5, 1.2}, yellow);
    m.Box({side * 1.3, -0.45, 0.5}, {0.18, 0.5, 0.18}, grey);
    Spindle(m, {{0.6, 0.1}, {1.0, 0.08}}, 6, kDark, Rgb{255, 220, 140}, frame % 2 == 0 ? 1 : 0.2, side * 1.3, 0.15);
    for (int k = 0; k < 4; ++k) m.Box({side * 1.15, -0.3 + 0.2 * k, 0.72}, {0.05, 0.1, 0.03}, kDark);
  }
  // Hazard stripes along the rim.
  for (int k = 0; k < 8; ++k) m.Box({-0.95 + 0.27 * k, -0.62, 0.35}, {0.13, 0.1, 0.05}, k % 2 == 0 ? yellow : kDark);
  Greebles(m, 523, 50, {-1.0, 0.45, -0.8}, {1.0, 0.72, 0.3}, {grey, yellow, Rgb{140, 140, 150}}, 0.25,
           Rgb{255, 140, 60}, frame);
  return m;
}

// Stage 7: the fortress's reactor, armoured petals opening round its burning core.
Model ReactorCore(int frame) {
  const Rgb metal{82, 86, 104}, rim{150, 150, 170};
  // Tilt shifts only the petals' outer edge in z, while the inner edge stays put. In frame 0 the
  // outer front corner is at 0.85, leaning toward the viewer over the core; by frame 2 it is back
  // at 0.35 and the petal lies open. There are three entries here and in `core`, so frame must be
  // 0 to 2.
  const double tilt = std::array{0.55, 0.3, 0.05}[static_cast<std::size_t>(frame)];
  Model m;
  for (int k = 0; k < 8; ++k) {
    Model petal;
    petal.Plate({{0.35, 0, 0.25}, {1.2, 0, 0.3 + tilt}, {1.25, 0, -0.25 + tilt}, {0.4, 0, -0.25}}, 0.3,
                k % 2 == 0 ? metal : rim);
    // The lamp's depth includes the tilt so that it moves with its petal.
    petal.Box({1.05, 0.0, 0.2 + tilt}, {0.1, 0.1, 0.1}, Rgb{255, 120, 200}, (k + frame) % 2 == 0 ? 1 : 0.3);
    m.Append(petal, 0, 0, 22.5 + 45 * k);
    Model pipe;
    Spindle(pipe, {{-0.3, 0.07}, {0.3, 0.07}}, 5, rim, rim, 0, 0.9, 0);
    // The petals are offset by 22.5 degrees, so pipes at multiples of 45 show in the gaps between
    // them.
    m.Append(pipe, 0, 0, 45 * k);
  }
  Ball(m, 0.5, kDark, {0, 0, -0.1}, 12);
  const Rgb core = std::array{Rgb{255, 220, 120}, Rgb{255, 150, 70}, Rgb{240, 90, 140}}[static_cast<std::size_t>(frame)];
  Spindle(m, {{0.1, 0.38}, {0.3, 0.32}, {0.42, 0.15}}, 14, Rgb{255, 100, 60}, core, 1);
  for (int k = 0; k < 4; ++k) m.Box(Polar(0.34, 45 + 90 * k, 0.36), {0.06, 0.06, 0.06}, Rgb{255, 255, 220}, 1);
  Spindle(m, {{-0.5, 0.95}, {-0.3, 1.0}}, 8, Rgb{60, 62, 76}, Rgb{60, 62, 76}, 0, 0, 0);
  Greebles(m, 534, 60, {-0.7, -0.7, -0.3}, {0.7, 0.7, -0.25}, {metal, rim}, 0.2, Rgb{120, 240, 255}, frame);
  return m;
}

// The last boss: a war machine with great bladed wings, cannon arms and a burning heart.
Model LastBoss(int frame) {
  const Rgb armour{70, 60, 90}, gold{214, 170, 70}, bone{210, 204, 196};
  // One full wing beat over five frames: 0, 7.6, 4.7, -4.7 and -7.6 degrees. The 5 has to match
  // this boss's frame count in kStageBosses, or the beat will jump where the loop restarts.
  const double flap = std::sin(frame * 2 * kPi / 5) * 8;
  Model m;
  m.Loft({{-1.0, Section(8, 0.45, 0.6, 0, 0, 22.5)}, {0.1, Section(8, 0.55, 0.75, 0, 0, 22.5)},
          {0.8, Section(8, 0.3, 0.45, 0, -0.1, 22.5)}, {1.2, Section(8, 0.08, 0.1, 0, -0.2, 22.5)}},
         armour, gold);
  // The head: a crowned wedge over the core.
  m.Loft({{-0.2, Section(5, 0.3, 0.25, 0, 0.85, 90)}, {0.5, Section(5, 0.26, 0.2, 0, 0.8, 90)},
          {0.9, Section(5, 0.08, 0.06, 0, 0.7, 90)}},
         bone, gold);
  m.Box({0.1, 0.84, 0.62}, {0.08, 0.05, 0.04}, Rgb{255, 60, 160}, 1);
  m.Box({-0.1, 0.84, 0.62}, {0.08, 0.05, 0.04}, Rgb{255, 60, 160}, 1);
  for (int k = 0; k < 3; ++k) m.Box({-0.2 + 0.2 * k, 1.12 + 0.06 * (k % 2), -0.1}, {0.06, 0.3, 0.06}, gold);
  const Rgb heart = std::array{Rgb{255, 240, 160}, Rgb{255, 190, 90}, Rgb{255, 120, 60}, Rgb{255, 90, 150},
                               Rgb{255, 170, 110}}[static_cast<std::size_t>(frame)];
  Spindle(m, {{0.5, 0.26}, {0.72, 0.2}, {0.85, 0.08}}, 12, kDark, heart, 1, 0, 0.05);
  for (int side : {1, -1}) {
    const double base = side > 0 ? 0 : 180;
    for (int k = 0; k < 3; ++k) {
      // The left angle is 180 minus the right one, flap included, so both wings rise and fall
      // together. With no flap the right blades point to 20, -5 and -30 degrees and the left to
      // 160, 185 and 210.
      const double a = side > 0 ? 20 - 25 * k + flap : 160 + 25 * k - flap;
      Blade(m, a, 0.5, 1.6 - 0.2 * k, 0.5, 0.5, k == 0 ? bone : armour);
      m.Box(Polar(1.55 - 0.2 * k, a, -0.4), {0.08, 0.08, 0.08}, Rgb{120, 240, 255}, (k + frame) % 2 == 0 ? 1 : 0.4);
    }
    Model arm;
    arm.Box({0.5, 0, 0}, {0.6, 0.24, 0.3}, gold);
    Spindle(arm, {{-0.1, 0.14}, {0.9, 0.12}, {1.1, 0.06}}, 6, armour, Rgb{255, 230, 150}, frame % 2 == 0 ? 1 : 0.2,
            0.85, 0);
    // The right arm turns to -35 degrees and the left to 180 + 35 = 215, its mirror image. Turning
    // instead of mirroring also puts the left arm upside down, which does not show because the arm
    // is the same above and below its axis.
    m.Append(arm, 0, 0, base + side * -35, {side * 0.3, -0.45, 0.2});
  }
  Greebles(m, 530, 70, {-0.5, -0.7, 0.2}, {0.5, 0.6, 0.55}, {armour, gold, bone}, 0.25, Rgb{255, 90, 180}, frame);
  return m;
}

// The capital ship seen side-on, bow to the left, engines at the stern burning blue.
Model CapitalShip(int) {
  const Rgb hull{150, 158, 176}, dark{70, 76, 92}, stripe{200, 90, 40};
  Model m;
  // w is the half-width, lift the height of the deck and h the depth of the sides, with the keel
  // 1.3 times as deep. Section(0.4, 0.4, 0.26) has its deck at 0.26 and its keel at -0.52.
  auto section = [](double w, double h, double lift) {
    return std::vector<Vec3>{{-w, lift, 0}, {w, lift, 0}, {w, -h, 0}, {0, -h * 1.3, 0}, {-w, -h, 0}};
  };
  m.Loft({{-2.3, section(0.35, 0.35, 0.2)}, {-1.6, section(0.42, 0.42, 0.28)}, {1.4, section(0.4, 0.4, 0.26)},
          {2.2, section(0.12, 0.18, 0.1)}},
         hull, dark);
  // The flank details are layered by small steps in x: ribs at 0.41, plating at 0.415, windows and
  // hangar doors at 0.42 and this stripe at 0.43. The steps keep their outer faces from coinciding
  // where they overlap, so a new layer needs an x of its own.
  for (double side : {-1.0, 1.0}) m.Box({side * 0.43, -0.3, -0.3}, {0.02, 0.08, 3.4}, stripe);
  m.Box({0, 0.5, -0.9}, {0.5, 0.45, 0.9}, hull);
  m.Box({0, 0.85, -1.0}, {0.3, 0.35, 0.5}, hull);
  m.Box({0, 1.2, -1.05}, {0.05, 0.45, 0.05}, dark);
  for (int k = 0; k < 3; ++k) m.Box({0, 0.45 + 0.1 * k, -0.44}, {0.52, 0.03, 0.02}, Rgb{255, 230, 150}, 1);
  for (double z : {-0.2, 0.5, 1.1}) {
    m.Box({0, 0.38, z}, {0.36, 0.16, 0.3}, dark);
    Spindle(m, {{z, 0.04}, {z + 0.5, 0.035}}, 5, dark, dark, 0, 0.0, 0.4);
  }
  for (int k = 0; k < 3; ++k) {
    const double y = -0.15 + 0.22 * (k - 1);
    Spindle(m, {{-2.55, 0.1}, {-2.3, 0.12}}, 8, dark, Rgb{140, 210, 255}, 1, 0, y + 0.1);
  }
  for (int k = 0; k < 6; ++k) {
    m.Box({0, 0.36, -1.9 + 0.28 * k}, {0.4, 0.12 + 0.05 * (k % 3), 0.22}, k % 2 == 0 ? hull : dark);
  }
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 9; ++k) m.Box({side * 0.41, -0.25, -2.0 + 0.45 * k}, {0.02, 0.3, 0.02}, dark);
    // Hull plating in two tones, and the hangar doors amidships.
    Rng rng(side > 0 ? 4991 : 4992);
    for (int k = 0; k < 14; ++k) {
      const double z = -2.0 + 0.26 * k;
      m.Box({side * 0.415, rng.Uniform(-0.15, 0.12), z}, {0.02, rng.Uniform(0.06, 0.16), rng.Uniform(0.12, 0.24)},
            rng.Below(2) == 0 ? Rgb{128, 136, 154} : Rgb{170, 176, 192});
    }
    m.Box({side * 0.42, -0.48, 0.2}, {0.02, 0.12, 0.6}, Rgb{255, 170, 80}, 0.7);
    for (int k = 0; k < 16; ++k) {
      m.Box({side * 0.42, -0.05, -1.6 + 0.2 * k}, {0.02, 0.04, 0.08}, Rgb{255, 240, 180}, k % 3 == 0 ? 0.4 : 1);
    }
  }
  Greebles(m, 499, 70, {-0.35, 0.27, -2.0}, {0.35, 0.33, 1.6}, {hull, dark, Rgb{190, 196, 210}}, 0.15,
           Rgb{255, 220, 140}, 0);
  return m;
}

// The second value is the frame count and must not exceed the arrays that the model function
// indexes by frame. The fifth is the width-to-height ratio, close to that of the two sizes before
// it (305 / 285 and 105 / 98 are both about 1.07); the .0 keeps the division from being cut to a
// whole number. The bosses have 180 near the end of the row to face the viewer, the capital ship
// -90 to lie side-on.
constexpr ModelSheet kStageBosses[] = {
    {"boss_sea_battleship", 4, 105, 98, 305.0 / 285, SeaBattleship, 0, 2, 0.62, 14, 180, 0.5},
    {"boss_canyon_crab", 4, 100, 85, 150.0 / 127, CanyonCrab, 0, 0, 0.52, 18, 180, 0.5},
    {"boss_city_dreadnought", 4, 100, 93, 150.0 / 140, CityDreadnought, 0, 2, 0.78, 12, 180, 0.5},
    {"boss_sky_fortress", 4, 100, 100, 1, SkyFortress, 5, 0, 0.7, 8, 180, 0.5},
    {"boss_mining_ship", 4, 100, 84, 400.0 / 336, MiningShip, 0, 1.5, 0.56, 14, 180, 0.5},
    {"boss_reactor_core", 3, 100, 100, 1, ReactorCore, 0, 0, 0.72, 6, 180, 0.5},
    {"boss_last", 5, 148, 132, 592.0 / 528, LastBoss, 0, 0, 0.56, 10, 180, 0.5},
    {"capital_ship", 1, 252, 117, 1008.0 / 468, CapitalShip, 0, 0, 0.38, 8, -90, 0.5},
};

}  // namespace

void MakeBossSheets(const Output& out) {
  for (const ModelSheet& s : kStageBosses) WriteModelSheet(out, s);
}

}  // namespace korvane_play
