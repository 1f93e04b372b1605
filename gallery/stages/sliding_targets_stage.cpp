/*
 * Takes each rail through a loop of empty, sliding, standing, exploding and empty again. Spawn
 * sets an empty rail sliding, Step moves and draws the rails, and HitTest turns a standing target
 * into an explosion that later Steps play out. Reset must come before the first Spawn, which sets
 * neither height nor direction.
 */
#include "gallery/stages/sliding_targets_stage.h"

#include <cstdlib>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/turning_targets_stage.h"
#include "gallery/stages/world_one_explosion.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_one_shelves.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::SlidingTargetsStage {

std::array<Rail, kRailCount> rails{};
std::array<std::int32_t, 4> explosionCounters{};

namespace {

using namespace world_one_sheet;

constexpr int kBoxH = 32;
constexpr int kSlideStep = 4;
constexpr int kExplodingWidth = 32;
// Steps a target stands face-up before it goes, and the shorter stand near the end.
constexpr int kStandSteps = 25;
constexpr int kStandStepsLate = 20;

int ParkedX(int rail) { return rail % 2 == 0 ? 0 : 210; }

// Restores the edge-on width and picture, which Spawn relies on but does not set. Erase the old
// picture first, as its x and width are lost here.
void Empty(Rail& r, int rail) {
  r.state = kEmpty;
  r.x = ParkedX(rail);
  r.width = kTargetEdgeOn.w;
  r.pictureX = kTargetEdgeOn.x;
  r.standing = 0;
}

void DrawRail(const Rail& r) { DrawScene(r.x, r.y, r.width, kBoxH, r.pictureX, r.pictureY); }

void SetUp() {
  g.spawnPeriodMs = 30;
  g.stepPeriodMs = 60;
  g.bullets = 6;
  Reset();
  g.colorKey = 0;
}

void Paint() {
  DrawShelves();
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  // Step advances the rails as well as drawing them, so a repaint that gets here also moves the
  // sliding targets on by 4 px.
  Step();
  // The step never redraws a standing target; after a full repaint it would be missing
  // yet still hittable, so the paint puts it back.
  for (const Rail& r : rails) {
    if (r.state == kStanding) DrawRail(r);
  }
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int i = 0; i < kRailCount; ++i) {
    Rail& r = rails[static_cast<std::size_t>(i)];
    r.y = 35 + 47 * i;
    r.direction = i % 2 == 0 ? 1 : -1;
    r.goalX = 0;
    r.pictureY = kTargetEdgeOn.y;
    Empty(r, i);
  }
}

// Fills one rail a call, the lowest empty one, so five calls fill an empty stage; with no rail
// empty it does nothing.
void Spawn() {
  for (int i = 0; i < kRailCount; ++i) {
    Rail& r = rails[static_cast<std::size_t>(i)];
    if (r.state != kEmpty) continue;
    r.state = kSliding;
    r.standing = 0;
    r.goalX = static_cast<std::int32_t>(Random() % 170 + 20);
    r.x = i % 2 == 0 ? 0 : 240;
    return;
  }
}

void Step() {
  // The count must pass the limit, so a target goes on its 26th standing step, or on its 21st late
  // in the stage.
  const int standLimit = g.timeLeft <= 9 ? kStandStepsLate : kStandSteps;
  for (int i = 0; i < kRailCount; ++i) {
    Rail& r = rails[static_cast<std::size_t>(i)];
    // A standing target is not redrawn at each step, so erasing it here would make it disappear.
    if (r.state != kSliding && r.state < kExplodingFirst) continue;
    EraseFromScene(r.x, r.y, r.width, kBoxH);
    if (r.state == kExploded) Empty(r, i);
  }
  for (int i = 0; i < kRailCount; ++i) {
    Rail& r = rails[static_cast<std::size_t>(i)];
    if (r.state == kSliding) {
      r.x += kSlideStep * r.direction;
      // Steps of 4 px can jump over the exact goal, so coming within 2 px is enough. On an even
      // rail, goal 22 stops the target at 20; with goal 23 it is still 3 short at 20 and stops at
      // 24.
      if (std::abs(r.goalX - r.x) < 3) {
        PlayGameSound(g.mainWindow, SoundId::Launch);
        r.state = kStanding;
        r.width = kTargetFaceUp.w;
        r.pictureX = kTargetFaceUp.x;
      }
      DrawRail(r);
    } else if (r.state == kStanding) {
      if (++r.standing > standLimit) {
        EraseFromScene(r.x, r.y, kTargetFaceUp.w, kBoxH);
        Empty(r, i);
      }
    } else if (r.state >= kExplodingFirst && r.state <= kExplodingLast) {
      // A true return moves on to the next of the four explosion states. After the last one the
      // state is 7, which the next Step erases and empties.
      if (DrawExplosionStep(r.x, r.y, r.state - kExplodingFirst, explosionCounters)) ++r.state;
    }
  }
}

void HitTest(int x, int y) {
  const RECT shot{x - 2, y - 2, x + 2, y + 2};
  for (Rail& r : rails) {
    if (r.state != kStanding) continue;
    const RECT box{r.x, r.y, r.x + kTargetFaceUp.w, r.y + kBoxH};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    EraseFromScene(r.x, r.y, kTargetFaceUp.w, kBoxH);
    ++g.hits;
    r.state = kExplodingFirst;
    r.width = kExplodingWidth;
    g.score += kPoints;
    UpdateScore();
    return;
  }
}

// The same card as stage 1's.
void DrawRulesCard() { TurningTargetsStage::DrawRulesCard(); }

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{2, HandleMessage, {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(1200, TickCountdown)}, 3};

}  // namespace tumbalo::SlidingTargetsStage
