/*
 * Keeps a fixed pool of fish slots, each driven by its state. Spawn fills a free slot, Step
 * erases, moves and redraws the fish in use, and HitTest turns a swimming fish into a burst or a
 * flashing struck one. Finished fish are marked kErase and pass through one more Step before their
 * slot is free, so a slot's position and size must stay intact until then.
 */
#include "gallery/stages/small_fish_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_eight_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::SmallFishStage {

std::array<Fish, kSlots> fish{};

namespace {

using namespace world_eight_sheet;

constexpr int kFlashDraws = 6;

// Step shortens both periods near the end of the stage, so they have to be set back here for the
// next play.
void SetUp() {
  g.spawnPeriodMs = 600;
  g.stepPeriodMs = 130;
  g.bullets = 6;
  Reset();
}

// Only draws, without moving a fish or changing its frame, so extra repaints do not speed the
// stage up.
void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Fish& f : fish) {
    if (f.state != kFree) DrawFish(f);
  }
}

void SetPicture(Fish& f, const SheetRect& picture, int srcX) {
  f.srcX = srcX;
  f.srcY = picture.y;
  f.width = picture.w;
  f.height = picture.h;
}

// The swimming frames switch at every step.
void NextFrame(Fish& f) {
  // Each kind flips between two source positions: the small fish by row, the others by column. A
  // struck fish alternates its struck picture with the second swimming frame, which makes it
  // flash.
  switch (f.state) {
    case kSmall: f.srcY = f.srcY == kSmallFish.y ? kSmallFishFrame2Y : kSmallFish.y; break;
    case kBig: f.srcX = f.srcX == kBigFish.x ? kBigFishFrame2X : kBigFish.x; break;
    case kPuffer: f.srcX = f.srcX == kPufferPicture.x ? kPufferFrame2X : kPufferPicture.x; break;
    case kBigStruck: f.srcX = f.srcX == kBigFishStruckX ? kBigFishFrame2X : kBigFishStruckX; break;
    case kPufferStruck: f.srcX = f.srcX == kPufferStruckX ? kPufferFrame2X : kPufferStruckX; break;
    default: break;
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

// Clearing the state is enough, because Spawn sets every other field when it takes a slot.
void Reset() {
  for (Fish& f : fish) f.state = kFree;
}

void Spawn() {
  for (Fish& f : fish) {
    if (f.state != kFree) continue;
    f.direction = static_cast<std::int32_t>(Random() & 1);
    // Both starts lie at or past the limits that Step checks, but Step moves the fish first: from
    // 242 the slowest fish goes to 237, and from -30 to -25, both inside.
    f.x = f.direction == 1 ? -30 : 242;
    f.speed = 5 + static_cast<std::int32_t>(Random() % 10);
    f.y = 30 + static_cast<std::int32_t>(Random() % 190);
    f.flashes = 0;
    // Draws 0, 3 and 4 all give a small fish, so three in five are targets.
    switch (Random() % 5) {
      case 1:
        f.state = kBig;
        SetPicture(f, kBigFish, kBigFishFrame2X);
        break;
      case 2:
        f.state = kPuffer;
        SetPicture(f, kPufferPicture, kPufferFrame2X);
        break;
      default:
        f.state = kSmall;
        SetPicture(f, kSmallFish, kSmallFish.x);
        break;
    }
    return;
  }
}

void DrawFish(const Fish& f) {
  if (f.state == kBursting) {
    DrawScene(f.x - 1, f.y - 8, f.width, f.height, f.srcX, f.srcY);
    DrawScene(f.x + 5, f.y + 8, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
  } else if (f.direction == 1) {
    // The negative width goes with a source x at the picture's right edge, which mirrors the fish.
    // HitTest uses the same box for both directions.
    DrawScene(f.x, f.y, -f.width, f.height, f.srcX + f.width, f.srcY);
  } else {
    DrawScene(f.x, f.y, f.width, f.height, f.srcX, f.srcY);
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 300;
    g.stepPeriodMs = 100;
  }
  for (Fish& f : fish) {
    if (f.state == kFree) continue;
    if (f.state == kBursting) {
      // The burst and its points are drawn up to 8 px above and below the fish's y, so they need a
      // rectangle of their own.
      EraseFromScene(f.x - 1, f.y - 10, 26, 30);
    } else {
      EraseFromScene(f.x, f.y - 4, f.width, f.height + 8);
    }
    // Freed only after the erase, which still needs the slot's position and size; Spawn may
    // overwrite them from now on.
    if (f.state == kErase) f.state = kFree;
  }
  // Comes after all the erasing, which can wipe holes, and before the fish, which then swim in
  // front of them.
  DrawBulletHoles();
  for (Fish& f : fish) {
    switch (f.state) {
      case kSmall:
      case kBig:
      case kPuffer:
        f.x += f.direction == 1 ? f.speed : -f.speed;
        NextFrame(f);
        DrawFish(f);
        if (f.x < -30 || f.x > 240) f.state = kErase;
        break;
      case kBursting:
        DrawFish(f);
        f.srcX += kBurstSize;
        if (f.srcX > 103) f.state = kErase;
        break;
      case kBigStruck:
      case kPufferStruck:
        DrawFish(f);
        NextFrame(f);
        // The count is tested after drawing, so a struck fish is drawn by seven Steps, staying
        // where it was hit.
        if (++f.flashes > kFlashDraws) f.state = kErase;
        break;
      default: break;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x, y, x + 2, y + 2};
  for (Fish& f : fish) {
    // Relies on the three swimming states being numbered in a row. Struck and bursting fish fall
    // outside the range, so a fish cannot be counted twice.
    if (f.state < kSmall || f.state > kPuffer) continue;
    const RECT box{f.x + 2, f.y + 1, f.x + f.width - 2, f.y + f.height - 1};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    // The hole was added before the search; giving it back on a hit leaves holes only where a shot
    // met no fish.
    FreeBulletHole(hole);
    if (f.state == kSmall) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      f.state = kBursting;
      f.srcX = kBurstX;
      f.srcY = kBurstY;
      f.width = kBurstSize;
      f.height = kBurstSize;
    } else {
      ++g.misses;
      // The picture has to be chosen before the next line overwrites the state that it depends on.
      f.srcX = f.state == kBig ? kBigFishStruckX : kPufferStruckX;
      f.state = f.state == kBig ? kBigStruck : kPufferStruck;
      f.flashes = 0;
    }
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  TransparentImage(g.windowDc, 30, 208, 35, 22, g.sceneSheetDc, kSmallFish.x, kSmallFishFrame2Y, kSmallFish.w,
                   kSmallFish.h, g.colorKey);
  DrawCommon(kAtLeast, 69, 214);
  DrawCardDigit(g.requirementDigits[0], 88, 214);
  DrawCardDigit(g.requirementDigits[1], 100, 214);
  DrawScene(138, 204, 32, 32, 0, 353);
  DrawScene(171, 205, 31, 27, kBigFish.x, 352);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{71,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::SmallFishStage
