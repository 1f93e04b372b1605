/*
 * Drives two pools of slots, robots and the bombs they throw, each through its own chain of
 * numbered states. Spawn fills robot slots; Step erases both pools, draws the bullet holes, then
 * draws each robot and bomb and moves it to its next state. Advance throws a bomb in the middle of
 * a robot's walk, and HitTest turns either kind to its bursting state for Step to play out. State
 * 99 keeps a slot taken until its last picture has been erased.
 */
#include "gallery/stages/robot_bombs_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/stage_kit.h"
#include "gallery/stages/world_three_robots.h"
#include "gallery/stages/world_three_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::RobotBombsStage {

std::array<Robot, kRobotCount> robots{};
std::array<Bomb, kBombCount> bombs{};

namespace {

using namespace world_three_sheet;

constexpr int kSpawnsPerTick = 5;
constexpr int kBeamFlickers = 2;
constexpr int kWalkCycles = 8;
constexpr int kThrowCycle = 4;  // walk cycles done when the bomb goes
constexpr int kFailGrowth = 15;
constexpr int kBurstEnd = 225;  // past the last burst frame
constexpr int kBursting = 10;

bool Walking(int state) { return state >= 3 && state <= 5; }

void DrawRobot(const Robot& r) {
  DrawRobotPicture(r.x, r.y, r.width, r.height, r.frameX, r.frameY, r.state == kBursting);
}

void DrawBomb(const Bomb& b) {
  const SheetRect& source = b.state == kBursting ? kBlast : kBomb;
  DrawSceneScaled(b.x, b.y, b.size, b.size, {b.frameX, b.frameY, source.w, source.h});
}

// The size is not set here. The slot must already hold the starting size, which Reset, the erase
// of state 99 and the failing growth each put back.
void ThrowBomb(const Robot& r) {
  const auto free = std::find_if(bombs.begin(), bombs.end(), [](const Bomb& b) { return b.state == 0; });
  if (free == bombs.end()) return;  // the bomb is lost
  free->state = 1;
  free->x = r.x + 12;
  free->y = r.y + 14;
  free->frameX = kBomb.x;
  free->frameY = kBomb.y;
  free->growths = 0;
}

void BeamFrame(Robot& r, int frameX, int state) {
  r.frameX = frameX;
  r.frameY = kRobotBeam.y;
  r.state = state;
}

// A robot's step after it has drawn itself.
void Advance(Robot& r) {
  // The frame and state set below are those of the next step. A robot that is not shot takes 4
  // steps to beam in, 8 cycles of 3 to walk and 4 to beam out: 32 steps, or 6.4 seconds at 200 ms.
  const int beam2 = kRobotBeam.x + kRobotBeam.w;
  switch (r.state) {
    case 1: BeamFrame(r, beam2, 2); break;
    case 2:
      // States 1 and 2 alternate until the second flicker is counted; count then starts again from
      // 0 for the walk cycles.
      if (++r.count == kBeamFlickers) {
        r.count = 0;
        r.frameX = kRobotWalk.x;
        r.frameY = kRobotWalk.y;
        r.state = 3;
      } else {
        BeamFrame(r, kRobotBeam.x, 1);
      }
      break;
    case 3:
      r.frameX = kRobotWalk.x + kRobotWalk.w;
      r.state = 4;
      break;
    case 4:
      r.frameX = kRobotWalk.x + 2 * kRobotWalk.w;
      r.state = 5;
      // count is 4 during the fifth cycle alone, and state 4 comes once in a cycle, so a robot
      // throws a single bomb.
      if (r.count == kThrowCycle) ThrowBomb(r);
      break;
    case 5:
      if (++r.count < kWalkCycles) {
        r.frameX = kRobotWalk.x;
        r.state = 3;
      } else {
        r.count = 0;
        BeamFrame(r, kRobotBeam.x, 6);
      }
      break;
    case 6: BeamFrame(r, beam2, 7); break;
    case 7:
      if (++r.count == kBeamFlickers) {
        r.state = 99;
      } else {
        BeamFrame(r, kRobotBeam.x, 6);
      }
      break;
    case kBursting:
      r.frameX += r.width;
      if (r.frameX > kBurstEnd) r.state = 99;
      break;
    default: break;
  }
}

void SetUp() {
  g.spawnPeriodMs = 1800;
  g.stepPeriodMs = 200;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Robot& r : robots) {
    if (r.state != 0) DrawRobot(r);
  }
  for (const Bomb& b : bombs) {
    if (b.state != 0) DrawBomb(b);
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  robots.fill(Robot{});
  bombs.fill(Bomb{});
}

void Spawn() {
  int spawned = 0;
  for (Robot& r : robots) {
    if (r.state != 0) continue;
    // The sixth free slot ends the tick, so at most five robots appear at a time.
    if (spawned++ == kSpawnsPerTick) return;
    r.state = 1;
    r.x = static_cast<int>(Random() % 208);
    r.y = static_cast<int>(Random() % 200) + 20;
    r.count = 0;
    r.width = kRobotBeam.w;
    r.height = kRobotBeam.h;
    r.frameX = kRobotBeam.x;
    r.frameY = kRobotBeam.y;
  }
}

void Step() {
  // Near the end the steps quicken, while the spawn period keeps the value SetUp gave it.
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 1800;
    g.stepPeriodMs = 180;
  }
  for (Robot& r : robots) {
    if (r.state == 0) continue;
    if (Walking(r.state)) {
      // The walking frames cover each other down to the feet.
      EraseFromScene(r.x, r.y + kRobotSharedRows, r.width, kRobotWalk.h - kRobotSharedRows);
      continue;
    }
    EraseFromScene(r.x - 3, r.y - 2, r.width + 6, r.height + 2);
    if (r.state == 99) {
      EraseFromScene(r.x, r.y, r.width, r.height);
      r.state = 0;
    }
  }
  for (Bomb& b : bombs) {
    if (b.state == 99) {
      EraseFromScene(b.x, b.y, b.size, b.size);
      b.state = 0;
      b.size = kBomb.w;
    } else if (b.state == kBursting) {
      EraseFromScene(b.x, b.y, b.size, b.size);
    }
    // A swelling bomb is not erased: each growth covers the picture before it.
  }
  DrawBulletHoles();
  for (Robot& r : robots) {
    if (r.state == 0) continue;
    DrawRobot(r);
    Advance(r);
  }
  for (Bomb& b : bombs) {
    if (b.state >= 1 && b.state <= 3) {
      DrawBomb(b);
      // States 1, 2 and 3 each draw once, and the third counts a growth and returns to 1. Fourteen
      // growths take the side from 11 to 39; the fifteenth, on the bomb's 45th step, fails the
      // stage.
      if (++b.state < 4) continue;
      if (++b.growths == kFailGrowth) {
        b.state = 0;
        b.size = kBomb.w;
        FailStageNow();
        // Leave at once, or the remaining bombs would be drawn over the result card.
        return;
      }
      // One pixel up and left for two of size keeps the bomb centred.
      --b.x;
      --b.y;
      b.size += 2;
      b.state = 1;
    } else if (b.state == kBursting) {
      DrawBomb(b);
      b.frameX += kBlast.w;
      if (b.frameX >= kBlast.w * kBlastFrames) b.state = 99;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // Bombs are tested before robots, so a bomb in front of a robot takes the shot. It keeps its
  // size and position, and the blast is scaled to them.
  for (Bomb& b : bombs) {
    if (b.state < 1 || b.state > 3 || !ShotMeets(shot, b.x, b.y, b.size, b.size)) continue;
    g.score += kBombPoints;
    UpdateScore();
    b.state = kBursting;
    b.frameX = kBlast.x;
    b.frameY = kBlast.y;
    FreeBulletHole(hole);
    return;
  }
  for (Robot& r : robots) {
    // Robots that are beaming or already bursting cannot be hit.
    if (!Walking(r.state) || !ShotMeets(shot, r.x, r.y, r.width, r.height)) continue;
    StartRobotBurst(r, kBursting);
    ScoreRobotHit(hole);
    return;
  }
}

void DrawRulesCard() {
  DrawRobotRulesCard();
  DrawSceneScaled(18, 244, 16, 16, kBomb);
}

void ShowResult() { ShowResultUnlessFailed(); }

// A failing step stops the rest of its tick: the countdown due then neither draws the time
// over the result card nor plays the warning.
const StageModule kModule{23,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn, true), AtStepPeriod(Step, true), Every(100, AnimateBulletHoles, true),
                           Every(1200, TickCountdown, true)},
                          4};

}  // namespace tumbalo::RobotBombsStage
