/*
 * Walks a catcher to and fro under a tree and lets shot apples drop towards the basket. HitTest
 * turns a hanging apple into a falling one, MoveApples lowers it and marks it gone when it is
 * caught or passes the ground, and the next Step erases its last picture, frees the slot and
 * counts it off applesLeft. Step erases at the old positions before StepCatcher and MoveApples
 * change them and draw anew. SetUp must run Reset before PlaceApples, which fills free slots
 * alone.
 */
#include "gallery/stages/apple_catch_stage.h"

#include "gallery/shell/game_sound.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_result.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_five_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::AppleCatchStage {

std::array<Apple, kSlots> apples{};
Catcher catcher{};
// Starts at 50 although 49 apples are hung, so Step's test for less than 2 comes true when the
// last one goes: 50 - 49 = 1.
std::int32_t applesLeft = kSlots;

namespace {

using namespace world_five_sheet;

constexpr int kFallPerStep = 15;
constexpr int kCatchLineY = 240;
constexpr int kGroundY = 280;
constexpr int kHudEdgeY = 270;
constexpr int kWalkPerStep = 10;
constexpr int kHopRise = 12;

void SetUp() {
  applesLeft = kSlots;
  g.loadedCount = 0;
  g.spawnPeriodMs = 150;
  g.stepPeriodMs = 100;
  g.bullets = 6;
  Reset();
  PlaceApples();
}

void DrawApple(const Apple& a) { DrawScene(a.x, a.y, a.width, a.height, a.srcX, a.srcY); }

// The apples as they are, for a repaint of the result: nothing falls or is caught any
// more once the stage is over, so the result cannot change after it was shown.
void DrawApplesStill() {
  for (const Apple& a : apples) {
    if (a.state == kHanging || a.state == kFalling) DrawApple(a);
  }
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  if (g.stageOver != 0) {
    DrawApplesStill();
  } else {
    MoveApples();
  }
  DrawCatcher();
}

void RedrawHud() {
  DrawBullets(g.bullets);
  DrawLives();
}

RECT InnerSquare(const Apple& a) { return RECT{a.x + 1, a.y + 1, a.x + 12, a.y + 12}; }

bool MeetsAnEarlierApple(int slot) {
  const RECT mine = InnerSquare(apples[static_cast<std::size_t>(slot)]);
  RECT met{};
  for (int i = 0; i < slot; ++i) {
    const RECT other = InnerSquare(apples[static_cast<std::size_t>(i)]);
    if (IntersectRect(&met, &mine, &other) != 0) return true;
  }
  return false;
}

void PlaceOne(Apple& a, int slot) {
  // Slots 0 to 10 land in a narrow upper band, x 61 to 163 and y 31 to 62; the rest spread wider
  // below it, x 39 to 196 and y 64 to 199.
  if (slot <= 10) {
    a.x = 61 + static_cast<int>(Random() % 103);
    a.y = 31 + static_cast<int>(Random() & 31);
  } else {
    a.x = 39 + static_cast<int>(Random() % 158);
    a.y = 64 + static_cast<int>(Random() % 136);
  }
}

void ResumeWalk() {
  catcher.state = catcher.walkedLeft != 0 ? kWalkingLeft : kWalkingRight;
  catcher.srcX = kCatcher.x;
}

void ToggleWalkFrame() { catcher.srcX = catcher.srcX == kCatcher.x ? kCatcherWalk2X : kCatcher.x; }

void StepCatcher() {
  Catcher& c = catcher;
  if (c.state == kWalkingRight || c.state == kWalkingLeft) {
    const DWORD pick = Random() % 20;
    if (pick == 1 || pick == 2) {
      // Kept before the state is overwritten, since ResumeWalk has nothing else to tell the old
      // direction by. The switch below then plays the first hop or fidget picture in this same
      // step.
      c.walkedLeft = c.state == kWalkingLeft ? 1 : 0;
      c.state = pick == 1 ? kHopStart : kFidgetStart;
    }
  }
  switch (c.state) {
    case kWalkingRight:
      c.x += kWalkPerStep;
      if (c.x >= 240 - c.width) c.state = kWalkingLeft;
      ToggleWalkFrame();
      DrawCatcher();
      break;
    case kWalkingLeft:
      c.x -= kWalkPerStep;
      if (c.x <= 0) c.state = kWalkingRight;
      ToggleWalkFrame();
      DrawCatcher();
      break;
    case kHopStart:
    case kHopStart + 1:
      c.srcX = kCatcherRisingX;
      c.y -= kHopRise;
      DrawCatcher();
      ++c.state;
      break;
    case kHopEnd:
      c.srcX = kCatcherLandingX;
      // One drop undoes both rises (-12, -12, +24), so the catcher lands at the height it left.
      c.y += 2 * kHopRise;
      DrawCatcher();
      ResumeWalk();
      break;
    case kFidgetStart:
    case kFidgetStart + 1:
    case kFidgetStart + 2:
    case kFidgetEnd:
      // The state picks the picture before it is raised: 6 and 8 show one, 7 and 9 the other.
      // After 9 it becomes 10, past kFidgetEnd, and the walk resumes.
      c.srcX = c.state % 2 == 0 ? kCatcherFidgetX : kCatcherFidget2X;
      ++c.state;
      DrawCatcher();
      if (c.state > kFidgetEnd) ResumeWalk();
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
  for (Apple& a : apples) {
    a = Apple{kFree, 0, 0, 13, 13, 13, 13, kHangingApple.x, kHangingApple.y};
  }
  catcher = Catcher{kWalkingRight, kCatcherStartX, kCatcherStartY, kCatcher.w, kCatcher.h, kCatcher.x, kCatcher.y, 0};
}

void PlaceApples() {
  for (int slot = 0; slot < kApples; ++slot) {
    Apple& a = apples[static_cast<std::size_t>(slot)];
    if (a.state != kFree) continue;
    a.state = kHanging;
    // Drawn again until its inner square keeps clear of every apple hung before it, so
    // apples touch at most by their one-pixel rims.
    do {
      PlaceOne(a, slot);
    } while (slot > 0 && MeetsAnEarlierApple(slot));
    a.sourceWidth = 13;
    a.sourceHeight = 13;
    a.srcX = kHangingApple.x;
    a.srcY = kHangingApple.y;
  }
}

// A catch also raises loadedCount and plays the sound, so the caller must take the apple out of
// kFalling or it would be counted again.
bool TestCatch(const Apple& a) {
  const RECT apple{a.x, a.y, a.x + 13, a.y + 13};
  const RECT basket{catcher.x + 5, catcher.y, catcher.x + 31, catcher.y + 34};
  RECT met{};
  if (IntersectRect(&met, &apple, &basket) == 0) return false;
  ++g.loadedCount;
  PlayGameSound(g.mainWindow, SoundId::Loaded);
  return true;
}

void MoveApples() {
  for (Apple& a : apples) {
    if (a.state == kHanging) {
      DrawApple(a);
    } else if (a.state == kFalling) {
      a.y += kFallPerStep;
      // The height test comes first, so TestCatch is not asked higher up. An apple falling from y
      // 64 is first tested at 244, then at 259, 274 and 289, where it goes whether caught or not.
      if (a.y >= kCatchLineY && TestCatch(a)) {
        g.score += kCatchPoints;
        UpdateScore();
        a.state = kGone;
      }
      if (a.y > kGroundY) a.state = kGone;
      DrawApple(a);
      a.srcX = a.srcX == kFallingApple2X ? kFallingApple.x : kFallingApple2X;
    }
  }
}

// The shadow keeps its ground height while the catcher hops. Step erases these same two
// rectangles, so a change of place or size here must be made there too.
void DrawCatcher() {
  DrawScene(catcher.x + 1, kShadowY, kShadow.w, kShadow.h, kShadow.x, kShadow.y);
  DrawScene(catcher.x, catcher.y, catcher.width, catcher.height, catcher.srcX, kCatcher.y);
}

void Step() {
  // Step itself runs at the spawn period, so this speeds up the catcher and the falling apples
  // together.
  if (g.timeLeft < 10) g.spawnPeriodMs = 100;
  EraseFromScene(catcher.x + 1, kShadowY, kShadow.w, kShadow.h);
  EraseFromScene(catcher.x, catcher.y, catcher.width, catcher.height);
  if (catcher.x <= 40 || catcher.x > 140) RedrawHud();
  for (Apple& a : apples) {
    if (a.state <= kHanging) continue;
    EraseFromScene(a.x, a.y, a.width, a.height);
    if (a.y > kHudEdgeY) RedrawHud();
    if (a.state == kGone) {
      a.state = kFree;
      if (--applesLeft < 2) {
        EndStage();
        return;
      }
    }
  }
  DrawBulletHoles();
  StepCatcher();
  MoveApples();
}

// The 2 x 2 shot takes at most one apple, the first in slot order that it meets. For an apple at x
// 100, taps from x 100 to 113 reach it. On a hit the bullet hole is given back.
void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Apple& a : apples) {
    if (a.state != kHanging) continue;
    const RECT box{a.x, a.y, a.x + 13, a.y + 13};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    ++g.hits;
    g.score += kShotPoints;
    UpdateScore();
    a.state = kFalling;
    a.srcX = kFallingApple.x;
    a.srcY = kFallingApple.y;
    a.sourceHeight = 13;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawScene(118, 201, kHangingApple.w, kHangingApple.h, kHangingApple.x, kHangingApple.y);
  DrawScene(107, 221, kCatcher.w, kCatcher.h, kCatcherRisingX, kCatcher.y);
  DrawCommon(kAtLeast, 147, 229);
  DrawCardDigit(g.requirementDigits[0], 165, 230);
  DrawCardDigit(g.requirementDigits[1], 177, 230);
  DrawCommon(kLoadOnSmall, 99, 250);
}

// Judged by apples caught, not by hits: one that is shot down but misses the basket brings points
// and no progress.
void ShowResult() {
  g.stagePassed = g.loadedCount >= g.requirement ? 1 : 0;
  ShowStageResult();
}

// The apples fall at the spawn period; the holes follow the step period. Once a Step has
// ended the stage early, the holes and the countdown due in the same tick stay still so
// nothing is drawn over the result card.
const StageModule kModule{43,
                          HandleMessage,
                          {AtSpawnPeriod(Step), AtStepPeriod(AnimateBulletHoles, true), Every(1200, TickCountdown, true)},
                          3};

}  // namespace tumbalo::AppleCatchStage
