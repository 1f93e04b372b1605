// The mid-bosses: larger than the fighters and armoured, each with its own trick in its
// frames (a swaying raider, a scanning sentinel, a spinning cross, a beetle opening its
// shell, a bomber's lamps, a carrier's bay, a tower's turning rings, two totems, a turtle).
#include <array>
#include <cmath>
#include <numbers>

#include "play_families.h"
#include "sprite_models.h"

namespace korvane_play {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kDark{36, 36, 46};

Model TwinRaider(int frame) {
  const Rgb orange{226, 130, 50}, grey{130, 136, 150};
  Model m;
  // This model never calls MirrorX: both hulls come from a loop over the two signs of x, so
  // anything added for one side only will stay on that side.
  for (double x : {-0.62, 0.62}) {
    Spindle(m, {{-0.9, 0.22}, {0.5, 0.3}, {1.0, 0.08}}, 8, grey, Rgb{255, 200, 120}, 1, x, 0);
    m.Box({x, 0.32, -0.2}, {0.08, 0.3, 0.6}, orange);
  }
  m.Plate({{-0.62, 0, 0.3}, {0.62, 0, 0.3}, {0.62, 0, -0.4}, {-0.62, 0, -0.4}}, 0.14, orange);
  m.Box({0, 0.14, 0}, {0.44, 0.26, 0.7}, grey);
  Spindle(m, {{0.0, 0.1}, {0.95, 0.08}}, 6, kDark, Rgb{255, 240, 150}, frame % 2 == 0 ? 1 : 0.2, 0, -0.05);
  m.Box({0, 0.3, 0.3}, {0.3, 0.08, 0.05}, Rgb{120, 230, 255}, 0.8);
  // A negative x reverses the winding of the outline. That does no harm, since RenderModel turns
  // each normal towards the viewer and culls no faces.
  for (double x : {-1.0, 1.0}) m.Plate({{x * 0.8, 0, 0.1}, {x * 1.3, -0.3, -0.3}, {x * 1.3, -0.3, -0.5}, {x * 0.8, 0, -0.4}}, 0.08, grey);
  Greebles(m, 514, 24, {-0.5, 0.08, -0.35}, {0.5, 0.1, 0.2}, {grey, orange}, 0.25, Rgb{255, 230, 120}, frame);
  return m;
}

Model Sentinel(int frame) {
  const Rgb green{70, 150, 90}, grey{170, 180, 170};
  Model body;
  Spindle(body, {{-1.0, 0.1}, {-0.8, 0.42}, {0.7, 0.42}, {1.0, 0.12}}, 10, green, grey);
  for (double z : {-0.5, 0.0, 0.5}) Spindle(body, {{z - 0.05, 0.45}, {z + 0.05, 0.45}}, 10, grey, grey);
  Model m;
  // The quarter turn about x stands the body up, its +z end at the bottom. Parts added to m after
  // this are placed in upright coordinates, y up and z forward.
  m.Append(body, 90, 0, 0);
  // The visor: a dark band with one eye sliding along it.
  m.Box({0, 0.35, 0.38}, {0.62, 0.16, 0.1}, kDark);
  // The index is not checked, so frame must be 0 to 4. The widest offset, -0.2, puts the eye's
  // edge at -0.27, still inside the band's -0.31; a larger one could slide it off the end.
  const double eye = std::array{-0.2, -0.1, 0.05, 0.18, 0.0}[static_cast<std::size_t>(frame)];
  m.Box({eye, 0.35, 0.44}, {0.14, 0.1, 0.04}, Rgb{255, 90, 60}, 1);
  for (double x : {-0.62, 0.62}) {
    m.Box({x, -0.1, 0}, {0.22, 0.8, 0.3}, grey);
    Spindle(m, {{0.0, 0.07}, {0.5, 0.06}}, 5, kDark, Rgb{255, 230, 140}, 1, x, -0.5);
  }
  return m;
}

Model CrossStation(int frame) {
  const Rgb white{220, 230, 240}, cyan{60, 190, 220};
  Model m;
  for (int k = 0; k < 4; ++k) {
    Model arm;
    arm.Box({0.6, 0, 0}, {0.8, 0.3, 0.3}, white);
    arm.Box({1.05, 0, 0.05}, {0.22, 0.5, 0.4}, cyan);
    // The frame is added to the arm's number, so opposite arms flash together: 0 and 2 on even
    // frames, 1 and 3 on odd ones.
    arm.Box({1.05, 0, 0.28}, {0.08, 0.08, 0.06}, Rgb{255, 240, 120}, (k + frame) % 2 == 0 ? 1 : 0.3);
    m.Append(arm, 0, 0, 90 * k);
  }
  Ball(m, 0.4, white, {}, 12);
  Spindle(m, {{0.3, 0.2}, {0.42, 0.12}}, 10, kDark, Rgb{120, 255, 255}, 1);
  return m;
}

Model Beetle(int frame) {
  const Rgb shell{40, 110, 80}, gold{210, 170, 60};
  // The shell halves open by 0, 8, 16 and 24 degrees over frames 0 to 3.
  const double open = frame * 8.0;
  Model m;
  // The dark body stays still beneath the shell and shows in the gap as the halves part.
  m.Loft({{-0.9, Section(10, 0.5, 0.6)}, {0.3, Section(10, 0.6, 0.75)}, {0.9, Section(10, 0.3, 0.4)}}, kDark, gold);
  for (int side : {1, -1}) {
    Model half;
    half.Loft({{-0.8, Section(6, 0.4, 0.7, 0.3, 0)}, {0.4, Section(6, 0.45, 0.8, 0.3, 0)}, {0.85, Section(6, 0.2, 0.4, 0.2, 0)}},
              shell, shell);
    half.Box({0.5, 0.3, 0.5}, {0.08, 0.08, 0.05}, gold);
    if (side < 0) {
      half.MirrorX();
      Model left;
      // MirrorX keeps the originals and adds the mirrored faces behind them, so the second half of
      // the list is the left shell alone. Appending the whole list would turn a copy of the right
      // shell the wrong way too.
      for (std::size_t i = half.faces().size() / 2; i < half.faces().size(); ++i) left.Add(half.faces()[i]);
      m.Append(left, 0, 0, -open, {-0.1, 0, 0});
    } else {
      // The right half turns by +open and the left by -open, so they part evenly. The shift of 0.1
      // brings the front and back halves of the shell close to the centre line: the first ring's
      // inner edge, 0.3 - 0.4 = -0.1, lands on x = 0.
      m.Append(half, 0, 0, open, {0.1, 0, 0});
    }
  }
  // The eyes and feelers go straight into m, not into a shell half, so they keep still while the
  // shell opens.
  m.Box({0.15, -0.45, 0.75}, {0.1, 0.08, 0.05}, Rgb{255, 200, 80}, 1);
  m.Box({-0.15, -0.45, 0.75}, {0.1, 0.08, 0.05}, Rgb{255, 200, 80}, 1);
  for (double x : {-0.2, 0.2}) m.Box({x, -0.8, 0.6}, {0.06, 0.3, 0.06}, gold);
  return m;
}

Model Bomber(int frame) {
  const Rgb blue{90, 104, 140}, light{170, 180, 200};
  Model m;
  m.Plate({{0, 0, 0.9}, {1.35, -0.08, -0.3}, {1.2, -0.08, -0.6}, {0, 0, -0.4}}, 0.22, blue);
  m.Box({0, 0.12, 0.0}, {0.5, 0.26, 1.2}, light);
  m.Box({0, 0.22, 0.45}, {0.3, 0.06, 0.04}, Rgb{255, 210, 100}, 0.8);
  for (int k = 0; k < 4; ++k) {
    const double x = 0.3 + 0.25 * k;
    // The bright lamp runs inwards: numbers 0 and 3 at frame 0, number 2 at frame 1, number 1 at
    // frame 2, then round again. MirrorX follows, so both wings keep step.
    Spindle(m, {{-0.3, 0.08}, {0.3, 0.08}}, 6, kDark, Rgb{255, 200, 120}, (k + frame) % 3 == 0 ? 1 : 0.4, x, -0.12);
  }
  m.MirrorX();
  // This region already spans both wings, so it is filled after MirrorX; before it, every detail
  // would appear twice.
  Greebles(m, 520, 30, {-1.0, 0.1, -0.4}, {1.0, 0.14, 0.3}, {blue, light}, 0.3, Rgb{140, 240, 255}, frame);
  return m;
}

Model Carrier(int frame) {
  const Rgb hull{120, 120, 96}, stripe{230, 200, 60};
  // The doors go out and come back: 0.15, 0.27, 0.39, 0.27. The table has four entries and no
  // bounds check, so frame must be 0 to 3.
  const double doors = 0.15 + 0.12 * std::array{0, 1, 2, 1}[static_cast<std::size_t>(frame)];
  Model m;
  m.Box({0, 0, -0.2}, {2.0, 1.0, 1.2}, hull);
  m.Box({0, 0.62, -0.4}, {1.2, 0.3, 0.8}, hull);
  m.Box({0, 0.7, 0.02}, {0.7, 0.08, 0.04}, Rgb{120, 230, 255}, 0.7);
  // The hangar bay: a lit opening between two doors that slide apart.
  m.Box({0, -0.05, 0.44}, {0.9, 0.6, 0.04}, Rgb{255, 170, 80}, 1);
  // Each door is 0.5 wide with its centre at 0.25 + doors, so its inner edge lies exactly at
  // doors. The gap grows from 0.30 to 0.78 and stays narrower than the 0.9 bay, whose ends remain
  // covered.
  m.Box({-0.25 - doors, -0.05, 0.5}, {0.5, 0.62, 0.06}, stripe);
  m.Box({0.25 + doors, -0.05, 0.5}, {0.5, 0.62, 0.06}, stripe);
  for (double x : {-0.85, 0.85}) {
    Spindle(m, {{0.3, 0.1}, {0.8, 0.09}}, 6, kDark, Rgb{255, 230, 140}, frame % 2 == 0 ? 1 : 0.2, x, 0.3);
    m.Box({x, -0.5, 0.2}, {0.3, 0.2, 0.6}, kDark);
  }
  Greebles(m, 521, 30, {-0.95, 0.5, -0.6}, {0.95, 0.55, 0.3}, {hull, stripe}, 0.3, Rgb{255, 120, 90}, frame);
  return m;
}

Model Tower(int frame) {
  const Rgb violet{110, 70, 170}, white{220, 216, 236};
  Model column;
  Spindle(column, {{-1.0, 0.25}, {-0.7, 0.35}, {0.7, 0.3}, {1.0, 0.12}}, 8, violet, white);
  Model m;
  m.Append(column, 90, 0, 0);
  for (int k = 0; k < 3; ++k) {
    Model ring;
    for (int s = 0; s < 8; ++s) {
      Model seg;
      seg.Box({0.6 - 0.08 * k, 0, 0}, {0.16, 0.1, 0.24}, s % 2 == 0 ? white : violet);
      // Turning about y lays the ring flat round the upright column. The middle ring goes against
      // the other two: at frame 2 its segment 1 stands at 45 - 22.5 = 22.5 degrees.
      ring.Append(seg, 0, s * 45 + frame * 11.25 * (k % 2 == 0 ? 1 : -1), 0);
    }
    m.Append(ring, 0, 0, 0, {0, -0.6 + 0.6 * k, 0});
    m.Box({0, -0.6 + 0.6 * k, 0.36}, {0.1, 0.1, 0.05}, Rgb{255, 150, 240}, (k + frame) % 2 == 0 ? 1 : 0.3);
  }
  return m;
}

Model CrystalPillar(int frame) {
  const Rgb crystal{90, 170, 210}, dark{30, 60, 90};
  Model column;
  Spindle(column, {{-1.05, 0.02}, {-0.7, 0.42}, {0.6, 0.42}, {1.05, 0.02}}, 6, crystal, crystal);
  Model m;
  m.Append(column, 90, 0, 0);
  for (int k = 0; k < 6; ++k) {
    const double y = -0.75 + 0.3 * k;
    // Two of the six chips are lit at a time, three apart: 0 and 3 at frame 0, then 2 and 5, then
    // 1 and 4, so the light sinks down the pillar.
    const bool lit = (k + frame) % 3 == 0;
    m.Box({0.1 * ((k % 3) - 1), y, 0.38}, {0.06, 0.22, 0.05}, lit ? Rgb{230, 255, 255} : Rgb{100, 200, 230}, lit ? 1 : 0.5);
  }
  for (double x : {-0.5, 0.5}) m.Box({x, 0, 0}, {0.14, 0.6, 0.14}, dark);
  return m;
}

Model Totem(int frame) {
  const Rgb rust{170, 96, 50}, bronze{200, 150, 80};
  Model m;
  for (int k = 0; k < 3; ++k) {
    const double y = -0.7 + 0.7 * k;
    m.Box({0, y, 0}, {0.7 - 0.1 * (k % 2), 0.6, 0.6}, k % 2 == 0 ? rust : bronze);
    // Each eye is lit for two frames in four, one frame apart from its neighbour: the lowest on
    // frames 0 and 1, the middle on 3 and 0, the top on 2 and 3.
    m.Box({0, y + 0.05, 0.32}, {0.2, 0.12, 0.04}, Rgb{255, 200, 60}, (k + frame) % 4 < 2 ? 1 : 0.3);
    for (double x : {-1.0, 1.0}) m.Plate({{x * 0.35, y + 0.2, 0.2}, {x * 0.7, y + 0.1, 0}, {x * 0.7, y - 0.2, 0}, {x * 0.35, y - 0.2, 0.2}}, 0.08, bronze);
  }
  m.Box({0, 1.0, 0}, {0.1, 0.3, 0.1}, kDark);
  return m;
}

Model Turtle(int frame) {
  const Rgb teal{50, 150, 150}, sand{200, 190, 150};
  Model m;
  m.Loft({{-0.5, Section(12, 1.0, 0.45)}, {0.2, Section(12, 1.05, 0.6)}, {0.55, Section(12, 0.6, 0.35)}}, teal, teal);
  // The distance from 2.5, the middle of 0 to 5, arches the row: y is 0.3 at both ends and 0.46
  // for the two middle plates.
  for (int k = 0; k < 6; ++k) m.Box({-0.75 + 0.3 * k, 0.5 - 0.08 * std::abs(k - 2.5), 0.1}, {0.2, 0.12, 0.5}, sand);
  for (int k = 0; k < 4; ++k) {
    // The number k picks a corner: 0 and 1 on the left, 2 and 3 on the right, even ones low and
    // odd ones high. The low pair therefore flashes on even frames and the high pair on odd ones.
    const double x = k < 2 ? -0.8 : 0.8, y = k % 2 == 0 ? -0.45 : 0.3;
    Spindle(m, {{0.0, 0.12}, {0.6, 0.1}}, 6, kDark, Rgb{255, 230, 140}, (k + frame) % 2 == 0 ? 1 : 0.2, x, y);
  }
  m.Box({0, -0.05, 0.6}, {0.3, 0.2, 0.05}, Rgb{255, 130, 70}, 1);
  return m;
}

// Sentinel and Carrier index fixed tables by frame, five and four entries long, so those tables
// must grow with any added frames. The Sentinel row stops early and leaves its last members at
// their defaults.
constexpr ModelSheet kMidBosses[] = {
    {"midboss_twin_raider", 5, 71, 57, 150.0 / 120, TwinRaider, 0, 6, 0.66, 14, 180, 0.5},
    {"midboss_sentinel", 5, 40, 52, 80.0 / 104, Sentinel, 0, 0, 0.82, 8},
    {"midboss_cross_station", 5, 72, 72, 1, CrossStation, 18, 0, 0.76, 8, 180, 0.5},
    {"midboss_beetle", 4, 60, 71, 120.0 / 142, Beetle, 0, 0, 0.82, 12, 180, 0.5},
    {"midboss_bomber", 3, 100, 60, 200.0 / 120, Bomber, 0, 0, 0.7, 22, 180, 0.5},
    {"midboss_carrier", 4, 100, 80, 200.0 / 160, Carrier, 0, 0, 0.82, 12, 180, 0.5},
    {"midboss_tower", 4, 68, 88, 204.0 / 264, Tower, 0, 0, 0.82, 12, 180, 0.5},
    {"midboss_crystal_pillar", 4, 52, 88, 156.0 / 264, CrystalPillar, 0, 0, 0.88, 8, 180, 0.5},
    {"midboss_totem", 4, 52, 88, 156.0 / 264, Totem, 0, 3, 0.84, 8, 180, 0.5},
    {"midboss_turtle", 4, 68, 57, 154.0 / 130, Turtle, 0, 0, 0.8, 20, 180, 0.5},
};

}  // namespace

void MakeMidBossSheets(const Output& out) {
  for (const ModelSheet& s : kMidBosses) WriteModelSheet(out, s);
}

}  // namespace korvane_play
