/*
 * Runs a stage of fish that leap from the water in an arc, splash back and free their slots. Spawn
 * fills one free slot with a random kind, side and set of turning heights; Step then erases every
 * fish before it moves and draws any. StepFish carries a fish through its numbered phases, and
 * HitTest diverts one from flight into the burst and fall that end in the same landing. State
 * decides everything, so the numbers within a run must stay consecutive.
 */
#include "gallery/stages/jumping_fish_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_two_sheet.h"
#include "gallery/stages/world_two_waves.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::JumpingFishStage {

std::array<Fish, kFishCount> fish{};

namespace {

using namespace world_two_sheet;

constexpr int kSplashTop = 210;
constexpr int kLandingY = 190;   // a falling fish splashes below this
constexpr int kHoleLimitY = 234;  // shots this low leave no hole (the waves are there)

// Any kind other than blue or puffer gets the green pictures.
const FishPictures& PicturesOf(int kind) {
  if (kind == kBlue) return kBlueFishPictures;
  return kind == kPuffer ? kPufferPictures : kGreenFishPictures;
}

void Take(Fish& f, const SheetRect& frame) {
  f.width = frame.w;
  f.height = frame.h;
  f.frameX = frame.x;
  f.frameY = frame.y;
}

void DrawObject(const Fish& f) {
  if (f.movesRight == 0) {
    DrawScene(f.x, f.y, f.width, f.height, f.frameX, f.frameY);
  } else {
    // The pictures on the sheet are used as they are for leftward fish; a rightward one is
    // mirrored by a negative width with the source starting at its right edge.
    DrawScene(f.x, f.y, -f.width, f.height, f.frameX + f.width, f.frameY);
  }
}

// Shows three pictures over three calls, then rests at 4, which means finished. Starting a splash
// is just a matter of setting splashFrame to 0.
void DrawSplash(Fish& f) {
  if (f.splashFrame >= 4) return;
  // The place is fixed with the first picture, so the splash stays put while the fish flies on.
  if (f.splashFrame == 0) f.splashX = f.x - 12;
  if (f.splashFrame == 3) {
    f.splashFrame = 4;
    return;
  }
  DrawScene(f.splashX, kSplashTop, kSplash.w, kSplash.h, kSplash.x + kSplash.w * f.splashFrame, kSplash.y);
  ++f.splashFrame;
}

void Move(Fish& f) { f.x += f.movesRight == 1 ? f.speedX : -f.speedX; }

// One step of a fish in flight or struck; `phase` is its state less the first state of
// its run (1 for a blue fish, 11 for the others).
void StepFish(Fish& f, int phase, int firstState) {
  switch (phase) {
    case 0:
    case 1:
    case 2:
      Move(f);
      f.y -= f.speedY;
      DrawObject(f);
      if (phase == 0) DrawSplash(f);
      if (phase == 0 && f.y < f.lowTurnY) {
        ++f.state;
        f.frameX += f.width;
        f.speedY -= 5;
      } else if (phase == 1 && f.y < f.highTurnY) {
        ++f.state;
        f.frameX += f.width;
        f.speedY -= 4;
      } else if (phase == 2 && f.y < f.peakY) {
        ++f.state;
      }
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      Move(f);
      f.y += f.speedY;
      DrawObject(f);
      if (phase == 3 && f.y > f.highTurnY) {
        ++f.state;
        f.frameX += f.width;
        f.speedY += 4;
      } else if (phase == 4 && f.y > f.lowTurnY) {
        ++f.state;
        f.frameX += f.width;
        // The next phase tests the same height, already passed, so it lasts a single step before
        // the speed grows again.
        f.speedY += 5;
      } else if (phase == 5 && f.y > f.lowTurnY) {
        ++f.state;
        f.speedY += 5;
      } else if (phase == 6 && f.y > kLandingY) {
        f.state = kLanding;
        f.splashFrame = 0;
      }
      break;
    case 7:
    case 8:
      // The second burst picture lies one kBurstSize to the right of the first.
      f.frameX = (firstState == kBlueLeaping ? kBurstScoreX : kBurstNoScoreX) + (phase == 8 ? kBurstSize : 0);
      DrawObject(f);
      ++f.state;
      break;
    case 9:
      Take(f, PicturesOf(f.kind).falling);
      f.y += 20;
      DrawObject(f);
      if (f.y >= kLandingY) {
        f.state = kLanding;
        f.splashFrame = 0;
      }
      break;
    default:
      break;
  }
}

void SetUp() {
  g.spawnPeriodMs = 600;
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
  for (const Fish& f : fish) {
    // DrawObject changes nothing in the fish, so a repaint does not advance the animation.
    if (f.state != kFree) DrawObject(f);
  }
  DrawBullets(g.bullets);
  DrawWaveStrip(0);
  UpdateScore();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (Fish& f : fish) {
    const std::int32_t kind = f.kind;
    f = Fish{};
    f.kind = kind;
    // The blue picture gives a free slot a valid size; Spawn replaces it once the kind is drawn.
    Take(f, kBlueFishPictures.leap);
  }
}

void Spawn() {
  for (Fish& f : fish) {
    // Only the first free slot is used; with all of them busy this spawn is skipped.
    if (f.state != kFree) continue;
    if ((Random() & 1) != 0) {
      f.movesRight = 0;
      f.x = 140 + static_cast<int>(Random() % 120);
    } else {
      f.movesRight = 1;
      f.x = static_cast<int>(Random() % 120) - 20;
    }
    f.y = 208 + static_cast<int>(Random() % 20);
    f.speedY = 14;
    f.speedX = 6 + static_cast<int>(Random() % 6);
    f.splashFrame = 0;
    // One offset of 0 to 69 shifts all three heights together, so they stay in order: c = 30 gives
    // 130, 90 and 70.
    const int c = static_cast<int>(Random() % 70);
    f.lowTurnY = c + 100;
    f.highTurnY = c + 60;
    f.peakY = c + 40;
    // Remainders 1, 3 and 4 fall to the default, so three fish in five are blue.
    switch (Random() % 5) {
      case 0:
        f.kind = kGreen;
        f.state = kOtherLeaping;
        break;
      case 2:
        f.kind = kPuffer;
        f.state = kOtherLeaping;
        break;
      default:
        f.kind = kBlue;
        f.state = kBlueLeaping;
        break;
    }
    Take(f, PicturesOf(f.kind).leap);
    return;
  }
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 400;
    g.stepPeriodMs = 120;
  }
  // All fish are erased in a pass of their own; erasing and drawing in one loop would let a later
  // fish wipe out a neighbour already drawn.
  for (Fish& f : fish) {
    if (f.state == kFree) continue;
    if (f.state == kBlueLeaping || f.state == kOtherLeaping || f.state == kLanding || f.splashFrame < 4) {
      EraseFromScene(f.splashX, kSplashTop, kSplash.w, kSplash.h);
      // The third picture has just been erased, so the splash is closed here and DrawSplash adds
      // nothing more.
      if (f.splashFrame == 3) f.splashFrame = 4;
    }
    // Never below the top of the waves. A fish struck before its first move can lie
    // lower still: then there is nothing to restore (no negative height).
    int height = f.height;
    if (f.y + height >= kWaveTop) height = kWaveTop - f.y;
    if (height > 0) EraseFromScene(f.x - 2, f.y, f.width + 2, height);
    // kToFree gives the slot one last erasing pass before Spawn may reuse it.
    if (f.state == kToFree) f.state = kFree;
  }
  DrawBulletHoles();
  for (Fish& f : fish) {
    if (f.state >= kBlueLeaping && f.state <= kBlueLeaping + 9) {
      StepFish(f, f.state - kBlueLeaping, kBlueLeaping);
    } else if (f.state >= kOtherLeaping && f.state <= kOtherLeaping + 9) {
      StepFish(f, f.state - kOtherLeaping, kOtherLeaping);
    } else if (f.state == kLanding) {
      DrawSplash(f);
      if (f.splashFrame == 4) f.state = kToFree;
    }
    if (f.movesRight == 1 && (f.x < -f.width || f.x > 240)) f.state = kFree;
  }
}

