/*
 * Runs what the stages have in common, calling a stage's own functions through StageShape.
 * StartStage prepares the figures and changes scene; RunStageMessage then sets up on the first
 * message, paints, and passes taps to HandleTap. Three flags in g mark the phase: rulesCardShown
 * until Start is tapped, stageRunning during play, and stageOver from EndStage until Next is
 * tapped.
 */
#include "gallery/shell/stage_frame.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_result.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "handheld/shell.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

constexpr int kFullGun = 6;
constexpr DWORD kFocusPauseMs = 100;

bool Inside(int x, int y, const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void HandleTap(const StageShape& shape, int x, int y) {
  // While the rules card or the result is up, a tap can reach only that screen's button; the
  // returns keep it from costing a bullet.
  if (g.rulesCardShown != 0) {
    if (HitStartButton(x, y) != 0) {
      g.rulesCardShown = 0;
      g.stageRunning = 1;
      RepaintNow();
    }
    return;
  }
  if (g.stageOver != 0) {
    if (HitNextButton(x, y) != 0) {
      g.stageOver = 0;
      ChangeScene(SceneCode::StageSelect);
    }
    return;
  }
  // Tested before the bullet count, so an empty gun can still be reloaded.
  if (shape.hasReloadZone && HitReloadZone(x, y) != 0) {
    g.bullets = kFullGun;
    PlayGameSound(g.mainWindow, SoundId::Reload);
  } else if (g.bullets <= 0) {
    return;
  } else {
    // The bullet is spent and the shot counted before the hit test, so a miss costs the same as a
    // hit.
    --g.bullets;
    ++g.shots;
    PlayGameSound(g.mainWindow, SoundId::Shot);
    if (shape.hitTest != nullptr) shape.hitTest(x, y);
  }
  DrawBullets(g.bullets);
}

}  // namespace

void NewGame() {
  for (int code = 0; code < kStageSlots; ++code) {
    const int world = code / 4;
    // Each world has four slots, used or not: code 6 is slot 2 of world index 1 and opens only if
    // that world has at least three stages.
    g.stageOpen[static_cast<std::size_t>(code)] = code % 4 < StagesPerWorld[static_cast<std::size_t>(world)] ? 1 : 0;
  }
  g.worldOpen.fill(1);
  g.lives = 3;
  g.score = 0;
  g.nextExtraLife = 0;
  g.inputLocked = 0;
  g.stageRunning = 1;
}

void StartStage(int code) {
  if (!IsStageCode(code)) return;
  g.timeLeft = StageTimeTable[static_cast<std::size_t>(OpenFlagIndex(code))];
  g.misses = 0;
  g.hits = 0;
  g.shots = 0;
  g.stageFailed = 0;
  g.resultShown = 0;
  g.rulesCardShown = 1;
  SetStageRequirement(code);
  // Comes last because ChangeScene paints before it returns, and that paint already needs the
  // time, the requirement and the card flag.
  ChangeScene(code);
}

void RepaintNow() {
  InvalidateRect(g.mainWindow, nullptr, FALSE);
  UpdateWindow(g.mainWindow);
}

void EndStage() {
  g.stageRunning = 0;
  g.stageOver = 1;
  // Both flags must be set by now: this paint runs at once and shows the result because stageOver
  // is 1.
  RepaintNow();
}

// Draws before it counts down, so at timeLeft 1 the display shows 1 and the value drops to 0; the
// following tick ends the stage. The warning sounds from 9 downwards, on the ending tick too.
void TickCountdown() {
  if (g.timeLeft < 10) PlayGameSound(g.mainWindow, SoundId::TimeWarning);
  if (g.timeLeft > 0) {
    DrawTimeLeft();
    --g.timeLeft;
  } else {
    EndStage();
  }
}

// A hit also plays the confirm sound, so this should be asked just once for a tap.
int HitNextButton(int x, int y) {
  if (!Inside(x, y, RECT{174, 263, 233, 278})) return 0;
  PlayGameSound(g.mainWindow, SoundId::Confirm);
  return 1;
}

int HitStartButton(int x, int y) {
  if (!Inside(x, y, RECT{179, 263, 233, 278})) return 0;
  PlayGameSound(g.mainWindow, SoundId::Confirm);
  return 1;
}

int HitReloadZone(int x, int y) {
  // ReloadCorner gives 1 to 4, the table counts from 0.
  return Inside(x, y, ReloadZones[static_cast<std::size_t>(ReloadCorner() - 1)]) ? 1 : 0;
}

// Takes the first free slot and starts its animation at frame 0. With every slot in use nothing is
// stored and kNoHoleSlot comes back.
int AddBulletHole(int x, int y) {
  for (int slot = 0; slot < kBulletHoleSlots; ++slot) {
    BulletHole& hole = g.bulletHoles[static_cast<std::size_t>(slot)];
    if (hole.active != 0) continue;
    hole.x = x - 2;
    hole.y = y - 2;
    hole.active = 1;
    hole.done = 0;
    hole.frame = 0;
    return slot;
  }
  return kNoHoleSlot;
}

