/*
 * Sets out a grid of balloons with shuffled numbers that must be shot in rising order. Reset lays
 * out the slots and NumberBalloons deals the numbers; HitTest compares a struck balloon with
 * nextNumber and starts either its burst or its red flashing, which Step then animates. The redraw
 * flag ties these together: a balloon at rest is drawn once and left alone until something sets
 * the flag again.
 */
#include "gallery/stages/numbered_balloons_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/world_seven_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::NumberedBalloonsStage {

std::array<Balloon, kSlots> balloons{};
std::int32_t nextNumber = 1;

namespace {

using namespace world_seven_sheet;

void DrawDigit(int digit, int x, int y) {
  // A value outside 0 to 9 draws nothing, rather than a neighbouring part of the sheet.
  if (digit < 0 || digit > 9) return;
  DrawScene(x, y, kDigitSize, kDigitSize, kDigitsX + kDigitSize * digit, kDigitsY);
}

void SetUp() {
  g.spawnPeriodMs = 500;  // nothing runs at it: the balloons are all there from the start
  g.stepPeriodMs = 130;
  g.bullets = 6;
  // Reset must come first: NumberBalloons looks for free slots and would loop without end on a
  // table full of standing balloons.
  Reset();
  NumberBalloons();
}

void Paint() {
  if (g.rulesCardShown != 0) {
    DrawRulesCard();
    return;
  }
  DrawLives();
  DrawBullets(g.bullets);
  for (const Balloon& b : balloons) {
    if (b.state != kGone) DrawBalloon(b);
  }
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int i = 0; i < kSlots; ++i) {
    Balloon& b = balloons[static_cast<std::size_t>(i)];
    b = Balloon{};
    // Six balloons to a row: slot 8 is column 2 of row 1.
    b.x = kColumnX[static_cast<std::size_t>(i % 6)];
    b.y = kRowY[static_cast<std::size_t>(i / 6)];
    b.srcX = kBalloon.x;
    b.srcY = kBalloon.y;
    b.width = kBalloon.w;
    b.height = kBalloon.h;
  }
  nextNumber = 1;
}

void NumberBalloons() {
  // Each number draws slots until a free one comes up; one is always free, since only
  // the numbers already dealt hold a slot.
  for (int number = 1; number <= kSlots; ++number) {
    std::size_t i = Random() % kSlots;
    while (balloons[i].state != kGone) i = Random() % kSlots;
    Balloon& b = balloons[i];
    b.state = kStanding;
    b.number = number;
    // Makes the first step draw the balloon.
    b.redraw = 1;
    b.flashes = 0;
  }
}

void DrawNumber(const Balloon& b) {
  if (b.number < 10) {
    DrawDigit(b.number, b.x + 7, b.y + 10);
  } else {
    // For 12 this draws 1 at x + 3 and 2 at x + 11; a single digit is centred at x + 7 instead.
    DrawDigit(b.number / 10 % 10, b.x + 3, b.y + 10);
    DrawDigit(b.number % 10, b.x + 11, b.y + 10);
  }
}

void DrawBalloon(const Balloon& b) {
  if (b.state == kStanding || b.state == kFlashing) {
    DrawScene(b.x + 1, b.y + 4, b.width, b.height, b.srcX, b.srcY);
    DrawNumber(b);
  } else if (b.state == kBursting) {
    // The burst frames are a pixel wider than the cell: drawn narrowed into it.
    TransparentImage(g.windowDc, b.x, b.y + 3, 21, 22, g.sceneSheetDc, b.srcX, b.srcY, kBurstSize, kBurstSize,
                     g.colorKey);
  }
}

void Step() {
  for (Balloon& b : balloons) {
    // Balloons at rest are skipped, so the step erases just the cells that change.
    if (b.state == kGone || b.redraw == 0) continue;
    EraseFromScene(b.x, b.y, kCellW, kCellH);
    if (b.state == kErase) b.state = kGone;
  }
  DrawBulletHoles();
  for (Balloon& b : balloons) {
    switch (b.state) {
      case kStanding:
        DrawBalloon(b);
        // The picture now on screen is final until a shot sets the flag again.
        b.redraw = 0;
        break;
      case kBursting:
        b.redraw = 1;
        DrawBalloon(b);
        b.srcX += kBurstSize;
        // The burst frames run up to the red balloon on the sheet, so reaching its x means the
        // last one has been shown.
        if (b.srcX > kRedBalloon.x - 1) b.state = kErase;
        break;
      case kFlashing:
        b.redraw = 1;
        DrawBalloon(b);
        b.srcX = b.srcX == kRedBalloon.x ? kBalloon.x : kRedBalloon.x;
        // The fifth drawing ends the flashing, after red, plain, red, plain, red. The flag is
        // still set, so the next step erases the red one and draws it plain.
        if (++b.flashes > 4) {
          b.srcX = kBalloon.x;
          b.state = kStanding;
        }
        break;
      default: break;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Balloon& b : balloons) {
    // A flashing balloon cannot be struck, so one mistake is not counted twice; it can be shot
    // again after about five steps.
    if (b.state != kStanding) continue;
    // The box lies inside the picture, which is drawn at x + 1, y + 4, so a shot at the very rim
    // can miss.
    const RECT box{b.x + 2, b.y + 5, b.x + b.width - 1, b.y + b.height - 1};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (b.number == nextNumber) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      b.state = kBursting;
      b.width = kBurstSize;
      b.height = kBurstSize;
      b.srcX = kBurstX;
      b.srcY = kBurstY;
      // Moves on only after a correct shot; a wrong one leaves the same number wanted.
      ++nextNumber;
    } else {
      ++g.misses;
      b.state = kFlashing;
      b.srcX = kRedBalloon.x;
      b.srcY = kRedBalloon.y;
      b.flashes = 0;
    }
    b.redraw = 1;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 106, 171);
  for (int x : {95, 79, 63}) DrawScene(x, 204, kBalloon.w, kBalloon.h, kBalloon.x, kBalloon.y);
  // The digits follow the three balloons, so that no balloon can cover a digit.
  DrawDigit(1, 69, 210);
  DrawDigit(2, 85, 210);
  DrawDigit(3, 101, 210);
  DrawCommon(kInOrders, 121, 204);
  DrawCommon(kAtLeast, 120, 232);
  DrawCardDigit(g.requirementDigits[0], 138, 233);
  // Below 10 the requirement has one digit, so the second place stays empty.
  if (g.requirement >= 10) DrawCardDigit(g.requirementDigits[1], 150, 233);
}

void ShowResult() { ShowHitsResult(); }

// The spawn entry has a null callback: no balloon is added during play, so the table only empties.
const StageModule kModule{61,
                          HandleMessage,
                          {AtSpawnPeriod(nullptr), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::NumberedBalloonsStage
