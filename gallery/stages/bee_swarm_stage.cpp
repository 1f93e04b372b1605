/*
 * Hangs a hive that bursts when shot and lets out bees that jitter until they are shot in turn.
 * HitTest starts both chains by changing a state, and Step plays them out: a struck bee goes
 * through sparks and a fall before its slot is freed and beesLeft goes down. Step erases the bees
 * at their stored place and size before StepBee moves and draws them. SetUp must run Reset before
 * PlaceHive, since Reset also removes the hive.
 */
#include "gallery/stages/bee_swarm_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_five_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::BeeSwarmStage {

Hive hive{};
std::array<Bee, kSlots> bees{};
std::int32_t beesLeft = kSlots;

namespace {

using namespace world_five_sheet;

constexpr int kJitter = 4;
constexpr int kFallPerStep = 10;
constexpr int kGroundY = 271;
constexpr int kHudEdgeY = 270;

void SetUp() {
  beesLeft = kSlots;
  g.spawnPeriodMs = 150;
  g.stepPeriodMs = 100;
  g.bullets = 6;
  Reset();
  PlaceHive();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  if (hive.state != kNoHive) DrawHive();
  for (Bee& b : bees) {
    if (b.state != kFree) DrawBee(b);
  }
}

void SetPicture(Bee& b, const SheetRect& picture) {
  b.srcX = picture.x;
  b.srcY = picture.y;
  b.width = picture.w;
  b.height = picture.h;
}

// The hive's burst frames are drawn 5 px in from its corner; its erase covers the whole
// hanging hive again.
void EraseHiveArea() { EraseFromScene(hive.x - 5, hive.y - 5, kHive.w, kHive.h); }

// Expects Step to have erased the bee at its old place. A resting bee shifts 4 px in a random
// direction and takes the same 4 px back next time, so it does not drift: x 100, 104, 100.
void StepBee(Bee& b) {
  switch (b.state) {
    case kResting:
      switch (Random() & 3) {
        case 0: b.y -= kJitter; b.state = kMovedUp; break;
        case 1: b.y += kJitter; b.state = kMovedDown; break;
        case 2: b.x += kJitter; b.state = kMovedRight; break;
        default: b.x -= kJitter; b.state = kMovedLeft; break;
      }
      DrawBee(b);
      break;
    case kMovedUp:
    case kMovedDown:
    case kMovedRight:
    case kMovedLeft:
      if (b.state == kMovedUp) b.y += kJitter;
      if (b.state == kMovedDown) b.y -= kJitter;
      if (b.state == kMovedRight) b.x -= kJitter;
      if (b.state == kMovedLeft) b.x += kJitter;
      b.state = kResting;
      DrawBee(b);
      break;
    case kStruck:
      DrawScene(b.x, b.y, b.width, b.height, b.srcX, b.srcY);
      b.srcX += kSparks.w;
      // Two spark pictures are shown, one a step. Width and height keep the sparks' size here so
      // that the next Step erases the sparks whole; it then sets the falling bee's size.
      if (b.srcX >= kSparks.x + 2 * kSparks.w) {
        b.srcX = kFallingBee.x;
        b.srcY = kFallingBee.y;
        b.state = kStruckDone;
      }
      break;
    case kFalling:
      b.y += kFallPerStep;
      // From y 265 the next fall gives 275, past the ground: nothing is drawn, and the following
      // Step counts the bee out.
      if (b.y < kGroundY) {
        DrawScene(b.x, b.y, kFallingBee.w, kFallingBee.h, kFallingBee.x, kFallingBee.y);
      } else {
        b.state = kFallen;
      }
      break;
    default: break;
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  hive = Hive{kNoHive, 0, 0, kHive.w, kHive.h, kHive.x, kHive.y};
  for (Bee& b : bees) {
    b = Bee{};
    SetPicture(b, kBee);
  }
}

void PlaceHive() { hive = Hive{kHanging, kHiveX, kHiveY, kHive.w, kHive.h, kHive.x, kHive.y}; }

// Fills free slots only, so Reset must have emptied them. The new bees are not drawn here.
void ReleaseBees() {
  for (Bee& b : bees) {
    if (b.state != kFree) continue;
    b.state = kResting;
    b.x = 10 + static_cast<int>(Random() % 220);
    b.y = 25 + static_cast<int>(Random() % 210);
    SetPicture(b, kBee);
  }
}

void DrawHive() { DrawScene(hive.x, hive.y, hive.width, hive.height, hive.srcX, hive.srcY); }

// The wings beat by switching frames at every draw; each frame faces either way at random.
void DrawBee(Bee& b) {
  const bool plain = (Random() & 1) != 0;
  const int frameX = b.alternate == 1 ? b.srcX : b.srcX + b.width;
  if (plain) {
    DrawScene(b.x, b.y, b.width, b.height, frameX, b.srcY);
  } else {
    // The negative width asks for the mirrored picture, so the source starts at the frame's right
    // edge.
    DrawScene(b.x, b.y, -b.width, b.height, frameX + b.width, b.srcY);
  }
  b.alternate = b.alternate == 1 ? 0 : 1;
}

void Step() {
  if (hive.state == kBursting || hive.state == kHiveErase) {
    EraseHiveArea();
    if (hive.state == kHiveErase) hive.state = kNoHive;
  }
  for (Bee& b : bees) {
    if (b.state == kFree) continue;
    EraseFromScene(b.x, b.y, b.width, b.height);
    // A bee this low may overlap the bullets and lives, so erasing it can cut into them.
    if (b.y > kHudEdgeY) {
      DrawBullets(g.bullets);
      DrawLives();
    }
    if (b.state == kStruckDone) {
      b.state = kFalling;
      b.width = kFallingBee.w;
      b.height = kFallingBee.h;
    } else if (b.state == kFallen) {
      b.state = kFree;
      // The count runs from 50 down to 1, so the 49th fallen bee ends the stage.
      if (--beesLeft < 2) {
        EndStage();
        return;
      }
    }
  }
  DrawBulletHoles();
  if (hive.state == kHanging) {
    DrawHive();
  } else if (hive.state == kBursting) {
    DrawHive();
    hive.srcX += kHiveBurst.w;
    // srcX already points at the next burst picture here. Past the last one, the hive waits in
    // kHiveErase for the next Step to clear it.
    if (hive.srcX > kHiveBurst.x + kHiveBurst.w * (kHiveBurstFrames - 1)) hive.state = kHiveErase;
  }
  for (Bee& b : bees) {
    if (g.stageOver != 0) break;
    StepBee(b);
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  RECT met{};
  for (Bee& b : bees) {
    // States 1 to 5 are the jittering ones, so a bee in its sparks or its fall cannot be hit
    // again.
    if (b.state < kResting || b.state > kMovedLeft) continue;
    const RECT box{b.x - 1, b.y - 1, b.x + b.width + 1, b.y + b.height + 1};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    ++g.hits;
    g.score += kBeePoints;
    UpdateScore();
    b.state = kStruck;
    SetPicture(b, kSparks);
    FreeBulletHole(hole);
    return;
  }
  const RECT hiveBox{hive.x, hive.y, hive.x + 45, hive.y + 34};
  if (hive.state != kHanging || IntersectRect(&met, &shot, &hiveBox) == 0) return;
  ++g.hits;
  g.score += kHivePoints;
  UpdateScore();
  // The new value is built from the old corner before it is stored. A hive at (100, 40) bursts at
  // (105, 45), and EraseHiveArea takes the 5 px off again.
  hive = Hive{kBursting, hive.x + 5, hive.y + 5, kHiveBurst.w, kHiveBurst.h, kHiveBurst.x, kHiveBurst.y};
  ReleaseBees();
  FreeBulletHole(hole);
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawScene(40, 192, kHive.w, kHive.h, kHive.x, kHive.y);
  DrawCommon(kEquals, 84, 210);
  // The card sets the hive equal to 1, and HitTest does add one hit for it, the same as for a bee.
  DrawCardDigit(1, 98, 208);
  // The bee is scaled to 20 x 18 here, which needs separate drawn and source sizes; DrawScene
  // takes a single size.
  TransparentImage(g.windowDc, 120, 206, 20, 18, g.sceneSheetDc, kBee.x, kBee.y, kBee.w, kBee.h, g.colorKey);
  DrawCommon(kAtLeast, 142, 208);
  DrawCardDigit(g.requirementDigits[0], 162, 208);
  DrawCardDigit(g.requirementDigits[1], 174, 208);
}

void ShowResult() { ShowHitsResult(); }

// The swarm moves at the spawn period; the holes follow the step period. Once a Step has
// ended the stage early, the holes and the countdown due in the same tick stay still so
// nothing is drawn over the result card.
const StageModule kModule{42,
                          HandleMessage,
                          {AtSpawnPeriod(Step), AtStepPeriod(AnimateBulletHoles, true), Every(1200, TickCountdown, true)},
                          3};

}  // namespace tumbalo::BeeSwarmStage
