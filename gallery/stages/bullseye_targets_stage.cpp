/*
 * Runs passes of five boards through a small state machine, which Step advances on a timer and
 * HitTest on a shot. Waiting boards count up together and start on the same tick, a shot stops a
 * moving board, and ClearAll ends the pass for all rows at once. Cleared boards keep their
 * position until the next Step erases them and sets them waiting. SetUp must run first, since it
 * zeroes the stagePoints that ShowResult judges.
 */
#include "gallery/stages/bullseye_targets_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_one_sheet.h"
#include "gallery/stages/world_one_shelves.h"
#include "handheld/crt.h"

namespace tumbalo::BullseyeTargetsStage {

std::array<Board, kBoardCount> boards{};

namespace {

using namespace world_one_sheet;

constexpr int kSpeed = 15;
constexpr int kLeftStart = -37;
constexpr int kRightStart = 240;
constexpr int kWaitTicks = 7;       // a board starts when its count goes above this
constexpr int kOffScreenTicks = 11;  // the pass ends when an off-screen count reaches this
constexpr int kAllHitTicks = 10;     // or when the all-hit count goes above this

// The rings, from the board's corner, right and bottom exclusive, in the order tested.
struct Ring {
  int left, top, right, bottom, points;
  const SheetRect* label;
  int labelX;
};
constexpr Ring kRings[] = {
    {15, 16, 22, 23, 100, &kPoints100, 7},
    {12, 13, 25, 26, 50, &kPoints50, 11},
    {8, 9, 29, 30, 30, &kPoints30, 11},
};

Board& BoardAt(int row) { return boards[static_cast<std::size_t>(row)]; }

void ClearAll() {
  for (Board& b : boards) {
    b.state = kCleared;
    b.count = 0;
  }
}

bool AllHit() {
  for (const Board& b : boards) {
    if (b.state != kHit) return false;
  }
  return true;
}

void StartPass(Board& b, int row) {
  b.count = 0;
  b.state = kMoving;
  b.markX = 0;
  b.markY = 0;
  b.ring = 0;
  const bool ownSide = (Random() & 1) != 0;
  // A row's own side is the left for even rows and the right for odd ones. Row 1 with a random bit
  // of 0 compares false with false, so it starts at -37 moving right.
  const bool fromLeft = (row % 2 == 0) == ownSide;
  b.x = fromLeft ? kLeftStart : kRightStart;
  b.direction = fromLeft ? 1 : 0;
}

void SetUp() {
  g.stagePoints = 0;
  g.spawnPeriodMs = 200;
  g.stepPeriodMs = 60;  // not used: the step runs at the spawn period
  g.bullets = 6;
  Reset();
  g.colorKey = 0;
}

void Paint() {
  DrawShelves();
  if (g.rulesCardShown != 0) {
    DrawRulesCard();
    return;
  }
  DrawLives();
  for (int row = 0; row < kBoardCount; ++row) {
    if (BoardAt(row).state != kWaiting) DrawBoard(row);
  }
  DrawBullets(g.bullets);
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int row = 0; row < kBoardCount; ++row) {
    Board& b = BoardAt(row);
    b = Board{};
    b.x = row % 2 == 0 ? kLeftStart : kRightStart;
    b.y = 25 + 47 * row;
    b.direction = row % 2 == 0 ? 1 : 0;
    b.pictureX = kBoard.x;
    b.pictureY = kBoard.y;
    b.width = kBoard.w;
    b.height = kBoard.h;
  }
}

void Step() {
  for (Board& b : boards) {
    if (b.state != kMoving && b.state != kCleared) continue;
    EraseFromScene(b.x, b.y, b.width, b.height);
    // The second loop sees this board as waiting in the same tick, so the tick that erases it is
    // also the first of its 8 waiting ticks.
    if (b.state == kCleared) b.state = kWaiting;
  }
  for (int row = 0; row < kBoardCount; ++row) {
    Board& b = BoardAt(row);
    if (b.state == kWaiting) {
      if (++b.count > kWaitTicks) StartPass(b, row);
    } else if (b.state == kMoving) {
      b.x += b.direction == 1 ? kSpeed : -kSpeed;
      DrawBoard(row);
      if (b.x < kLeftStart || b.x > kRightStart) {
        // A board from -37 is first outside at step 19, at x = 248, and its count reaches 11 at
        // step 29. ClearAll also changes the rows still to come, so this loop passes over them and
        // the next tick erases them where they stand.
        if (++b.count == kOffScreenTicks) ClearAll();
      }
    } else if (b.state == kHit) {
      if (AllHit() && ++b.count > kAllHitTicks) ClearAll();
      DrawBoard(row);
    }
  }
}

void DrawBoard(int row) {
  const Board& b = BoardAt(row);
  DrawScene(b.x, b.y, b.width, b.height, b.pictureX, b.pictureY);
  // ring counts from 1, so this check also keeps the index into kRings in range.
  if (b.markX == 0 || b.ring < 1 || b.ring > 3) return;
  DrawScene(b.x + b.markX - 2, b.y + b.markY - 2, kHitMark.w, kHitMark.h, kHitMark.x, kHitMark.y);
  const Ring& ring = kRings[b.ring - 1];
  DrawScene(b.x + ring.labelX, b.y + 34, ring.label->w, ring.label->h, ring.label->x, ring.label->y);
}

void HitTest(int x, int y) {
  for (int row = 0; row < kBoardCount; ++row) {
    Board& b = BoardAt(row);
    // A struck board has a markX of at least 8, the outer ring's left edge, so 0 is free to mean
    // unhit.
    if (b.state == kWaiting || b.markX != 0) continue;
    // The rings are nested, so the smallest must be tried first. A shot 13 right and 14 down from
    // the corner falls short of the centre, which begins at 15, and scores 50 in the middle ring.
    for (int r = 0; r < 3; ++r) {
      const Ring& ring = kRings[r];
      if (x < b.x + ring.left || x >= b.x + ring.right || y < b.y + ring.top || y >= b.y + ring.bottom) continue;
      ++g.hits;
      b.markX = x - b.x;
      b.markY = y - b.y;
      b.ring = r + 1;
      DrawBoard(row);
      b.state = kHit;
      g.score += ring.points;
      g.stagePoints += ring.points;
      UpdateScore();
      return;
    }
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawScene(46, 188, kBoard.w, kBoard.h + 1, kBoard.x, kBoard.y);
  DrawCommon(kTotalPointSmall, 80, 213);
  DrawCommon(kAtLeast, 159, 211);
  for (int i = 0; i < 4; ++i) DrawCardDigit(g.requirementDigits[static_cast<std::size_t>(i)], 177 + 12 * i, 212);
}

void ShowResult() {
  g.stagePassed = g.stagePoints >= g.requirement ? 1 : 0;
  ShowStageResult();
}

// Step's tick is 200 ms here, so the 8-tick wait lasts 1.6 seconds.
const StageModule kModule{4, HandleMessage, {AtSpawnPeriod(Step), Every(1200, TickCountdown)}, 2};

}  // namespace tumbalo::BullseyeTargetsStage