void FreeBulletHole(int slot) {
  if (slot < 0 || slot >= kBulletHoleSlots) return;
  g.bulletHoles[static_cast<std::size_t>(slot)].active = 0;
}

void AnimateBulletHoles() {
  for (BulletHole& hole : g.bulletHoles) {
    if (hole.active == 0) continue;
    ++hole.frame;
    // The hole is only marked here, not freed, because DrawBulletHoles still has to erase its last
    // picture before the slot is given up.
    if (hole.frame > common_sheet::kHoleFrames - 1) hole.done = 1;
  }
}

void DrawBulletHoles() {
  using namespace common_sheet;
  // All erasing is done before any drawing; in a single pass, erasing one hole could wipe out a
  // neighbour just drawn.
  for (BulletHole& hole : g.bulletHoles) {
    if (hole.active == 0) continue;
    EraseFromScene(hole.x, hole.y, kHoleSize, kHoleSize);
    // The erase may have cut into the head-up display.
    if (hole.y < 30 || hole.y > 270) {
      UpdateScore();
      DrawTimeLeft();
      DrawLives();
    }
    if (hole.done != 0) hole.active = 0;
  }
  // Slot 0 carries the sheet position of the frames for every hole, whether or not slot 0 itself
  // is active.
  g.bulletHoles[0].srcX = kHoleFramesX;
  g.bulletHoles[0].srcY = kHoleFramesY;
  for (const BulletHole& hole : g.bulletHoles) {
    if (hole.active == 0 || hole.frame < 0 || hole.frame >= kHoleFrames) continue;
    DrawCommon({g.bulletHoles[0].srcX + kHoleSize * hole.frame, g.bulletHoles[0].srcY, kHoleSize, kHoleSize}, hole.x,
               hole.y);
  }
}

// Frees the slots without erasing anything, so the pictures remain until the next full paint.
void ClearBulletHoles() {
  for (BulletHole& hole : g.bulletHoles) {
    hole.active = 0;
    hole.frame = 0;
  }
}

void DrawRulesCardBase() {
  using namespace common_sheet;
  g.colorKey = 0;
  DrawCommon(kCard, 0, 0);
  DrawCommon(kStageRules, 23, 20);
  DrawCommon(kTimeLabel, 39, 73);
  DrawCommon(kSecLabel, 131, 77);
  DrawCommon(kAmmoLabel, 39, 104);
  DrawCommon(kRequirementLabel, 39, 135);
  DrawCommon(kStartButton, 179, 263);
  // A time of 45 puts 4 at x 100 and 5 at x 113; a time of 7 draws only the 7, at x 113. Above 99
  // the card shows 99.
  const int tens = DigitAt(g.timeLeft, 1, 2);
  if (tens != 0) DrawCardDigit(tens, 100, 74);
  DrawCardDigit(DigitAt(g.timeLeft, 0, 2), 113, 74);
}

void RunStageMessage(const StageShape& shape, HWND window, UINT message, WPARAM, LPARAM lParam) {
  // Runs on whichever message comes first after a scene change, ahead of the switch, so that even
  // a first paint finds the stage set up.
  if (g.sceneReady == 0) {
    PlayGameSound(window, SoundId::StageStart);
    g.stageOver = 0;
    g.rulesCardShown = 1;
    // At 0 RunIdleTick returns straight away, so the stage's timers wait until Start is tapped.
    g.stageRunning = 0;
    g.colorKey = 0;
    if (shape.setUp != nullptr) shape.setUp();
    if (WorldOf(g.scene) > 1) ClearBulletHoles();
    g.sceneReady = 1;
  }
  switch (message) {
    case WM_SETFOCUS:
      Sleep(kFocusPauseMs);
      SHFullScreen(window, SHFS_HIDESIPBUTTON);
      RepaintNow();
      break;
    case WM_PAINT:
      EraseFromScene(0, 0, 240, 295);
      if (shape.paint != nullptr) shape.paint();
      if (g.stageOver != 0) {
        if (shape.showResult != nullptr) shape.showResult();
        g.resultShown = 1;
      }
      break;
    case WM_LBUTTONDOWN: HandleTap(shape, LOWORD(lParam), HIWORD(lParam)); break;
    default: break;
  }
}

void ShowHitsResult() {
  // Misses count against hits: 8 hits and 3 misses make 5, which just meets a requirement of 5.
  g.stagePassed = g.hits - g.misses >= g.requirement ? 1 : 0;
  ShowStageResult();
}

}  // namespace tumbalo

namespace tumbalo {

// True means the rules card was drawn instead of the play display. On false the lives, bullets and
// score have been drawn, but not the time.
bool PaintRulesCardOrHud(void (*drawRulesCard)()) {
  if (g.rulesCardShown != 0) {
    drawRulesCard();
    return true;
  }
  DrawLives();
  DrawBullets(g.bullets);
  UpdateScore();
  return false;
}

}  // namespace tumbalo
