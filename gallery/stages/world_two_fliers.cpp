/*
 * Runs the fliers as a state machine over a fixed set of slots. The tens of a state give kind and
 * direction, the units the phase: SpawnFlier enters at 1, 11, 21 or 31, Fly cycles four wing
 * beats, and ShootFliers jumps to 5 or 25, from where StepFlier goes through burst, fall and
 * splash to 99. EraseFliers must run before MoveFliers in a step, because it clears the box the
 * last drawing used and turns 99 into a free slot.
 */
#include "gallery/stages/world_two_fliers.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_two_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo {
namespace {

using namespace world_two_sheet;

constexpr int kPoints = 50;
constexpr int kHoleLimitY = 234;  // shots into the sea leave no hole
constexpr int kHudBottom = 30;    // fliers above this cross the time, bullets and score
constexpr int kSplashTop = 213;

void Take(Flier& f, const SheetRect& frame) {
  f.width = frame.w;
  f.height = frame.h;
  f.frameX = frame.x;
  f.frameY = frame.y;
}

// The sheet's fliers face left, so those flying right are flipped. States 5 and 6 stay unflipped
// because their burst contains the points, which would read backwards.
bool Mirrored(int state) {
  return (state >= 1 && state <= 4) || state == 7 || state == 8 || (state >= 21 && state <= 28);
}

// Burst, fall and splash have phases 5 to 8, so a struck flier can't be struck again; 0 and 99
// fail the phase test as well.
bool Flying(int state) {
  const int phase = state % 10;
  return state < 40 && phase >= 1 && phase <= 4;
}

void Drift(Flier& f) {
  if (f.sinking == 1) f.y += f.driftY;
  if (f.rising == 1) f.y -= f.driftY;
}

// One wing beat of a flier: states first to first + 3, frames from `frame0` (the next
// frames at +1, +2, +1, 0 widths).
void Fly(Flier& f, int first, int frame0, bool right) {
  f.x += right ? f.speedX : -f.speedX;
  Drift(f);
  DrawFlier(f);
  const int phase = f.state - first;
  // To the left a flier is gone once wholly off the screen, so its slot is freed at once; to the
  // right it goes through 99.
  const bool gone = right ? (f.x > 240 || (phase == 3 && f.x >= 240)) : f.x < (first < 20 ? -41 : -23);
  if (gone) {
    f.state = right ? 99 : 0;
    return;
  }
  static constexpr int kNextFrame[] = {1, 2, 1, 0};
  f.state = first + (phase + 1) % 4;
  // The new frame shows on the next step: a gull in phase 0 has just drawn x 0 and moves on to 1 *
  // 16 = 16.
  f.frameX = frame0 + kNextFrame[phase] * f.width;
}

void Fall(Flier& f, const SheetRect& falling, int splashFromY, int nudgeX, FlierCatch caught) {
  // The body's smaller size is taken only now, so that the erase before this step still cleared
  // the whole 45 x 45 burst.
  Take(f, falling);
  f.y += 20;
  DrawFlier(f);
  if (caught != nullptr && caught(f)) {
    f.state = 99;
    return;
  }
  // A gull struck at y 100 is drawn at 120, 140 and so on to 220, which passes 214; the splash
  // then starts at 213 on the next step.
  if (f.y < splashFromY) return;
  Take(f, kSplash);
  f.x -= nudgeX;
  f.y = kSplashTop;
  ++f.state;
}

void StepFlier(Flier& f, FlierCatch caught) {
  switch (f.state) {
    case 1: case 2: case 3: case 4: Fly(f, 1, kGull.x, true); break;
    case 11: case 12: case 13: case 14: Fly(f, 11, kGull.x, false); break;
    case 21: case 22: case 23: case 24: Fly(f, 21, kFlyingFish.x, true); break;
    case 31: case 32: case 33: case 34: Fly(f, 31, kFlyingFish.x, false); break;
    case 5: case 25:
    case 6: case 26:
      f.frameX = (f.state < 20 ? kBurstScoreX : kBurstNoScoreX) + (f.state % 10 == 6 ? kBurstSize : 0);
      DrawFlier(f);
      ++f.state;
      break;
    case 7: Fall(f, kGullFalling, 214, 5, caught); break;
    case 27: Fall(f, kFlyingFishFalling, 213, 1, caught); break;
    case 8: case 28:
      DrawFlier(f);
      f.frameX += kSplash.w;
      // Frames at x 0, 50 and 100 are drawn; reaching 150 ends the splash.
      if (f.frameX >= kSplash.w * kSplashFrames) f.state = 99;
      break;
    default: break;
  }
}

}  // namespace

