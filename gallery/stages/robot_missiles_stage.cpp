/*
 * Moves robots across the field and flies the missiles they fire, up and then back down as bombs.
 * Step erases both pools, draws the bullet holes, then walks the robots and lastly moves the
 * missiles through Rise and Fall, so a missile launched by Walk already rises in the same step.
 * HitTest changes states and source frames, and Step plays the bursts. The size on the scene is
 * sourceWidth by sourceHeight for a rising missile and width by height for a bomb, so erasing and
 * hit testing must choose by state.
 */
#include "gallery/stages/robot_missiles_stage.h"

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

namespace tumbalo::RobotMissilesStage {

std::array<Robot, kRobotCount> robots{};
std::array<Missile, kMissileCount> missiles{};

namespace {

using namespace world_three_sheet;

constexpr int kWalkStep = 20;
constexpr int kWalkCycleEnd = kRobotWalk.w * kRobotWalkFrames;  // 96: back to frame 0
constexpr int kBurstEnd = 225;                                   // past the last burst frame
constexpr int kBombPhase = 5;
constexpr int kFailPhase = 12;
constexpr int kBombGrowthSteps = 3;
constexpr int kMissileBurstSize = 13;

void DrawRobot(const Robot& r) { DrawRobotPicture(r.x, r.y, r.width, r.height, r.frameX, r.frameY, r.state == 2); }

// The missile is not const because each drawing of a rising one, from Paint as well as from Step,
// swaps its two flicker frames.
void DrawMissile(Missile& m) {
  if (m.state == 1) {
    DrawScene(m.x, m.y, m.sourceWidth, m.sourceHeight, m.frameX + (m.flicker == 1 ? 0 : m.sourceWidth), m.frameY);
    m.flicker = m.flicker == 1 ? 0 : 1;
    return;
  }
  DrawSceneScaled(m.x, m.y, m.width, m.height, {m.frameX, m.frameY, m.sourceWidth, m.sourceHeight});
}

void LaunchMissile(const Robot& r) {
  const auto free = std::find_if(missiles.begin(), missiles.end(), [](const Missile& m) { return m.state == 0; });
  if (free == missiles.end()) return;  // the missile is lost
  Missile& m = *free;
  m.state = 1;
  m.x = r.x + 12;
  m.y = r.y - 21;
  m.frameX = kMissileX[0];
  m.frameY = kMissileY;
  m.sourceWidth = m.width = kMissileW[0];
  m.sourceHeight = m.height = kMissileH[0];
  m.phase = 0;
  m.speed = 12;
  m.phaseSteps = 0;
  m.phaseLength = 7;
  m.flicker = 1;
}

void Walk(Robot& r) {
  if (r.movesRight == 1) {
    r.x += kWalkStep;
    // The robot is still drawn at this last position; state 99 has the next step erase it and free
    // the slot.
    if (r.x >= 240) r.state = 99;
  } else {
    r.x -= kWalkStep;
    if (r.x < -r.width) r.state = 99;
  }
  // A crossing takes 14 steps and fireStep is at most 10, so a robot fires before it leaves unless
  // it is shot first. One walking right fires with x between 28 and 168.
  if (++r.stepCount == r.fireStep) LaunchMissile(r);
  r.frameX += r.width;
  // The equality holds only while the frames advance evenly from 0: 0, 32, 64, then 96 wraps.
  if (r.frameX == kWalkCycleEnd) r.frameX = 0;
  DrawRobot(r);
}

void Rise(Missile& m) {
  m.y -= m.speed;
  // The five phases last 7, 6, 5, 4 and 3 steps at speeds 12, 6, 3, 1 and 0. The missile climbs 84
  // + 36 + 15 + 4 = 139 pixels and hangs still for the last 3 of its 25 steps before it becomes a
  // bomb.
  if (++m.phaseSteps == m.phaseLength) {
    if (m.phase == 4) {
      m.state = 2;
      m.frameX = kBomb.x;
      m.frameY = kBomb.y;
      m.sourceWidth = kBomb.w;
      m.sourceHeight = kBomb.h;
      m.width = m.height = 8;
      m.speed = 1;
      m.phaseSteps = 0;
      m.phase = kBombPhase;
    } else {
      --m.phaseLength;
      m.phaseSteps = 0;
      m.speed /= 2;
      // Skips both flicker frames of the old phase, so it must come before sourceWidth takes the
      // new phase's value.
      m.frameX += 2 * m.sourceWidth;
      ++m.phase;
      m.sourceWidth = kMissileW[static_cast<std::size_t>(m.phase)];
      m.sourceHeight = kMissileH[static_cast<std::size_t>(m.phase)];
    }
  }
  DrawMissile(m);
}

// False when the bomb got through (the stage is over and the step must end).
bool Fall(Missile& m) {
  m.y += m.speed;
  // Each third step raises the phase from 5. Six growths take the side from 8 to 38 and the speed
  // from 1 to 19; the seventh rise reaches 12, so the bomb gets through on its 21st step.
  if (++m.phaseSteps == kBombGrowthSteps) {
    if (++m.phase == kFailPhase) {
      m.state = 0;
      FailStageNow();
      return false;
    }
    m.phaseSteps = 0;
    m.speed += 3;
    m.width += 5;
    m.height += 5;
    // Half of the 5 pixels gained, rounded down, keeps the bomb nearly centred.
    m.x -= 2;
    m.y -= 2;
  }
  DrawMissile(m);
  return true;
}

void SetUp() {
  g.spawnPeriodMs = 1000;
  g.stepPeriodMs = 150;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Robot& r : robots) {
    if (r.state != 0) DrawRobot(r);
  }
  for (Missile& m : missiles) {
    if (m.state != 0) DrawMissile(m);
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
  missiles.fill(Missile{});
}

void Spawn() {
  // With all five slots taken, the tick adds no robot.
  const auto free = std::find_if(robots.begin(), robots.end(), [](const Robot& r) { return r.state == 0; });
  if (free == robots.end()) return;
  Robot& r = *free;
  r.state = 1;
  r.stepCount = 0;
  r.fireStep = 3 + static_cast<int>(Random() & 7);
  r.width = kRobotWalk.w;
  r.height = kRobotWalk.h;
  r.frameX = kRobotWalk.x;
  r.frameY = kRobotWalk.y;
  r.movesRight = (Random() & 1) != 0 ? 1 : 0;
  r.x = r.movesRight == 1 ? -32 : 240;
  r.y = 190 + static_cast<int>(Random() % 40);
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 800;
    g.stepPeriodMs = 120;
  }
  for (Robot& r : robots) {
    if (r.state == 2) {
      EraseFromScene(r.x - 3, r.y - 2, r.width + 6, r.height + 2);
    } else if (r.state == 1 || r.state == 99) {
      EraseFromScene(r.x, r.y, r.width, r.height);
      if (r.state == 99) r.state = 0;
    }
  }
  for (Missile& m : missiles) {
    switch (m.state) {
      case 1: EraseFromScene(m.x, m.y, m.sourceWidth, m.sourceHeight); break;
      case 2: case 3: EraseFromScene(m.x, m.y, m.width, m.height); break;
      // On the first step after the strike the whole missile is still on the scene, so the erase
      // uses its full launch height rather than the burst's 13.
      case 4: EraseFromScene(m.x, m.y, kMissileBurstSize, kMissileH[0]); break;
      case 99:
        EraseFromScene(m.x, m.y, m.width, m.height);
        m.state = 0;
        break;
      default: break;
    }
  }
  DrawBulletHoles();
  for (Robot& r : robots) {
    if (r.state == 1) {
      Walk(r);
    } else if (r.state == 2) {
      DrawRobot(r);
      r.frameX += r.width;
      if (r.frameX > kBurstEnd) r.state = 99;
    }
  }
  // The missiles move from the last slot down.
  for (auto m = missiles.rbegin(); m != missiles.rend(); ++m) {
    switch (m->state) {
      case 1: Rise(*m); break;
      case 2:
        // A bomb that got through has ended the stage; going on would draw over the result card.
        if (!Fall(*m)) return;
        break;
      case 3: case 4:
        DrawMissile(*m);
        m->frameX += kBlast.w;
        if (m->frameX >= kBlast.w * kBlastFrames) m->state = 99;
        break;
      default: break;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  // Missiles and bombs are tested before robots, and the first slot met takes the shot. The boxes
  // are computed before the blast's source size replaces the old one.
  for (Missile& m : missiles) {
    const bool rising = m.state == 1 && ShotMeets(shot, m.x, m.y, m.sourceWidth, m.sourceHeight);
    const bool falling = m.state == 2 && ShotMeets(shot, m.x, m.y, m.width, m.height);
    if (!rising && !falling) continue;
    m.frameX = kBlast.x;
    m.frameY = kBlast.y;
    m.sourceWidth = kBlast.w;
    m.sourceHeight = kBlast.h;
    if (rising) {
      m.state = 4;
      m.width = m.height = kMissileBurstSize;
    } else {
      // A struck bomb keeps its width and height, so its blast is drawn as large as the bomb had
      // grown.
      m.state = 3;
    }
    g.score += kBombPoints;
    UpdateScore();
    FreeBulletHole(hole);
    return;
  }
  // Only a walking robot can be struck: a bursting one has been counted already.
  for (Robot& r : robots) {
    if (r.state != 1 || !ShotMeets(shot, r.x, r.y, r.width, r.height)) continue;
    StartRobotBurst(r, 2);
    ScoreRobotHit(hole);
    return;
  }
}

void DrawRulesCard() {
  DrawRobotRulesCard();
  DrawScene(23, 242, kMissileW[2], kMissileH[2], kMissileX[2], kMissileY);
}

void ShowResult() { ShowResultUnlessFailed(); }

// A failing step stops the rest of its tick: the countdown due then neither draws the time
// over the result card nor plays the warning.
const StageModule kModule{22,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn, true), AtStepPeriod(Step, true), Every(100, AnimateBulletHoles, true),
                           Every(1200, TickCountdown, true)},
                          4};

}  // namespace tumbalo::RobotMissilesStage
