/*
 * Runs a stage in which shot fliers have to drop into a moving boat. Spawn fills the shared flier
 * array, HitTest shoots into it, and Step erases, moves and redraws everything. MoveFliers is
 * given CatchInBoat, which compares a body with the boat's current place and raises g.loadedCount,
 * the one figure ShowResult judges by.
 */
#include "gallery/stages/gull_catch_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_two_waves.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::GullCatchStage {

std::array<Flier, kFlierCount> fliers{};
Boat boat{};

namespace {

using namespace world_two_sheet;

constexpr int kBoatStep = 10;
constexpr int kBoatRightEnd = 185;
constexpr int kBoatFrames = 4;  // the sway shows frames 0, 1, 2, 1

// One flier in four is a flying fish.
bool DrawsFish() { return (Random() & 3) == 0; }

constexpr FlierSpawnRule kSpawnRule{22, 144, 90, 5, DrawsFish};

void DrawBoat() {
  // The fourth sway step shows picture 1 again, so the boat rocks 0, 1, 2, 1. Pictures lie one
  // below another on the sheet: picture 2 starts at 494 + 2 * 27 = 548.
  const int shown = boat.frame == 3 ? 1 : boat.frame;
  TransparentImage(g.windowDc, boat.x, boat.y, kCatchBoatDrawnW, kCatchBoatDrawnH, g.sceneSheetDc, boat.sourceX,
                   boat.sourceY + boat.sourceHeight * shown, boat.sourceWidth, boat.sourceHeight, g.colorKey);
}

void MoveBoat() {
  // This has to use the old position, before x changes, or a strip of the boat would stay behind.
  EraseFromScene(boat.x, boat.y, kCatchBoatDrawnW, kCatchBoatDrawnH);
  if (boat.direction == 1) {
    boat.x += kBoatStep;
    // Both ends are clamped: from 180 the step gives 190, which becomes 185 and turns the boat; on
    // the way back 5 gives -5, which becomes 0.
    if (boat.x >= kBoatRightEnd) {
      boat.x = kBoatRightEnd;
      boat.direction = 2;
    }
  } else {
    boat.x -= kBoatStep;
    if (boat.x <= 0) {
      boat.x = 0;
      boat.direction = 1;
    }
  }
  if (++boat.frame > kBoatFrames - 1) boat.frame = 0;
  DrawBoat();
}

// A falling body that meets the boat's hold is loaded; a gull scores for it.
bool CatchInBoat(Flier& f) {
  // The hold is smaller than the boat's picture: with the boat at x = 100, y = 208 it spans 110 to
  // 145 across and 213 to 238 down. Bodies that only touch its edge do not overlap it.
  const RECT hold{boat.x + 10, boat.y + 5, boat.x + 45, boat.y + 30};
  const RECT body{f.x, f.y, f.x + f.width, f.y + f.height};
  RECT met{};
  if (IntersectRect(&met, &hold, &body) == 0) return false;
  ++g.loadedCount;
  PlayGameSound(g.mainWindow, SoundId::Loaded);
  // The load count has already risen for whatever body came in; only state 7 adds points.
  if (f.state == 7) {
    g.score += kLoadPoints;
    UpdateScore();
  }
  return true;
}

void SetUp() {
  g.loadedCount = 0;
  g.spawnPeriodMs = 900;
  g.stepPeriodMs = 140;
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
  DrawBullets(g.bullets);
  DrawLiveFliers(fliers);
  AnimateWaves();
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  ResetFliers(fliers);
  // The sway frame outlives the reset, while position and direction return to their defaults.
  const std::int32_t frame = boat.frame;
  boat = Boat{};
  boat.frame = frame;
}

void Spawn() { SpawnFlier(fliers, kSpawnRule); }

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 600;
    g.stepPeriodMs = 120;
  }
  // Erasing comes first because it restores scene over holes and boat alike, which are then drawn
  // again. The boat moves before the fliers so that CatchInBoat tests the position just drawn.
  EraseFliers(fliers);
  DrawBulletHoles();
  MoveBoat();
  MoveFliers(fliers, CatchInBoat);
}

void AnimateWaves() { DrawWaveStrip(1); }

void HitTest(int x, int y) { ShootFliers(fliers, x, y); }

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawScene(60, 204, kGull.w, kGull.h, kGull.x, kGull.y);
  DrawScene(154, 203, kFlyingFish.w, kFlyingFish.h, kFlyingFish.x, kFlyingFish.y);
  DrawScene(33, 238, kCatchBoat.w, kCatchBoat.h, kCatchBoat.x, kCatchBoat.y + kCatchBoat.h);
  DrawCommon(kLoadOnSmall, 29, 256);
  DrawCommon(kAtLeast, 82, 244);
  DrawCardDigit(g.requirementDigits[0], 99, 245);
  DrawCardDigit(g.requirementDigits[1], 111, 245);
}

void ShowResult() {
  // The verdict is stored before the call, which takes no argument for it.
  g.stagePassed = g.loadedCount >= g.requirement ? 1 : 0;
  ShowStageResult();
}

const StageModule kModule{14,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(250, AnimateWaves),
                           Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          5};

}  // namespace tumbalo::GullCatchStage