void ResetFliers(std::span<Flier> fliers) {
  for (Flier& f : fliers) {
    const std::int32_t driftY = f.driftY;
    f = Flier{};
    f.driftY = driftY;
    Take(f, kGull);
  }
}

void SpawnFlier(std::span<Flier> fliers, const FlierSpawnRule& rule) {
  for (Flier& f : fliers) {
    if (f.state != 0) continue;
    f.rising = 0;
    f.sinking = 0;
    f.y = rule.firstY + static_cast<int>(Random() % static_cast<DWORD>(rule.yChoices));
    // Two fliers in three drift. For the others both flags stay 0, so a driftY kept from before
    // has no effect.
    if (Random() % 3 != 0) {
      if (f.y >= rule.climbFromY) {
        f.rising = 1;
      } else {
        f.sinking = 1;
      }
      f.driftY = 1 + static_cast<int>(Random() % static_cast<DWORD>(rule.driftChoices));
    }
    f.speedX = 5 + static_cast<int>(Random() % 9);
    // Speeds run from 5 to 13; the slow ones, 5 to 7, fly level even if a drift was drawn.
    if (f.speedX < 8) f.driftY = 0;
    const bool fromLeft = (Random() & 1) != 0;
    const bool fish = rule.drawsFish();
    f.x = fromLeft ? 0 : 224;
    f.state = (fish ? 20 : 0) + (fromLeft ? 1 : 11);
    Take(f, fish ? kFlyingFish : kGull);
    return;
  }
}

void EraseFliers(std::span<Flier> fliers) {
  for (Flier& f : fliers) {
    if (f.state == 0) continue;
    EraseFromScene(f.x - 2, f.y, f.width + 2, f.height);
    if (f.state == 99) f.state = 0;
    // Restoring the background up here also wipes the readouts, so they are drawn again.
    if (f.y < kHudBottom) {
      DrawBullets(g.bullets);
      DrawTimeLeft();
      UpdateScore();
    }
  }
}

void MoveFliers(std::span<Flier> fliers, FlierCatch caught) {
  for (Flier& f : fliers) StepFlier(f, caught);
}

void DrawFlier(const Flier& f) {
  if (Mirrored(f.state)) {
    DrawScene(f.x, f.y, -f.width, f.height, f.frameX + f.width, f.frameY);
  } else {
    DrawScene(f.x, f.y, f.width, f.height, f.frameX, f.frameY);
  }
}

void DrawLiveFliers(std::span<const Flier> fliers) {
  for (const Flier& f : fliers) {
    if (f.state != 0) DrawFlier(f);
  }
}

void ShootFliers(std::span<Flier> fliers, int x, int y) {
  // The hole is made before the test for a hit, and a struck flier gives it back.
  const int hole = y < kHoleLimitY ? AddBulletHole(x, y) : kNoHoleSlot;
  const RECT shot{x - 2, y - 2, x + 2, y + 2};
  for (Flier& f : fliers) {
    if (!Flying(f.state)) continue;
    const RECT box{f.x, f.y, f.x + f.width, f.y + f.height};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (f.state >= 20) {
      ++g.misses;
      f.state = 25;
      f.frameX = kBurstNoScoreX;
    } else {
      ++g.hits;
      f.state = 5;
      f.frameX = kBurstScoreX;
      g.score += kPoints;
      UpdateScore();
    }
    f.frameY = kBurstY;
    f.width = kBurstSize;
    f.height = kBurstSize;
    FreeBulletHole(hole);
    // One shot strikes at most one flier, the first in slot order that its 4 x 4 box meets.
    return;
  }
}

}  // namespace tumbalo
