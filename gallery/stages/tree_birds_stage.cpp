/*
 * Runs a pool of birds whose state picks how each is stepped, drawn and erased. Spawn places a
 * bird in one of the zones, Step plays its rise and retreat, and HitTest diverts a showing bird
 * into a struck animation and then a fall. The frame counter is shared by all these phases and
 * starts again from 0 at each change. A bird that is done is marked kErase, and the next Step
 * frees its slot.
 */
#include "gallery/stages/tree_birds_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_five_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::TreeBirdsStage {

std::array<Bird, kSlots> birds{};

namespace {

using namespace world_five_sheet;

constexpr int kLastStruckFrame = 6;
constexpr int kGroundY = 270;
constexpr int kFallPerStep = 15;

// The periods are set afresh for each play because Step shortens them in the last seconds.
void SetUp() {
  g.spawnPeriodMs = 500;
  g.stepPeriodMs = 130;
  g.bullets = 6;
  Reset();
}

// The gun is drawn first so that it shows through the card's see-through parts too.
void Paint() {
  DrawBullets(g.bullets);
  if (g.rulesCardShown != 0) {
    DrawRulesCard();
    return;
  }
  DrawLives();
  UpdateScore();
  for (const Bird& b : birds) DrawBird(b);
  // Drawn again so that it lies over the birds just painted.
  DrawBullets(g.bullets);
}

// The part of a showing bird that is out of the leaves: the bottom rows of its cell, as
// many as its frame counter shows.
RECT VisibleBox(const Bird& b) {
  const auto& visible = b.kind == kYellow ? kYellowVisible : kBlueVisible;
  // The clamp keeps the index within the five entries, frames 0 to 4, whatever the counter holds.
  const auto frame = static_cast<std::size_t>(std::clamp(b.frame, 0, 4));
  const int bottom = b.y + b.height;
  return RECT{b.x, bottom - visible[frame], b.x + b.width, bottom};
}

void Show(Bird& b, const SheetRect& strip) {
  b.srcX = strip.x;
  b.srcY = strip.y;
  b.width = strip.w;
  b.height = strip.h;
}

void StepBird(Bird& b) {
  switch (b.state) {
    case kShowing:
      DrawBird(b);
      // Drawing comes before counting, so a bird left alone shows frames 0, 1, 2, 3, 4, 3, 2, 1,
      // 0: nine draws, or about 1.2 seconds at 130 ms a step. The tenth Step erases it and frees
      // the slot.
      if (b.rising != 0) {
        if (++b.frame > 3) b.rising = 0;
      } else if (--b.frame < 0) {
        b.state = kErase;
      }
      break;
    case kStruckYellow:
    case kStruckBlue:
      DrawBird(b);
      if (++b.frame > kLastStruckFrame) {
        // Read before the state changes, since the state is what tells the two falling strips
        // apart here. Frames 0 to 6 have been drawn by now, seven in all.
        const bool yellow = b.state == kStruckYellow;
        b.state = kFalling;
        b.frame = 0;
        b.srcX = yellow ? kYellowFallingX : kBlueFallingX;
        b.srcY = yellow ? kYellowBird.y : kBlueBird.y;
      }
      break;
    case kFalling:
      // Moves before drawing, as Step has already erased the old place. A bird struck at y 200 is
      // drawn at 215, 230, 245, 260 and 275, then marked for erasing.
      b.y += kFallPerStep;
      DrawBird(b);
      if (b.y > kGroundY) b.state = kErase;
      b.frame = (b.frame + 1) % 3;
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

void Reset() { birds.fill(Bird{}); }

void Spawn() {
  auto free = std::find_if(birds.begin(), birds.end(), [](const Bird& b) { return b.state == kFree; });
  // With all 30 slots in use the spawn is simply dropped.
  if (free == birds.end()) return;
  Bird& b = *free;
  // Two draws in five go to the small top and middle zones, three to the broad lower one.
  const auto zone = static_cast<std::size_t>(std::min<DWORD>(Random() % 5, 2));
  const auto& [left, top, right, bottom] = kBirdZones[zone];
  // Right and bottom are exclusive. Each zone must be at least 1 px wide and high, or the modulus
  // would be zero.
  b.x = left + static_cast<int>(Random() % static_cast<DWORD>(right - left));
  b.y = top + static_cast<int>(Random() % static_cast<DWORD>(bottom - top));
  // Two birds in three are yellow.
  if (Random() % 3 != 0) {
    b.kind = kYellow;
    Show(b, kYellowBird);
  } else {
    b.kind = kBlue;
    Show(b, kBlueBird);
  }
  b.state = kShowing;
  b.frame = 0;
  b.rising = 1;
}

void Step() {
  // Every cell is erased before any bird is drawn; doing both in one loop would let one bird's
  // erase cut into a neighbour already drawn.
  for (Bird& b : birds) {
    if (b.state == kFree) continue;
    EraseFromScene(b.x, b.y, b.width, b.height);
    if (b.state == kErase) b.state = kFree;
  }
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 300;
    g.stepPeriodMs = 100;
  }
  DrawBulletHoles();
  for (Bird& b : birds) StepBird(b);
}

void DrawBird(const Bird& b) {
  switch (b.state) {
    case kShowing:
    // The frames of a strip lie side by side, one cell width apart.
    case kFalling: DrawScene(b.x, b.y, b.width, b.height, b.srcX + b.width * b.frame, b.srcY); break;
    case kStruckYellow: {
      // The sparks are a pixel narrower than the yellow bird's cell: drawn widened into it.
      const int sourceX = b.frame % 2 != 0 ? b.srcX : b.srcX + kSparks.w;
      TransparentImage(g.windowDc, b.x, b.y, b.width, b.height, g.sceneSheetDc, sourceX, b.srcY, kSparks.w,
                       kSparks.h, g.colorKey);
      break;
    }
    case kStruckBlue:
      DrawScene(b.x, b.y, b.width, b.height, b.frame % 2 != 0 ? b.srcX : b.srcX + b.width, b.srcY);
      break;
    default: break;
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Bird& b : birds) {
    // Struck and falling birds are skipped, so a bird counts once at most.
    if (b.state != kShowing) continue;
    const RECT box = VisibleBox(b);
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (b.kind == kYellow) {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      b.state = kStruckYellow;
      // Only the source moves to the sparks; width and height stay those of the bird's cell, so
      // erasing still covers what is drawn.
      b.srcX = kSparks.x;
      b.srcY = kSparks.y;
    } else {
      ++g.misses;
      b.state = kStruckBlue;
      b.srcX = kBlueStruckX;
    }
    // The counter held the rise until now; without the reset the struck animation would start part
    // way through.
    b.frame = 0;
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  // Cell 4 is the top of the rise, the frame where the bird is furthest out.
  TransparentImage(g.windowDc, 41, 211, 21, 20, g.sceneSheetDc, kYellowBird.x + 4 * kYellowBird.w, kYellowBird.y,
                   kYellowBird.w, kYellowBird.h, g.colorKey);
  DrawCommon(kAtLeast, 65, 214);
  DrawCardDigit(g.requirementDigits[0], 83, 214);
  DrawCardDigit(g.requirementDigits[1], 95, 214);
  TransparentImage(g.windowDc, 154, 210, 20, 24, g.sceneSheetDc, kBlueBird.x + 4 * kBlueBird.w, kBlueBird.y,
                   kBlueBird.w, kBlueBird.h, g.colorKey);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{41,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown)},
                          4};

}  // namespace tumbalo::TreeBirdsStage
