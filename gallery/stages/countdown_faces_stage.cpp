#include "gallery/stages/countdown_faces_stage.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "gallery/stages/world_seven_sheet.h"
#include "handheld/crt.h"
#include "handheld/gdi.h"

namespace tumbalo::CountdownFacesStage {

std::array<Face, kWindows> faces{};

namespace {

using namespace world_seven_sheet;

constexpr int kStartCount = 5;
constexpr int kStruckFrames = 6;

void SetUp() {
  g.spawnPeriodMs = 800;
  g.stepPeriodMs = 180;
  g.bullets = 6;
  Reset();
}

void Paint() {
  if (PaintRulesCardOrHud(DrawRulesCard)) return;
  for (const Face& f : faces) {
    if (f.state != kEmpty) DrawFace(f);
  }
}

// Three faces side by side (63 x 26 of the sheet), reduced onto the card.
void DrawFaceBlock(int firstKind, int x, int y) {
  TransparentImage(g.windowDc, x, y, 50, 21, g.sceneSheetDc, kFaceW * (firstKind - 1), kFaceUpY, 3 * kFaceW, kFaceH,
                   g.colorKey);
}

constexpr StageShape kShape{SetUp, Paint, HitTest, ShowResult, true};

}  // namespace

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RunStageMessage(kShape, window, message, wParam, lParam);
  return 0;
}

void Reset() {
  for (int i = 0; i < kWindows; ++i) {
    Face& f = faces[static_cast<std::size_t>(i)];
    f = Face{};
    f.x = kColumnX[static_cast<std::size_t>(i % 6)];
    f.y = kRowY[static_cast<std::size_t>(i / 6)];
    f.width = kFaceW;
    f.height = kFaceH;
  }
}

void Spawn() {
  // With every window busy there is nowhere to put a face: the spawn is skipped, and no
  // number is drawn, rather than searching forever.
  if (std::none_of(faces.begin(), faces.end(), [](const Face& f) { return f.state == kEmpty; })) return;
  std::size_t i = Random() % kWindows;
  while (faces[i].state != kEmpty) i = Random() % kWindows;
  Face& f = faces[i];
  f.state = kUp;
  f.kind = 1 + static_cast<std::int32_t>(Random() % 12);
  f.villain = f.kind <= 6 ? 1 : 0;
  f.srcX = kFaceW * (f.kind - 1);
  f.srcY = kFaceUpY;
  f.countdown = kStartCount;
  f.frames = 0;
  f.redraw = 1;
}

void TickCountdowns() {
  // Once the stage is over its result is settled: a count running out now (the stage's
  // own countdown may have ended it in this same tick) must not fail it afterwards.
  if (g.stageOver != 0 || g.stageRunning == 0) return;
  for (Face& f : faces) {
    if (f.state != kUp) continue;
    --f.countdown;
    f.redraw = 1;
    if (f.countdown >= 0) continue;
    if (f.villain != 0) {
      f.state = kEmpty;
      g.stageFailed = 1;
      EndStage();
      return;
    }
    f.state = kErase;
  }
}

void DrawCountdown(const Face& f) {
  // A bystander whose count ran out stands at -1 until the next step erases it.
  if (f.countdown < 0 || f.countdown > 9) return;
  DrawScene(f.x + 6, f.y - 4, kDigitSize, kDigitSize, kDigitsX + kDigitSize * f.countdown, kDigitsY);
}

void DrawFace(const Face& f) {
  DrawScene(f.x, f.y + 1, kFaceW, kFaceH, f.srcX, f.srcY);
  DrawCountdown(f);
}

void Step() {
  if (g.timeLeft < 10) {
    g.spawnPeriodMs = 400;
    g.stepPeriodMs = 120;
  }
  for (Face& f : faces) {
    if (f.state == kEmpty || f.redraw == 0) continue;
    EraseFromScene(f.x + 6, f.y - 4, kDigitSize, kDigitSize);
    EraseFromScene(f.x, f.y, kCellW, kCellH);
    if (f.state == kErase) f.state = kEmpty;
  }
  DrawBulletHoles();
  for (Face& f : faces) {
    if (f.state == kUp) {
      DrawFace(f);
      f.redraw = 0;
    } else if (f.state == kStruckVillain || f.state == kStruckBystander) {
      f.redraw = 1;
      DrawFace(f);
      ++f.frames;
      f.srcY = f.srcY == kFaceStruckAY ? kFaceStruckBY : kFaceStruckAY;
      if (f.frames > kStruckFrames) f.state = kErase;
    }
  }
}

void HitTest(int x, int y) {
  const int hole = AddBulletHole(x, y);
  const RECT shot{x - 1, y - 1, x + 1, y + 1};
  for (Face& f : faces) {
    if (f.state != kUp) continue;
    // Kinds 3 and 9 wear a tall hat: only the face under it counts.
    const int top = f.kind == 3 || f.kind == 9 ? 9 : 3;
    const RECT box{f.x + 1, f.y + top, f.x + 20, f.y + 25};
    RECT met{};
    if (IntersectRect(&met, &shot, &box) == 0) continue;
    if (f.villain == 0) {
      ++g.misses;
      f.state = kStruckBystander;
    } else {
      ++g.hits;
      g.score += kPoints;
      UpdateScore();
      f.state = kStruckVillain;
    }
    FreeBulletHole(hole);
    return;
  }
}

void DrawRulesCard() {
  using namespace common_sheet;
  DrawRulesCardBase();
  DrawCommon(kReloadSlash, 106, 104);
  for (int i = 0; i < 6; ++i) DrawCommon(kCartridge, 172 + 7 * i, 101);
  DrawCommon(kHits, 49, 171);
  DrawCommon(kNoHits, 129, 171);
  DrawFaceBlock(1, 32, 193);
  DrawFaceBlock(4, 32, 215);
  DrawCommon(kAtLeast, 85, 208);
  DrawCardDigit(g.requirementDigits[0], 103, 209);
  DrawCardDigit(g.requirementDigits[1], 115, 209);
  DrawFaceBlock(7, 136, 193);
  DrawFaceBlock(10, 136, 215);
  DrawCommon(kWarning, 14, 248);
  DrawCommon(kHitBeforeCountOut, 15, 266);
}

void ShowResult() {
  g.stagePassed = g.stageFailed == 0 && g.hits - g.misses >= g.requirement ? 1 : 0;
  ShowStageResult();
}

// The faces' own countdown runs after the stage's, and only while the stage runs.
const StageModule kModule{62,
                          HandleMessage,
                          {AtSpawnPeriod(Spawn), AtStepPeriod(Step), Every(100, AnimateBulletHoles),
                           Every(1200, TickCountdown), Every(1000, TickCountdowns, true)},
                          5};

}  // namespace tumbalo::CountdownFacesStage
