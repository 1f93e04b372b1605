/*
 * Sets up a stage of gulls and flying fish and hands their movement and shooting to the shared
 * flier functions, which work on the fliers array. Spawn adds fliers by kSpawnRule, Step erases
 * and moves them, and HitTest passes the shot on. The wave strip runs on a timer of its own.
 */
#include "gallery/stages/seagulls_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_two_waves.h"
#include "handheld/crt.h"

namespace tumbalo::SeagullsStage {

std::array<Flier, kFlierCount> fliers{};

namespace {

using namespace world_two_sheet;

// One flier in three is a flying fish.
bool DrawsFish() { return Random() % 3 == 0; }

constexpr FlierSpawnRule kSpawnRule{16, 165, 130, 3, DrawsFish};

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
  DrawLiveFliers(fliers);
  DrawBullets(g.bullets);
  // The strip is drawn after the fliers, so it covers any that overlap it.
  DrawWaveStrip(0);
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() { ResetFliers(fliers); }

void Spawn() { SpawnFlier(fliers, kSpawnRule); }

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 400;
    g.stepPeriodMs = 110;
  }
  // The old pictures go first and the bullet holes come before the move, so that fliers are drawn
  // over the holes.
  EraseFliers(fliers);
  DrawBulletHoles();
  MoveFliers(fliers, nullptr);
}

void HitTest(int x, int y) { ShootFliers(fliers, x, y); }

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawCommon(kAtLeast, 65, 214);
  DrawCardDigit(g.requirementDigits[0], 83, 214);
  DrawCardDigit(g.requirementDigits[1], 95, 214);
  DrawScene(46, 205, kGull.w, kGull.h, kGull.x, kGull.y);
  DrawScene(154, 203, kFlyingFish.w, kFlyingFish.h, kFlyingFish.x, kFlyingFish.y);
}

void ShowResult() { ShowHitsResult(); }

// The closing 5 matches the number of timed tasks, one more than in the other stages here because
// of the wave strip.
const StageModule kModule{12,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(300, AdvanceWaveStrip),
                           Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          5};

}  // namespace tumbalo::SeagullsStage
