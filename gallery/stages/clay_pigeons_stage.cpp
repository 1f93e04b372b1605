/*
 * Flies and bursts discs held in a fixed pool of slots, with the state driving both drawing and
 * reuse. Spawn fills a free slot and Step moves the disc until HitTest strikes it or its flight
 * runs out. A struck disc goes 1, 12, 13, 88, 0 and an unstruck one 1, 99, 0. The two end states
 * differ because a burst and a disc need different areas erased before the slot is freed.
 */
#include "gallery/stages/clay_pigeons_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_three_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::ClayPigeonsStage {

std::array<Disc, kDiscCount> discs{};
std::int32_t sideFlag = 0;

namespace {

using namespace world_three_sheet;

constexpr int kLifeSteps = 40;
constexpr int kMinSpeed = 2;
constexpr int kSmallestWidth = 11;
constexpr int kBurstOffsetX = 15;
constexpr int kBurstOffsetY = 10;

int Mod(int n) { return static_cast<int>(Random() % static_cast<DWORD>(n)); }

void SetUp() {
  g.spawnPeriodMs = 1000;
  g.stepPeriodMs = 100;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  Step();  // a repaint moves the discs on one step
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

void Fly(Disc& d) {
  const int dx = static_cast<int>(d.slopeX * d.speed);
  d.x += d.movesRight == 1 ? dx : -dx;
  d.y -= static_cast<int>(d.slopeY * d.speed);
  if (++d.age == kLifeSteps) d.state = 99;  // still drawn this step
  // Nine shrinks, one every second step, take the width from 20 to 11. After that shrinkCount is
  // no longer reset and runs past 2, so the test stays false.
  if (++d.shrinkCount == 2 && d.width > kSmallestWidth) {
    d.shrinkCount = 0;
    // The frames lie side by side, each as wide as the disc it shows, so the old width must be
    // added before it is reduced: the second frame starts 20 along, the third 39.
    d.frameX += d.width;
    --d.width;
    --d.height;
    d.x += d.movesRight == 1 ? 1 : -1;
    --d.y;
  }
  DrawScene(d.x, d.y, d.width, d.height, d.frameX, kDiscY);
  d.speed = std::max(d.speed - 1, kMinSpeed);
}

void Burst(Disc& d) {
  DrawScene(d.x - kBurstOffsetX, d.y - kBurstOffsetY, kDiscBurst.w, kDiscBurst.h, d.frameX, kDiscBurst.y);
  DrawScene(d.x - 3, d.y + 1, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
  d.frameX += kDiscBurst.w;
  if (d.frameX == kDiscBurst.w * kDiscBurstFrames) d.state = 88;
}

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() { discs.fill(Disc{}); }

void Spawn() {
  const auto free = std::find_if(discs.begin(), discs.end(), [](const Disc& d) { return d.state == 0; });
  if (free != discs.end()) {
    Disc& d = *free;
    if (sideFlag == 1) {
      sideFlag = 0;
      d.movesRight = 1;
      d.x = -20;
    } else {
      sideFlag = 1;
      d.movesRight = 0;
      d.x = 240;
    }
    d.y = 180 + Mod(40);
    d.state = 1;
    // Each term draws its own number, in this order.
    const auto reach = [&d](int r) { return d.movesRight == 1 ? r - d.x + 210 : d.x - r; };
    const auto rise = [&d](int r) { return d.y - r; };
    // With x at 240, y at 192 and four draws of 0, slopeX is 240 / 192 = 1.25 and slopeY 192 / 240
    // = 0.8, so the first step at speed 15 goes 18 left (18.75 cut) and 12 up. The divisors cannot
    // be 0: rise is at least 151 and reach at least 211.
    const int reach1 = reach(Mod(30));
    const int rise2 = rise(Mod(30));
    const int rise3 = rise(Mod(30));
    const int reach4 = reach(Mod(30));
    d.slopeX = static_cast<double>(reach1) / static_cast<double>(rise2);
    d.slopeY = static_cast<double>(rise3) / static_cast<double>(reach4);
    d.width = kDisc.w;
    d.height = kDisc.h;
    d.frameX = kDisc.x;
    d.frameY = kDiscY;
    d.speed = 15;
    d.shrinkCount = 0;
    d.age = 0;
  }
  PlayGameSound(g.mainWindow, SoundId::Launch);
}

void Step() {
  if (g.timeLeft < 10) g.spawnPeriodMs = 500;
  // All old pictures are erased before any disc is drawn, since one disc's erase could cut into a
  // neighbour. The bullet holes are then put back, beneath the discs.
  for (Disc& d : discs) {
    if (d.state == 1 || d.state == 12 || d.state == 99) {
      EraseFromScene(d.x, d.y, d.width + 2, d.height + 2);
      if (d.state == 99) d.state = 0;
      if (d.state == 12) d.state = 13;
    }
    if (d.state == 13 || d.state == 88) {
      EraseFromScene(d.x - kBurstOffsetX, d.y - kBurstOffsetY, kDiscBurst.w, kDiscBurst.h);
      if (d.state == 88) d.state = 0;
    }
  }
  DrawBulletHoles();
  for (Disc& d : discs) {
    if (d.state == 1) {
      Fly(d);
    } else if (d.state == 13) {
      Burst(d);
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Disc& d : discs) {
    if (d.state != 1) continue;
    const RECT box{d.x, d.y, d.x + d.width, d.y + d.height};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    ++g.hits;
    g.score += kPoints;
    UpdateScore();
    d.state = 12;
    // frameX now steps along the burst strip instead of the disc frames, so it must restart at 0
    // for Burst to end after kDiscBurstFrames steps.
    d.frameX = 0;
    // A hole stays only for a shot that strikes no disc.
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawScene(93, 211, kDisc.w, kDisc.h, kDisc.x, kDisc.y);
  DrawCommon(kAtLeast, 121, 209);
  DrawCardDigit(g.requirementDigits[0], 139, 210);
  DrawCardDigit(g.requirementDigits[1], 151, 210);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{21,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::ClayPigeonsStage
