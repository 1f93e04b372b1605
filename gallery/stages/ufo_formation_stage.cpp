/*
 * Flies formations of five UFOs from a fixed pool of slots. Spawn fills the first inactive slot,
 * Step erases the UFOs and then moves and redraws them, and HitTest switches a struck UFO's state
 * and restarts its counter. The struck animations advance inside DrawUfo, so drawing such a UFO
 * also brings it closer to its next state. The active flag governs spawning and hits, while Step
 * goes by each UFO's own state.
 */
#include "gallery/stages/ufo_formation_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_nine_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::UfoFormationStage {

std::array<Formation, kFormations> formations{};

namespace {

using namespace world_nine_sheet;

constexpr int kSpeed = 10;
constexpr int kDive = 4;
// At 10 px a step, 40 steps carry the last UFO past the far edge: from -128 to 272 flying right,
// from 336 to -64 flying left.
constexpr int kLifeSteps = 40;
constexpr int kLastFrame = 5;

void SetUp() {
  g.spawnPeriodMs = 1500;
  g.stepPeriodMs = 150;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (Formation& f : formations) {
    if (f.active == 0) continue;
    for (int u = 0; u < kUfos; ++u) DrawUfo(f, u);
  }
}

// A UFO flying with its formation, diving once past the formation's turning line.
void Fly(Formation& f, std::size_t u) {
  if (f.direction == 1) {
    f.x[u] += kSpeed;
    // Each UFO tests its own x after moving, so they dive one behind another: the first reaches 90
    // on its ninth step, the second, 32 px behind, reaches 88 on its twelfth.
    if (f.diving != 0 && f.x[u] >= 81) f.y[u] += kDive;
  } else {
    f.x[u] -= kSpeed;
    if (f.diving != 0 && f.x[u] < 140) f.y[u] += kDive;
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (Formation& f : formations) {
    f.active = 0;
    // The states must go as well as the flag, because Step works by state and would go on flying
    // the UFOs of the last play.
    f.state.fill(kFree);
  }
}

void Spawn() {
  for (Formation& f : formations) {
    if (f.active != 0) continue;
    f.active = 1;
    f.direction = static_cast<std::int32_t>(Random() & 1);
    f.diving = static_cast<std::int32_t>(Random() & 1);
    const std::int32_t y = 30 + static_cast<std::int32_t>(Random() % (f.direction == 1 ? 160 : 200));
    for (std::size_t u = 0; u < kUfos; ++u) {
      const auto step = static_cast<std::int32_t>(32 * u);
      // UFO 0 leads and the last one is the tail: x starts at 0, -32, -64, -96 and -128 going
      // right, and at 208 to 336 going left.
      f.x[u] = f.direction == 1 ? -step : 208 + step;
      f.y[u] = y;
      f.state[u] = f.direction == 1 ? kRight : kLeft;
      f.marked[u] = static_cast<std::int32_t>(Random() & 1);
      f.counter[u] = 0;
    }
    f.width = kUfo.w;
    f.height = kUfo.h;
    f.age = 0;
    return;
  }
}

void DrawUfo(Formation& f, int ufo) {
  const auto u = static_cast<std::size_t>(ufo);
  switch (f.state[u]) {
    case kRight:
    case kLeft:
      DrawScene(f.x[u], f.y[u], kUfo.w, kUfo.h, f.marked[u] != 0 ? kMarkedUfoX : kUfo.x, kUfo.y);
      break;
    case kExploding: {
      const int frame = f.counter[u];
      // The 32 x 30 frame is squeezed into the UFO's 32 x 28, so that the erase in Step covers all
      // of it.
      TransparentImage(g.windowDc, f.x[u], f.y[u], kUfo.w, kUfo.h, g.sceneSheetDc, kExplosionW * frame, kExplosionY,
                       kExplosionW, kExplosionH, g.colorKey);
      DrawScene(f.x[u] + 8, f.y[u] + 11, kUfoPoints50.w, kUfoPoints50.h, kUfoPoints50.x, kUfoPoints50.y);
      // A counter of 5 means that frames 0 to 5 have been drawn. The last one stays until the next
      // Step, which erases it and frees the UFO.
      if (f.counter[u]++ >= kLastFrame) f.state[u] = kErase;
      break;
    }
    case kFlashing:
      DrawScene(f.x[u], f.y[u], kUfo.w, kUfo.h, f.counter[u] % 2 != 0 ? kUfo.x : kUfoFlashX, kUfo.y);
      if (f.counter[u]++ >= kLastFrame) f.state[u] = f.direction == 1 ? kRight : kLeft;
      break;
    default: break;
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 800;
    g.stepPeriodMs = 130;
  }
  // Every formation, active or not: a formation that went inactive may still hold an
  // explosion drawn in its last step, which must not stay on the screen.
  for (Formation& f : formations) {
    for (std::size_t u = 0; u < kUfos; ++u) {
      if (f.state[u] == kFree) continue;
      // All erasing comes before any drawing; otherwise restoring one UFO's background could cut
      // into a neighbour just drawn.
      EraseFromScene(f.x[u], f.y[u], kUfo.w, kUfo.h);
      if (f.state[u] == kErase) f.state[u] = kFree;
      if (f.y[u] > 270) {
        DrawLives();
        if (ReloadCorner() == 3 || ReloadCorner() == 4) DrawBullets(g.bullets);
      }
    }
  }
  DrawBulletHoles();
  for (Formation& f : formations) {
    // Expiry ends hits and opens the slot to Spawn. UFOs still flying keep their states and are
    // drawn until the slot is taken again.
    if (f.active != 0 && ++f.age > kLifeSteps) f.active = 0;
    for (std::size_t u = 0; u < kUfos; ++u) {
      const int ufo = static_cast<int>(u);
      switch (f.state[u]) {
        case kRight:
        case kLeft:
          Fly(f, u);
          DrawUfo(f, ufo);
          break;
        case kExploding: DrawUfo(f, ufo); break;
        case kFlashing: {
          Fly(f, u);
          const std::int32_t tail = f.x[kUfos - 1];
          if ((f.direction == 1 && tail > 240) || (f.direction == 0 && tail < -32)) f.active = 0;
          DrawUfo(f, ufo);
          break;
        }
        default: break;
      }
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Formation& f : formations) {
    if (f.active == 0) continue;
    for (std::size_t u = 0; u < kUfos; ++u) {
      if (f.state[u] != kRight && f.state[u] != kLeft) continue;
      const RECT box{f.x[u], f.y[u], f.x[u] + kUfo.w, f.y[u] + kUfo.h};
      RECT met{};
      if (IntersectRect(&met, &shot, &box) == 0) continue;
      if (f.marked[u] != 0) {
        ++g.hits;
        g.score += kPoints;
        UpdateScore();
        f.state[u] = kExploding;
      } else {
        ++g.misses;
        f.state[u] = kFlashing;
      }
      // A finished flash leaves the counter at 6; without this restart the next flash would end
      // after a single draw.
      f.counter[u] = 0;
      // The hole is given up when a UFO is struck. A shot that meets none keeps its hole and
      // counts as neither hit nor miss.
      FreeBulletHole(hole);
      return;
    }
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawScene(31, 207, kUfo.w, kUfo.h, kMarkedUfoX, kUfo.y);
  DrawCommon(kAtLeast, 70, 214);
  DrawCardDigit(g.requirementDigits[0], 85, 214);
  DrawCardDigit(g.requirementDigits[1], 97, 214);
  DrawScene(149, 207, kUfo.w, kUfo.h, kUfo.x, kUfo.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{83,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::UfoFormationStage
