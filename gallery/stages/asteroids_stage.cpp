/*
 * Lets asteroids appear in free slots and grow until they are shot or reach the player. Spawn,
 * Grow and Animate run on separate periods over the same slots: Grow enlarges the approaching
 * ones, Animate repaints the field and plays out explosions. HitTest turns an approaching asteroid
 * into an exploding one; Animate later moves it on to kErase and, one run after that, clears its
 * picture and frees the slot.
 */
#include "gallery/stages/asteroids_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "gallery/stages/world_nine_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::AsteroidsStage {

std::array<Asteroid, kSlots> asteroids{};

namespace {

using namespace world_nine_sheet;

// The asteroid's current size; a new one (size -1) is 0 x 0.
SheetRect SizeOf(const Asteroid& a) {
  // The empty size keeps a new asteroid from being drawn or hit before its first Grow, as
  // IntersectRect finds nothing in an empty rectangle.
  if (a.size < 0 || a.size > kLargest) return SheetRect{0, 0, 0, 0};
  return kAsteroidSizes[static_cast<std::size_t>(a.size)];
}

void SetUp() {
  // Both periods must be set again for a new play, because Animate shortens them near the end.
  g.spawnPeriodMs = 800;
  g.stepPeriodMs = 300;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Asteroid& a : asteroids) {
    if (a.state != kFree) DrawAsteroid(a);
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

// Clearing the state is enough: Spawn fills in the other fields when it takes a slot.
void Reset() {
  for (Asteroid& a : asteroids) a.state = kFree;
}

void Spawn() {
  for (Asteroid& a : asteroids) {
    if (a.state != kFree) continue;
    a.state = kApproaching;
    a.x = 10 + static_cast<std::int32_t>(Random() % 200);
    a.y = 30 + static_cast<std::int32_t>(Random() % 190);
    a.size = -1;
    a.srcX = kAsteroidSizes[0].x;
    a.srcY = kAsteroidSizes[0].y;
    return;
  }
}

void Grow() {
  // Erased in a pass of their own, because erasing one after its neighbour was drawn could cut a
  // piece out of the neighbour.
  for (const Asteroid& a : asteroids) {
    if (a.state != kApproaching) continue;
    const SheetRect s = SizeOf(a);
    EraseFromScene(a.x, a.y, s.w, s.h);
  }
  for (Asteroid& a : asteroids) {
    if (a.state != kApproaching) continue;
    // Size goes from -1 to 0 at the first Grow and reaches 17 at the 18th, so the 19th ends the
    // stage. stageFailed is set before EndStage because ShowResult reads it.
    if (a.size >= kLargest) {
      g.stagePassed = 0;
      g.stageFailed = 1;
      EndStage();
      return;
    }
    ++a.size;
    a.srcX = SizeOf(a).x;
    a.srcY = SizeOf(a).y;
    DrawAsteroid(a);
  }
}

void Animate() {
  // Once the stage is over (an asteroid got through in this same tick) the result card is
  // on the screen: nothing more is drawn over it.
  if (g.stageOver != 0) return;
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 600;
    g.stepPeriodMs = 200;
  }
  for (Asteroid& a : asteroids) {
    if (a.state == kFree) continue;
    const SheetRect s = SizeOf(a);
    // The 5 px margin matches the explosion in DrawAsteroid: a 20 x 20 asteroid at (100, 80)
    // bursts over 30 x 30 from (95, 75).
    EraseFromScene(a.x - 5, a.y - 5, s.w + 10, s.h + 10);
    if (a.state == kErase) a.state = kFree;
  }
  DrawBulletHoles();
  for (Asteroid& a : asteroids) {
    if (a.state == kApproaching) {
      DrawAsteroid(a);
    } else if (a.state == kExploding) {
      DrawAsteroid(a);
      a.srcX += kRockBurstSize;
      // The last picture stays until the next run, whose first loop erases it.
      if (a.srcX > 214) a.state = kErase;
    }
  }
}

void DrawAsteroid(const Asteroid& a) {
  const SheetRect s = SizeOf(a);
  if (s.w == 0) return;
  if (a.state == kApproaching) {
    DrawScene(a.x, a.y, s.w, s.h, a.srcX, a.srcY);
  } else if (a.state == kExploding) {
    TransparentImage(g.windowDc, a.x - 5, a.y - 5, s.w + 10, s.h + 10, g.sceneSheetDc, a.srcX, a.srcY, kRockBurstSize,
                     kRockBurstSize, g.colorKey);
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x, y, x + 2, y + 2};
  for (Asteroid& a : asteroids) {
    if (a.state != kApproaching) continue;
    const SheetRect s = SizeOf(a);
    const RECT box{a.x, a.y, a.x + s.w, a.y + s.h};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    ++g.hits;
    g.score += kPoints;
    UpdateScore();
    // The size is left as it was, so the burst is scaled to the asteroid that was struck.
    a.state = kExploding;
    a.srcX = 0;
    a.srcY = kRockBurstY;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 106, 171);
  DrawScene(87, 193, 27, 27, 182, 295);
  DrawCommon(kAtLeast, 119, 200);
  DrawCardDigit(g.requirementDigits[0], 137, 201);
  DrawCardDigit(g.requirementDigits[1], 149, 201);
  DrawCommon(kWarning, 12, 223);
  DrawScene(16, 244, 16, 16, 35, 295);
  DrawCommon(kHitBeforeItGetsYou, 39, 244);
}

void ShowResult() {
  // With a requirement of 10, 12 hits and 3 misses give 9 and do not pass; a failed stage does not
  // pass whatever the hits.
  g.stagePassed = g.stageFailed == 0 && g.hits - g.misses >= g.requirement ? 1 : 0;
  ShowStageResult();
}

// After an asteroid gets through in Grow, the rest of that tick leaves the result alone.
const StageModule kModule{81,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Grow), Every(130, Animate, true),
                           Every(100, AnimateBulletHoles, true), Every(1200, TickCountdown, true)},
                          5};

}  // namespace tumbalo::AsteroidsStage
