#include "gallery/stages/seagulls_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_two_waves.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::SeagullsStage {

std::array<Flier, kFlierCount> fliers{};

namespace {

using namespace world_two_sheet;

constexpr int kHoleLimitY = 234;
constexpr int kHudBottom = 30;  // fliers above this cross the time, bullets and score

void Take(Flier& f, const SheetRect& frame) {
  f.width = frame.w;
  f.height = frame.h;
  f.frameX = frame.x;
  f.frameY = frame.y;
}

bool Mirrored(int state) {
  return (state >= 1 && state <= 4) || state == 7 || state == 8 || (state >= 21 && state <= 28);
}

bool Flying(int state) {
  const int phase = state % 10;
  return state < 40 && phase >= 1 && phase <= 4;
}

void DrawObject(const Flier& f) {
  if (Mirrored(f.state)) {
    DrawScene(f.x, f.y, -f.width, f.height, f.frameX + f.width, f.frameY);
  } else {
    DrawScene(f.x, f.y, f.width, f.height, f.frameX, f.frameY);
  }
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
  DrawObject(f);
  const int phase = f.state - first;
  const bool gone = right ? (f.x > 240 || (phase == 3 && f.x >= 240)) : f.x < (first < 20 ? -41 : -23);
  if (gone) {
    f.state = right ? 99 : 0;
    return;
  }
  static constexpr int kNextFrame[] = {1, 2, 1, 0};
  f.state = first + (phase + 1) % 4;
  f.frameX = frame0 + kNextFrame[phase] * f.width;
}

void Fall(Flier& f, const SheetRect& falling, int splashFromY, int nudgeX) {
  Take(f, falling);
  f.y += 20;
  DrawObject(f);
  if (f.y < splashFromY) return;
  Take(f, kSplash);
  f.x -= nudgeX;
  f.y = 213;
  ++f.state;
}

void StepFlier(Flier& f) {
  switch (f.state) {
    case 1: case 2: case 3: case 4: Fly(f, 1, kGull.x, true); break;
    case 11: case 12: case 13: case 14: Fly(f, 11, kGull.x, false); break;
    case 21: case 22: case 23: case 24: Fly(f, 21, kFlyingFish.x, true); break;
    case 31: case 32: case 33: case 34: Fly(f, 31, kFlyingFish.x, false); break;
    case 5: case 25:
    case 6: case 26:
      f.frameX = (f.state < 20 ? kBurstScoreX : kBurstNoScoreX) + (f.state % 10 == 6 ? kBurstSize : 0);
      DrawObject(f);
      ++f.state;
      break;
    case 7: Fall(f, kGullFalling, 214, 5); break;
    case 27: Fall(f, kFlyingFishFalling, 213, 1); break;
    case 8: case 28:
      DrawObject(f);
      f.frameX += kSplash.w;
      if (f.frameX >= kSplash.w * kSplashFrames) f.state = 99;
      break;
    default: break;
  }
}

void SetUp() {
  g.spawnPeriodMs = 500;
  g.stepPeriodMs = 120;
  g.waveFrame = 0;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (g.rulesCardShown != 0) {
    DrawRulesCard();
    return;
  }
  DrawLives();
  for (const Flier& f : fliers) {
    if (f.state != 0) DrawObject(f);
  }
  DrawBullets(g.bullets);
  DrawWaveStrip(0);
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (Flier& f : fliers) {
    const std::int32_t driftY = f.driftY;
    f = Flier{};
    f.driftY = driftY;
    Take(f, kGull);
  }
}

void Spawn() {
  for (Flier& f : fliers) {
    if (f.state != 0) continue;
    f.rising = 0;
    f.sinking = 0;
    f.y = 16 + static_cast<int>(Random() % 165);
    if (Random() % 3 != 0) {
      if (f.y >= 130) {
        f.rising = 1;
      } else {
        f.sinking = 1;
      }
      f.driftY = 1 + static_cast<int>(Random() % 3);
    }
    f.speedX = 5 + static_cast<int>(Random() % 9);
    if (f.speedX < 8) f.driftY = 0;
    const bool fromLeft = (Random() & 1) != 0;
    const bool fish = Random() % 3 == 0;
    f.x = fromLeft ? 0 : 224;
    f.state = (fish ? 20 : 0) + (fromLeft ? 1 : 11);
    Take(f, fish ? kFlyingFish : kGull);
    return;
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 400;
    g.stepPeriodMs = 110;
  }
  for (Flier& f : fliers) {
    if (f.state == 0) continue;
    EraseFromScene(f.x - 2, f.y, f.width + 2, f.height);
    if (f.state == 99) f.state = 0;
    if (f.y < kHudBottom) {
      DrawBullets(g.bullets);
      DrawTimeLeft();
      UpdateScore();
    }
  }
  DrawBulletHoles();
  for (Flier& f : fliers) StepFlier(f);
}

void HitTest(int x, int y) {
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
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawCommon(kAtLeast, 65, 214);
  DrawLargeDigit(g.requirementDigits[0], 83, 214);
  DrawLargeDigit(g.requirementDigits[1], 95, 214);
  DrawScene(46, 205, kGull.w, kGull.h, kGull.x, kGull.y);
  DrawScene(154, 203, kFlyingFish.w, kFlyingFish.h, kFlyingFish.x, kFlyingFish.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{12,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(300, AdvanceWaveStrip),
                           Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          5};

}  // namespace tumbalo::SeagullsStage
