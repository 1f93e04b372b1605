/*
 * Runs a stage where bombs thrown from three craters must be shot before they arrive, while beasts
 * cross as wrong targets. Spawn fills free slots in two fixed tables, Step erases the old pictures
 * and then moves and draws the new ones, and HitTest only switches a struck target to its burst
 * state, which Step plays out. A finished target waits in state 99 for one more erase before its
 * slot is free. A bomb that arrives ends the stage from inside Step.
 */
#include "gallery/stages/lava_bombs_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_four_sheet.h"
#include "gallery/stages/stage_kit.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::LavaBombsStage {

Volcanoes volcanoes{};
std::array<Bomb, kBombCount> bombs{};
std::array<Beast, kBeastCount> beasts{};
std::int32_t spawnToggle = 0;

namespace {

using namespace world_four_sheet;

constexpr int kRisingSteps = 9;
constexpr int kArrivingSteps = 19;
constexpr int kBurstEnd = kBurst.w * kBurstFrames;  // 140
// Both burst limits are compared with frameX. With frames 28 px wide, the step from 84 to 112
// passes this one, so a beast starts to fall before the strip ends at 140.
constexpr int kBeastBurstLast = 84;                 // the beast falls after this frame
constexpr int kHudTop = 240;                        // a beast lower down crosses the lives and bullets

// Gives 0 to n - 1, so n must not be 0; Mod(150) + 35 gives 35 to 184.
int Mod(int n) { return static_cast<int>(Random() % static_cast<DWORD>(n)); }

void DrawBomb(Bomb& b) {
  if (b.state == 3) {
    DrawSceneScaled(b.x, b.y, b.size, b.size, {b.frameX, b.frameY, b.sourceSize, b.sourceSize});
    return;
  }
  // The glow flips at each drawing, so a repaint also changes the frame.
  b.glow = b.glow == 0 ? 1 : 0;
  DrawSceneScaled(b.x, b.y, b.size, b.size, {b.frameX, b.frameY + kLavaBomb.h * b.glow, kLavaBomb.w, kLavaBomb.h});
}

void DrawBeast(const Beast& b) {
  if (b.state != 1) {
    DrawScene(b.x, b.y, b.width, b.height, b.frameX, b.frameY);
    return;
  }
  const int f = (b.animFrame == 3 ? 1 : b.animFrame) * b.width;
  if (b.movesRight == 1) {
    // The negative width, with the source starting at the frame's right edge, mirrors the picture.
    DrawScene(b.x, b.y, -b.width, b.height, b.frameX + b.width + f, b.frameY);
  } else {
    DrawScene(b.x, b.y, b.width, b.height, b.frameX + f, b.frameY);
  }
}

void SpawnBeast() {
  const auto free = std::find_if(beasts.begin(), beasts.end(), [](const Beast& b) { return b.state == 0; });
  if (free == beasts.end()) return;
  Beast& b = *free;
  // The slot decides the side: even slots enter at the right edge and fly left, odd ones enter at
  // the left and fly right.
  const bool right = (free - beasts.begin()) % 2 == 1;
  b.state = 1;
  b.movesRight = right ? 1 : 0;
  b.x = right ? -30 : 240;
  b.y = Mod(150) + 35;
  b.width = kBeast.w;
  b.height = kBeast.h;
  b.frameX = kBeast.x;
  b.frameY = kBeast.y;
  b.animFrame = 0;
  b.speed = Mod(5) + 5;
}

// False when the bomb arrived (the stage is over and the step must end).
bool MoveBomb(Bomb& b) {
  // A bomb rises 9 steps of 8 px while its side grows from 10 to 19, then sinks and grows by 2 a
  // step. It is last drawn 55 px wide, and the 19th approaching step fails the stage. That is 28
  // steps, about five seconds at 180 ms each.
  b.x += b.movesRight == 1 ? b.speedX : -b.speedX;
  if (b.state == 1) {
    b.y -= b.speedY;
    ++b.size;
    if (++b.steps == kRisingSteps) {
      b.state = 2;
      b.steps = 0;
    }
  } else {
    b.y += b.speedY;
    b.size += 2;
    if (++b.steps == kArrivingSteps) {
      b.state = 99;
      FailStageNow();
      return false;
    }
  }
  DrawBomb(b);
  return true;
}

void MoveBeast(Beast& b) {
  switch (b.state) {
    case 1:
      b.x += b.movesRight == 1 ? b.speed : -b.speed;
      DrawBeast(b);
      if (++b.animFrame > 3) b.animFrame = 0;
      if (b.x > 240 || b.x < -30) b.state = 99;
      break;
    case 2:
      DrawBeast(b);
      b.frameX += kBurst.w;
      // The sizes change together with the frame, because drawing and erasing both use the beast's
      // own width and height.
      if (b.frameX > kBeastBurstLast) {
        b.state = 3;
        b.frameX = kBeastFalling.x;
        b.frameY = kBeastFalling.y;
        b.width = kBeastFalling.w;
        b.height = kBeastFalling.h;
      }
      break;
    case 3:
      b.y += 20;
      // Drawn before the limit is tested, so the last picture stays until the next step erases it
      // in state 99.
      DrawBeast(b);
      if (b.y > 229) b.state = 99;
      b.frameX = b.frameX == kBeastFalling.x ? kBeastFalling.x + kBeastFalling.w : kBeastFalling.x;
      break;
    default: break;
  }
}

void SetUp() {
  g.spawnPeriodMs = 900;
  g.stepPeriodMs = 180;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  DrawCraters(volcanoes);
  for (Bomb& b : bombs) {
    if (b.state != 0) DrawBomb(b);
  }
  for (const Beast& b : beasts) {
    if (b.state != 0) DrawBeast(b);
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
  bombs.fill(Bomb{});
  beasts.fill(Beast{});
}

void Spawn() {
  const int crater = Mod(3);
  // The toggle comes before the search for a bomb slot, so a beast can still start when the bomb
  // table is full.
  if (spawnToggle == 1) {
    spawnToggle = 0;
    SpawnBeast();
  } else {
    ++spawnToggle;
  }
  const auto free = std::find_if(bombs.begin(), bombs.end(), [](const Bomb& b) { return b.state == 0; });
  if (free == bombs.end()) return;
  Bomb& b = *free;
  const CraterPlace& area = kCraterTable[static_cast<std::size_t>(crater)];
  b.state = 1;
  b.x = area.areaX + Mod(area.areaW);
  b.y = area.areaY + Mod(area.areaH);
  b.frameX = kLavaBomb.x;
  b.frameY = kLavaBomb.y;
  b.steps = 0;
  b.speedY = 8;
  b.sourceSize = kLavaBomb.w;
  b.size = 10;
  b.speedX = Mod(3) + 2;
  // Bombs fly away from the middle: the left crater's to the right, the right one's to
  // the left, the middle one's either way.
  b.movesRight = crater == 0 ? 1 : crater == 2 ? 0 : static_cast<int>(Random() & 1);
}

void Step() {
  // The erasing comes before the drawing, so a moving target cannot be cut by the erase of another
  // one. Bullet holes go down before the volcanoes, bombs and beasts, which therefore cover them.
  MaybeErupt(volcanoes);
  EraseVolcanoes(volcanoes);
  for (Bomb& b : bombs) {
    if (b.state == 0) continue;
    EraseFromScene(b.x, b.y, b.size, b.size);
    if (b.state == 99) b.state = 0;
  }
  for (Beast& b : beasts) {
    if (b.state == 0) continue;
    if (b.state == 2) {
      // HitTest has already shrunk the beast to the 28 px burst. The extra 2 and 6 px bring the
      // area back to 30 by 34, the flying beast's size, so nothing of it is left at the edges.
      EraseFromScene(b.x, b.y, b.width + 2, b.height + 6);
    } else {
      EraseFromScene(b.x, b.y, b.width, b.height);
      if (b.state == 99) b.state = 0;
    }
    if (b.state != 0 && b.y > kHudTop) {
      DrawLives();
      DrawBullets(g.bullets);
    }
  }
  CountEruption(volcanoes);
  DrawBulletHoles();
  AnimateVolcanoes(volcanoes);
  for (Bomb& b : bombs) {
    if (b.state == 1 || b.state == 2) {
      // The stage is over, so the remaining bombs and the beasts must not be drawn over what ends
      // it.
      if (!MoveBomb(b)) return;
    } else if (b.state == 3) {
      DrawBomb(b);
      b.frameX += kBurst.w;
      if (b.frameX >= kBurstEnd) b.state = 99;
    }
  }
  for (Beast& b : beasts) MoveBeast(b);
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // Bombs are tested before beasts, so a shot where both overlap counts as a hit. Each shot
  // strikes one target at most, and a bursting one cannot be struck again.
  for (Bomb& b : bombs) {
    if ((b.state != 1 && b.state != 2) || !ShotMeets(shot, b.x, b.y, b.size, b.size)) continue;
    ++g.hits;
    g.score += kPoints;
    UpdateScore();
    b.state = 3;
    // The burst frame is smaller on the sheet than the bomb, so the source side changes with it.
    // The drawn size stays, and the burst is as large as the bomb was.
    b.sourceSize = kBurst.w;
    b.frameX = kBurst.x;
    b.frameY = kBurst.y;
    // A shot that strikes leaves no hole; one that strikes nothing keeps its hole and counts
    // neither a hit nor a miss here.
    FreeBulletHole(hole);
    return;
  }
  for (Beast& b : beasts) {
    if (b.state != 1 || !ShotMeets(shot, b.x, b.y, b.width, b.height)) continue;
    ++g.misses;
    b.state = 2;
    b.width = kBurst.w;
    b.height = kBurst.h;
    b.frameX = kBurst.x;
    b.frameY = kBurst.y;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  DrawHitBeforeItGetsYouCard();
  DrawSceneScaled(85, 192, 28, 28, kLavaBomb);
  DrawSceneScaled(16, 244, 16, 16, kLavaBomb);
}

void ShowResult() { ShowResultUnlessFailed(); }

// Once a bomb has got through in the step, the countdown due in the same tick neither
// draws the time over the result card nor plays the warning.
const StageModule kModule{31,
                          HandleMessage,
                          {AtStepPeriod(Step), AtSpawnPeriod(Spawn), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown, true)},
                          4};

}  // namespace tumbalo::LavaBombsStage