void HitTest(int x, int y) {
  const int hole = y < kHoleLimitY ? AddBulletHole(x, y) : kNoHoleSlot;
  const RECT shot{x - 2, y - 2, x + 2, y + 2};
  for (Fish& f : fish) {
    // Only fish in flight can be hit; one already bursting, falling or landing is passed over.
    const bool blue = f.state >= kBlueLeaping && f.state < kBlueStruck;
    const bool other = f.state >= kOtherLeaping && f.state < kOtherStruck;
    if (!blue && !other) continue;
    const RECT box{f.x, f.y, f.x + f.width, f.y + f.height};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (other) {
      ++g.misses;
      f.state = kOtherStruck;
      f.frameX = kBurstNoScoreX;
    } else {
      f.state = kBlueStruck;
      f.frameX = kBurstScoreX;
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
    }
    f.frameY = kBurstY;
    f.width = kBurstSize;
    f.height = kBurstSize;
    // A leap's splash may still be on screen. At 0 the frame is below 4, so Step keeps restoring
    // that strip through the burst and fall.
    f.splashFrame = 0;
    // Turns off the mirroring, so the burst is drawn as it stands on the sheet.
    f.movesRight = 0;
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
  DrawCommon(kAtLeast, 69, 214);
  DrawCardDigit(g.requirementDigits[0], 88, 214);
  DrawCardDigit(g.requirementDigits[1], 100, 214);
  const SheetRect& blue = kBlueFishPictures.leap;
  // Two widths along the sheet is the third leap picture, shown here for all three kinds; the blue
  // one is also scaled to 35 by 35.
  TransparentImage(g.windowDc, 30, 206, 35, 35, g.sceneSheetDc, blue.x + 2 * blue.w, blue.y, blue.w, blue.h,
                   g.colorKey);
  const SheetRect& puffer = kPufferPictures.leap;
  DrawScene(138, 206, puffer.w, puffer.h, puffer.x + 2 * puffer.w, puffer.y);
  const SheetRect& green = kGreenFishPictures.leap;
  DrawScene(171, 205, green.w, green.h, green.x + 2 * green.w, green.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{11,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(300, AdvanceWaveStrip),
                           Every(100, AnimateBulletHoles), Every(1200, TickCountdown)},
                          5};

}  // namespace tumbalo::JumpingFishStage
