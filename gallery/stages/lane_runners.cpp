/*
 * Moves and draws a table of runners and turns a tap on a lane button into a lane number.
 * PlaceRunner fills a free slot, StepRunners carries it to the right until it leaves or its burst
 * ends, and OnNest and BurstRunner let a stage judge a press. The stages own the table and the
 * last pressed button and pass them in; hits and score go straight to the global game state.
 */
#include "gallery/stages/lane_runners.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/stages/world_ten_sheet.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

using namespace world_ten_sheet;

constexpr int kSpeed = 24;
constexpr int kGoneX = 260;

const RunnerKind& KindOf(int kind) { return kKinds[static_cast<std::size_t>(kind - 1)]; }

}  // namespace

void PlaceRunner(Runner& r, int kind, int lane) {
  const RunnerKind& k = KindOf(kind);
  // The state doubles as the kind, 1 to 4, which is what OnNest compares later. Kind and lane are
  // both used minus one as table indexes, so neither may be 0.
  r.state = kind;
  r.lane = lane;
  r.x = k.xOffset;
  r.y = kLaneY[static_cast<std::size_t>(lane - 1)] + k.yOffset;
  r.width = k.picture.w;
  r.height = k.picture.h;
  r.srcX = k.picture.x;
  r.srcY = k.picture.y;
  r.speed = kSpeed;
  r.frames = 0;
}

void DrawRunner(Runner& r) {
  if (r.state >= 1 && r.state <= 4) {
    const int frame = r.frames == 0 ? 0 : 1 + (r.frames - 1) % 2;
    ++r.frames;
    DrawScene(r.x, r.y, r.width, r.height, r.srcX + frame * r.width, r.srcY);
  } else if (r.state == kRunnerBursting) {
    TransparentImage(g.windowDc, r.x, r.y, r.width, r.height, g.sceneSheetDc, r.srcX, r.srcY, kBurstSize, kBurstSize,
                     g.colorKey);
  }
}

void StepRunners(RunnerTable& runners) {
  // Erasing is a pass of its own, so that clearing one runner cannot wipe a neighbour already
  // drawn in this step.
  for (Runner& r : runners) {
    if (r.state == 0) continue;
    EraseFromScene(r.x, r.y, r.width, r.height);
    if (r.state == kRunnerErase) r.state = 0;
  }
  for (Runner& r : runners) {
    if (r.state >= 1 && r.state <= 4) {
      r.x += r.speed;
      // The old picture is already erased, and DrawRunner ignores state 0, so the slot is free at
      // once.
      if (r.x >= kGoneX) r.state = 0;
      DrawRunner(r);
    } else if (r.state == kRunnerBursting) {
      DrawRunner(r);
      r.srcX += kBurstStride;
      if (r.srcX > 4 * kBurstStride + kBurstSize) r.state = kRunnerErase;
    }
  }
}

bool OnNest(const Runner& r, int kind) {
  // x starts at xOffset and gains 24 a step, so the exact match needs a kNestDistance that is a
  // multiple of 24 and lasts a single step. The range check comes first because KindOf indexes
  // with the kind.
  return kind >= 1 && kind <= 4 && r.state == kind && r.x == KindOf(kind).xOffset + kNestDistance;
}

void BurstRunner(Runner& r) {
  ++g.hits;
  g.score += kLanePoints;
  UpdateScore();
  r.state = kRunnerBursting;
  r.frames = 0;
  r.srcX = kBurstX;
  r.srcY = kBurstY;
}

int PressLaneButton(int x, int y, std::int32_t& lastPressed) {
  // The tap becomes a 2 by 2 rectangle, so x from bx - 3 to bx + 32 and y from 228 to 263 count.
  const RECT tap{x - 1, y - 1, x + 1, y + 1};
  for (int k = 1; k <= 4; ++k) {
    const int bx = kButtonX[static_cast<std::size_t>(k - 1)];
    const RECT box{bx - 3, 228, bx + 32, 263};
    RECT met{};
    if (IntersectRect(&met, &tap, &box) == 0) continue;
    const int last = lastPressed >= 0 && lastPressed < 4 ? lastPressed : 0;
    // Erased before the new one is drawn, so pressing the same button twice leaves it pressed.
    EraseFromScene(kButtonX[static_cast<std::size_t>(last)], kButtonY, kButtonSize, kButtonSize);
    DrawScene(bx, kButtonY, kPressedButton.w, kPressedButton.h, kPressedButton.x, kPressedButton.y);
    lastPressed = k - 1;
    return k;
  }
  return 0;
}

void PaintLanes(RunnerTable& runners) {
  DrawLives();
  UpdateScore();
  for (Runner& r : runners) {
    if (r.state != 0) DrawRunner(r);
  }
}

void DrawLaneRulesCard() {
  DrawRulesCardBase();
  DrawCommon(common_sheet::kInfinity, 111, 105);
  DrawScene(0, 166, kRulesPicture.w, kRulesPicture.h, kRulesPicture.x, kRulesPicture.y);
  DrawCardDigit(g.requirementDigits[0], 196, 200);
  DrawCardDigit(g.requirementDigits[1], 208, 200);
}

void RunLaneStageMessage(const StageShape& shape, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN && g.sceneReady != 0 && g.rulesCardShown == 0 && g.stageOver == 0) {
    PlayGameSound(window, SoundId::Shot);
    ++g.shots;
    shape.hitTest(LOWORD(lParam), HIWORD(lParam));
    return;
  }
  RunStageMessage(shape, window, message, wParam, lParam);
}

}  // namespace tumbalo
