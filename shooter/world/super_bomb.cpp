// The super bomb: twelve ticks that clear the enemy fire, a full-screen flash with rays
// from the vanishing point, a shrinking disc around the craft, and at the end beams to
// every enemy while the blast hits them.
#include <array>

#include "shooter/shell/back_buffer.h"
#include "shooter/shell/blits.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/shapes.h"
#include "shooter/world/angles.h"
#include "shooter/world/glow_sprites.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/world_rules.h"

namespace korvane {
namespace {

constexpr std::int32_t kFlashTicks = 8;  // the coloured flash and the disc
constexpr std::array<std::uint16_t, 3> kCraftFlash = {0x0808, 0x0E0E, 0x4040};
constexpr std::uint16_t kDarkFlash = 0x0808;
constexpr int kDiscSprite = 5;

void Fill(std::uint16_t colour) {
  for (std::uint16_t& pixel : gBackBuffer) pixel = colour;
}

// A border point and the direction it moves in as the bomb runs.
struct RayStart {
  std::int32_t x, y, dx, dy;
};
// Fourteen points, 80 pixels apart along each edge, moving clockwise: right along the top, down
// the right side, left along the bottom and up the left side.
constexpr RayStart kRays[] = {
    {0, 0, 1, 0},     {80, 0, 1, 0},     {160, 0, 1, 0},    {40, 319, -1, 0},   {120, 319, -1, 0},
    {200, 319, -1, 0}, {0, 40, 0, -1},   {0, 120, 0, -1},   {0, 200, 0, -1},    {0, 280, 0, -1},
    {239, 0, 0, 1},   {239, 80, 0, 1},   {239, 160, 0, 1},  {239, 240, 0, 1},
};

struct Point {
  std::int32_t x, y;
};
Point CraftCentreOnScreen() {
  const PlayerShip& ship = gPlayerShip;
  return {ProjectX(CentreX(ship), ship.z), ProjectY(CentreY(ship), ship.z)};
}

// Draws a blended disc of side s, then a solid one 3 pixels smaller on each side, which leaves a
// translucent rim; the s > 6 test keeps the inner box from vanishing or turning negative.
void DrawDisc(const Point& p, std::int32_t s) {
  const GlowSprite& disc = gGlowSprites[kDiscSprite];
  if (disc.pixels.empty()) return;
  const std::int32_t left = p.x - s / 2, top = p.y - s / 2;
  BlitScaledKeyedOrBlend(gBackBuffer, left, top, s, s, disc.pixels.data(), 0, 0, disc.pitch(), disc.pitch(),
                         disc.pitch(), 0, 0);
  if (s > 6) {
    BlitScaledKeyedOrBlend(gBackBuffer, left + 3, top + 3, s - 6, s - 6, disc.pixels.data(), 0, 0, disc.pitch(),
                           disc.pitch(), disc.pitch(), 0, 1);
  }
}

void DrawSparkLines(const Point& p, std::int32_t s) {
  // At least 1, as a spread of 0 would make the remainders below divide by zero. For s = 242 it is
  // 11, so the inner radius is 123 and the outer ones 124 to 134.
  const std::int32_t spread = s / 22 > 0 ? s / 22 : 1;
  for (int i = 0; i < 10; ++i) {
    const std::int32_t a = Random() % 360;
    const std::int32_t inner = s / 2 + 2;
    const std::int32_t outerX = s / 2 + 3 + Random() % spread;
    const std::int32_t outerY = s / 2 + 3 + Random() % spread;
    const std::int64_t c = CosDeg(a), n = SinDeg(a);
    DrawLineBlend(gBackBuffer, p.x + static_cast<int>((c * inner) >> 15), p.y + static_cast<int>((n * inner) >> 15),
                  p.x + static_cast<int>((c * outerX) >> 15), p.y + static_cast<int>((n * outerY) >> 15), kWhite);
  }
}

// Each beam is two triangles meeting at the target's centre, one with a flat 40-pixel base and one
// with an upright base. A target level with the craft flattens the first to a line, and one
// straight above or below flattens the second, so the pair keeps the beam visible.
void DrawBeamsTo(const Point& p, std::int32_t group) {
  for (GameObject* o = GroupList(group); o != nullptr; o = o->next) {
    const std::int32_t ox = ProjectX(CentreX(*o), o->z), oy = ProjectY(CentreY(*o), o->z);
    std::array<int, 6> across = {p.x - 20, p.y, p.x + 20, p.y, ox, oy};
    std::array<int, 6> upright = {p.x, p.y - 20, p.x, p.y + 20, ox, oy};
    FillTriangleBlend(across, kWhite, gBackBuffer);
    FillTriangleBlend(upright, kWhite, gBackBuffer);
  }
}

}  // namespace

void ClearFireForBomb() {
  if (gPlayerShip.bombTimer == 0) return;
  // Items in this group are spared. The walk reads o->next after the message, so a handler must
  // leave the object and its next link intact.
  for (GameObject* o = GroupList(kGroupEnemyFire); o != nullptr; o = o->next) {
    if (!IsItemKind(o->kind)) o->OnMessage(kMsgRemove, 0, 0);
  }
  for (GameObject* o = GroupList(kGroupContactEnemies); o != nullptr; o = o->next) o->OnMessage(kMsgRemove, 0, 0);
}

bool DrawBombFlash() {
  const std::int32_t t = gPlayerShip.bombTimer;
  if (t == 0) return false;
  // Past tick 8 the screen flickers between white and dark by frame parity, with no rays.
  if (t > kFlashTicks) {
    Fill(gFrameCounter % 2 != 0 ? kWhite : kDarkFlash);
    return true;
  }
  const auto craft = static_cast<std::size_t>(gPlayerShip.craft >= 0 && gPlayerShip.craft <= 2 ? gPlayerShip.craft : 0);
  Fill(kCraftFlash[craft]);
  // From tick 1 to 8, d grows from 0 to 105 and b from 2 to 20, so the rays slide along the edges,
  // widen to 35 pixels and brighten.
  const std::int32_t d = 15 * (t - 1);
  const std::int32_t b = 20 * t / 8;
  const std::uint16_t colour = Rgb565(b, 5 * t, b);
  // At the first tick the rays have no width yet: only the fill shows.
  if (d / 3 == 0) return true;
  for (const RayStart& ray : kRays) {
    const std::int32_t px = ray.x + ray.dx * d, py = ray.y + ray.dy * d;
    std::array<int, 6> triangle = {gPlayView.vanishX, gPlayView.vanishY, px, py, px + ray.dx * (d / 3),
                                   py + ray.dy * (d / 3)};
    FillTriangle(triangle, colour, gBackBuffer);
  }
  return true;
}

void DrawBombRays() {
  const std::int32_t t = gPlayerShip.bombTimer;
  if (t == 0) return;
  const Point p = CraftCentreOnScreen();
  if (t <= kFlashTicks) {
    // The disc is 242 wide at tick 1 and 234 at tick 2, then drops to 190 at tick 3 and loses 20 a
    // tick, down to 90 at tick 8.
    const std::int32_t s = t <= 2 ? 250 - 8 * t : 250 - 20 * t;
    DrawDisc(p, s);
    DrawSparkLines(p, s);
    return;
  }
  DrawBeamsTo(p, kGroupEnemies);
  DrawBeamsTo(p, kGroupContactEnemies);
}

}  // namespace korvane
