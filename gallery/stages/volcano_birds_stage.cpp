/*
 * Runs a pool of fliers as small state machines, beasts in states 1 to 3 and birds in 10 to 12.
 * Spawn fills the first free slot, HitTest turns a flying one into a burst, and MoveFlier carries
 * it through the fall to 99. Step erases the fliers where they were last drawn, frees those at 99,
 * then moves and redraws the rest, with the volcano calls in between.
 */
#include "gallery/stages/volcano_birds_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/stage_kit.h"
#include "gallery/stages/world_four_sheet.h"
#include "handheld/crt.h"

namespace tumbalo::VolcanoBirdsStage {

Volcanoes volcanoes{};
std::array<Flier, kFlierCount> fliers{};

namespace {

using namespace world_four_sheet;

constexpr int kBurstLength = 84;  // three burst frames
constexpr int kClimbBelowY = 130;

bool IsBird(const Flier& f) { return f.state >= 10 && f.state < 20; }

// n must be above 0; the result runs from 0 to n - 1.
int Mod(int n) { return static_cast<int>(Random() % static_cast<DWORD>(n)); }

void DrawFlier(const Flier& f) {
  if (f.state == 1 || f.state == 10) {
    const int offset = (f.animFrame == 3 ? 1 : f.animFrame) * f.width;
    if (f.movesRight == 1) {
      // A negative width mirrors the picture, so the source x is the frame's right edge: for the
      // bird's frame 2 it is 124 + 13 + 26 = 163.
      DrawScene(f.x, f.y, -f.width, f.height, f.frameX + f.width + offset, f.frameY);
    } else {
      DrawScene(f.x, f.y, f.width, f.height, f.frameX + offset, f.frameY);
    }
  } else if (f.state == 11) {
    // A struck beast does not come here: HitTest gives it the burst's full 28 x 28, so state 2
    // takes the plain branch below.
    DrawSceneScaled(f.x, f.y, f.width, f.height, {f.frameX, f.frameY, kBurst.w, kBurst.h});
  } else {
    DrawScene(f.x, f.y, f.width, f.height, f.frameX, f.frameY);
  }
}

void Take(Flier& f, const SheetRect& frame) {
  f.frameX = frame.x;
  f.frameY = frame.y;
  f.width = frame.w;
  f.height = frame.h;
}

void MoveFlier(Flier& f) {
  const bool bird = IsBird(f);
  switch (f.state) {
    case 1: case 10:
      f.x += f.movesRight == 1 ? f.speedX : -f.speedX;
      f.y += f.driftY;
      DrawFlier(f);
      if (++f.animFrame > 3) f.animFrame = 0;
      if (f.x > 240 || f.x < (bird ? -kBird.w : -kBeast.w)) f.state = 99;
      break;
    case 2: case 11:
      DrawFlier(f);
      f.frameX += kBurst.w;
      // The equality relies on HitTest starting frameX at 0 and on steps of 28: the burst is drawn
      // at 0, 28 and 56, and 84 ends it.
      if (f.frameX == kBurstLength) {
        f.state = bird ? 12 : 3;
        Take(f, bird ? kBirdFalling : kBeastFalling);
      }
      break;
    case 3: case 12: {
      const SheetRect& falling = bird ? kBirdFalling : kBeastFalling;
      f.y += bird ? 15 : 20;
      DrawFlier(f);
      if (f.y > 239) f.state = 99;
      f.frameX = f.frameX == falling.x ? falling.x + falling.w : falling.x;
      break;
    }
    default: break;
  }
}

void SetUp() {
  g.spawnPeriodMs = 700;
  g.stepPeriodMs = 130;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  // The craters go first so that fliers lie over the flames, the same order as in Step.
  DrawCraters(volcanoes);
  for (const Flier& f : fliers) {
    if (f.state != 0) DrawFlier(f);
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  ResetVolcanoes(volcanoes);
  fliers.fill(Flier{});
}

void Spawn() {
  const auto free = std::find_if(fliers.begin(), fliers.end(), [](const Flier& f) { return f.state == 0; });
  if (free == fliers.end()) return;
  Flier& f = *free;
  // The slot's index picks the side: even slots enter at x 240 and fly left, odd ones enter from
  // the left edge.
  const bool right = (free - fliers.begin()) % 2 == 1;
  const bool bird = Random() % 3 != 0;
  f.state = bird ? 10 : 1;
  // This must come before x is set, since a flier from the left starts at minus its width.
  Take(f, bird ? kBird : kBeast);
  f.movesRight = right ? 1 : 0;
  f.x = right ? -f.width : 240;
  // The height is drawn before the speed.
  f.y = Mod(165) + 35;
  f.speedX = Mod(5) + (bird ? 8 : 5);
  // Fliers low on the screen climb, high ones sink.
  f.driftY = static_cast<int>(Random() & 3);
  if (f.y > kClimbBelowY) f.driftY = -f.driftY;
  f.animFrame = 0;
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 500;
    g.stepPeriodMs = 120;
  }
  MaybeErupt(volcanoes);
  EraseVolcanoes(volcanoes);
  for (Flier& f : fliers) {
    if (f.state == 0) continue;
    // HitTest has already cut a struck beast from 30 x 34 to 28 x 28 while its flying picture is
    // still on the screen; 2 and 6 more restore the old size.
    const int grownW = f.state == 2 ? 2 : f.state == 11 ? 11 : 0;
    const int grownH = f.state == 2 ? 6 : f.state == 11 ? 15 : 3;
    EraseFromScene(f.x, f.y, f.width + grownW, f.height + grownH);
    // A flier high in the sky or falling low takes the score or the hearts with it.
    RedrawHudCrossedBy(f.x, f.y, f.width + grownW, f.height + grownH);
    // Freed only after its last picture has been erased; freed sooner, it would be skipped above
    // and the picture would stay.
    if (f.state == 99) f.state = 0;
  }
  CountEruption(volcanoes);
  DrawBulletHoles();
  AnimateVolcanoes(volcanoes);
  for (Flier& f : fliers) MoveFlier(f);
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Flier& f : fliers) {
    // Bursting and falling fliers are passed over, so a flier counts once. Where two overlap, the
    // lower slot takes the shot.
    if ((f.state != 1 && f.state != 10) || !ShotMeets(shot, f.x, f.y, f.width, f.height)) continue;
    if (f.state == 1) {
      ++g.misses;
      f.state = 2;
      f.width = kBurst.w;
      f.height = kBurst.h;
    } else {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      f.state = 11;  // the burst drawn at the bird's own 13 x 17
    }
    f.frameX = kBurst.x;
    f.frameY = kBurst.y;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawCommon(kAtLeast, 70, 214);
  DrawCardDigit(g.requirementDigits[0], 85, 214);
  DrawCardDigit(g.requirementDigits[1], 97, 214);
  DrawSceneScaled(46, 210, 18, 22, kBird);
  DrawScene(147, 203, kBeast.w, kBeast.h, kBeast.x, kBeast.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{32,
                          HandleMessage,
                          {AtStepPeriod(Step), AtSpawnPeriod(Spawn), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::VolcanoBirdsStage
