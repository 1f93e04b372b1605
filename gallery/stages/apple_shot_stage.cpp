/*
 * Bobs a boat with an apple about on the waves and judges a single shot at the apple. Step
 * advances the wave frame, picks a new place for the boat, erases the old pictures and draws the
 * new ones, leaving in appleX and appleY the place HitTest compares with the shot. HitTest clears
 * stageRunning before it hands FinishOneShot the verdict, together with ShowAppleBurst.
 */
#include "gallery/stages/apple_shot_stage.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/one_shot.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_two_sheet.h"
#include "handheld/clock.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"
#include "handheld/window.h"

namespace tumbalo::AppleShotStage {

Boat boat{};

namespace {

using namespace world_two_sheet;

constexpr int kWaveFrameCount = 4;  // the boat bobs through four wave frames
constexpr int kBandY = 230;         // the three wave strips stand at 230, 235 and 240
constexpr int kBandH = 15;
constexpr int kBurstPauseMs = 100;

// By waveFrame: the boat frame and the strips' frames at y 230, 235 and 240. The apple
// shows its frame 0 with boat frame 0, its frame 1 otherwise.
struct BobFrame {
  int boatFrame;
  std::array<int, 3> strips;
};
// The boat frames run 0, 1, 2, 1, so the boat rocks back the way it came, while the three strips
// take the wave rows in shifted order.
constexpr std::array<BobFrame, kWaveFrameCount> kBob{{{0, {0, 1, 2}}, {1, {1, 2, 0}}, {2, {2, 0, 1}}, {1, {1, 2, 0}}}};

void DrawShrunk(int x, int y, int w, int h, const SheetRect& source) {
  TransparentImage(g.windowDc, x, y, w, h, g.sceneSheetDc, source.x, source.y, source.w, source.h, g.colorKey);
}

// The apple bursts where it sits on the boat, frame by frame.
void ShowAppleBurst() {
  // The boat's place and waveFrame are those left by the last Step, so this gives the same corner
  // as appleX and appleY.
  const AppleOffset& offset = kAppleOffsets[static_cast<std::size_t>(g.waveFrame)];
  const int ax = boat.boatX + offset.x;
  const int ay = boat.boatY + offset.y;
  for (int frame = 0; frame < kAppleBurstFrames; ++frame) {
    EraseFromScene(ax, ay, kAppleBurst.w, kAppleBurst.h);
    DrawScene(ax, ay, kAppleBurst.w, kAppleBurst.h, kAppleBurst.x + kAppleBurst.w * frame, kAppleBurst.y);
    Sleep(kBurstPauseMs);
  }
}

void SetUp() {
  g.waveFrame = 0;
  boat.appleX = 0;
  boat.appleY = 0;
  g.bullets = 1;
}

void Paint() {
  if (g.rulesCardShown != 0) {
    DrawRulesCard();
    return;
  }
  Step();
  DrawBullets(g.bullets);
  UpdateScore();
  DrawLives();
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, false};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The one-shot handler sees the message first; what it takes must not reach RunStageMessage as
  // well, whose shape also holds HitTest.
  if (TakeOneShot(window, message, lParam, HitTest)) return 0;
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Step() {
  if (++g.waveFrame > kWaveFrameCount - 1) g.waveFrame = 0;
  const BobFrame& bob = kBob[static_cast<std::size_t>(g.waveFrame)];
  boat.boatX = 75 + static_cast<int>(Random() % 40);
  boat.boatY = 199 + static_cast<int>(Random() % 15);
  EraseFromScene(0, kBandY, kWaveW, kBandH);
  // An x of 0 means there is nothing to erase. A drawn apple has an x of at least 75 + 12 = 87 and
  // a drawn boat at least 75, so no real place is mistaken for it.
  if (boat.appleX != 0) EraseFromScene(boat.appleX, boat.appleY, kAppleDrawnW, kAppleDrawnH);
  if (boat.lastBoatX != 0) EraseFromScene(boat.lastBoatX, boat.lastBoatY, kRiderBoatDrawnW, kRiderBoatDrawnH);
  boat.lastBoatX = boat.boatX;
  boat.lastBoatY = boat.boatY;
  // Once HitTest has cleared stageRunning, a Step still erases the old boat and apple but draws
  // neither again.
  if (g.stageRunning == 1) {
    const SheetRect boatFrame{kRiderBoat.x + kRiderBoat.w * bob.boatFrame, kRiderBoat.y, kRiderBoat.w, kRiderBoat.h};
    DrawShrunk(boat.boatX, boat.boatY, kRiderBoatDrawnW, kRiderBoatDrawnH, boatFrame);
    const AppleOffset& offset = kAppleOffsets[static_cast<std::size_t>(g.waveFrame)];
    const SheetRect apple{kApple.x + (bob.boatFrame == 0 ? 0 : kApple.w), kApple.y, kApple.w, kApple.h};
    // With the boat at (80, 200) and waveFrame 2, the offset (12, -6) puts the apple at (92, 194).
    boat.appleX = boat.boatX + offset.x;
    boat.appleY = boat.boatY + offset.y;
    DrawShrunk(boat.appleX, boat.appleY, kAppleDrawnW, kAppleDrawnH, apple);
  }
  // Drawn after the boat, so the waves lie over it where they meet.
  for (std::size_t i = 0; i < bob.strips.size(); ++i) {
    DrawScene(0, kBandY + 5 * static_cast<int>(i), kWaveW, kWaveH, 0, kWaveY + kWaveH * bob.strips[i]);
  }
  DrawBullets(g.bullets);
  DrawLives();
}

void HitTest(int x, int y) {
  AddBulletHole(x, y);  // never animated here: it only marks where a miss went
  g.stageRunning = 0;
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  const RECT apple{boat.appleX, boat.appleY, boat.appleX + kAppleDrawnW, boat.appleY + kAppleDrawnH};
  RECT met{};
  FinishOneShot(IntersectRect(&met, &shot, &apple) != 0, kPoints, x, y, ShowAppleBurst);
}

void DrawRulesCard() {
  DrawOneShotCard();
  DrawScene(94, 206, kApple.w, kApple.h, kApple.x + kApple.w, kApple.y);
}

void ShowResult() { ShowHitsResult(); }

const StageModule kModule{13, HandleMessage, {Every(280, Step), Every(1200, TickCountdown)}, 2};

}  // namespace tumbalo::AppleShotStage
