/*
 * Draws the result card of a finished stage and settles its outcome. ShowStageResult runs inside
 * the stage's paint, so it can run again for the same result; g.resultShown, read but not set
 * here, tells the first run from the later ones. Score, lives and the end of the game change on
 * the first run, while closing a passed stage just writes the same zeros again. The first run also
 * holds the thread in Sleep between the lines.
 */
#include "gallery/shell/stage_result.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/game_sound.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "handheld/clock.h"

namespace tumbalo {
namespace {

constexpr int kFlashes = 6;
constexpr int kDigitsX = 131;

bool FirstShowing() { return g.resultShown == 0; }

// The four common lines take 4 x 700 = 2800 ms on the first showing; a stage with a line of its
// own takes 3500 ms.
void ResultPause() {
  if (!FirstShowing()) return;
  PlayGameSound(g.mainWindow, SoundId::ResultLine);
  Sleep(kResultPauseMs);
}

void DrawCard() {
  using namespace common_sheet;
  if (g.stageFailed == 0) {
    DrawCommon(kCard, 0, 0);
  } else if (!FirstShowing()) {
    DrawCommon(kRedCard, 0, 0);
  } else {
    // Six waits of 100 ms on the plain card, ending on the red one that later showings draw
    // directly.
    for (int i = 0; i < kFlashes; ++i) {
      DrawCommon(kCard, 0, 0);
      Sleep(kFlashPauseMs);
      DrawCommon(kRedCard, 0, 0);
    }
  }
}

// The stage's own line: stage points, loaded objects or hamburgers.
void DrawStageLine() {
  using namespace common_sheet;
  switch (g.scene) {
    case 4:
      DrawCommon(kTotalPointLabel, 28, 210);
      DrawNumberLine(g.stagePoints, 4, kDigitsX, 210);
      break;
    case 14:
    case 43:
      DrawCommon(kLoadOnLabel, 49, 210);
      DrawNumberLine(g.loadedCount, 3, 143, 210);
      break;
    case 52:
      DrawCommon(kHamburgerLabel, 24, 208);
      DrawNumberLine(g.hamburgers, 3, kDigitsX, 210);
      break;
    default: return;
  }
  ResultPause();
}

// Closes the stage and, with no stage of its world left open, the world.
void CloseStage() {
  // Counted from 0 here: scene 43 gives 4, whose flags are stageOpen[16] to stageOpen[19]. All
  // four slots are tested, so an unused slot holding 1 would keep the world open.
  const int world = g.scene / 10;
  g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(g.scene))] = 0;
  const auto first = g.stageOpen.begin() + 4 * world;
  if (std::none_of(first, first + 4, [](std::int32_t open) { return open == 1; })) {
    g.worldOpen[static_cast<std::size_t>(world)] = 0;
  }
}

void EndGame(int scene) {
  Sleep(kGameEndPauseMs);
  g.inputLocked = 1;
  ChangeScene(scene);
}

}  // namespace

// The fraction is dropped: 2 hits in 3 shots give 66.
int HitRate() { return g.shots > 0 ? g.hits * 100 / g.shots : 0; }

void ShowStageResult() {
  using namespace common_sheet;
  DrawCard();
  DrawCommon(kStageResult, 15, 20);
  DrawCommon(kNextButton, 174, 263);

  DrawCommon(kTotalShotLabel, 29, 82);
  DrawNumberLine(g.shots, 3, kDigitsX, 83);
  ResultPause();

  DrawCommon(kHitLabel, 87, 114);
  DrawNumberLine(g.hits, 3, kDigitsX, 115);
  ResultPause();

  DrawCommon(kHitRateLabel, 45, 146);
  DrawCommon(kPercent, 176, 144);
  const int rate = HitRate();
  DrawNumberLine(rate, 3, kDigitsX, 146);
  if (FirstShowing()) {
    // With 20 shots, 15 hits and 5 misses the rate is 75, so (15 + 75 - 5) * 10 = 850 points are
    // added.
    g.score += (g.hits + rate - g.misses) * 10;
    PlayGameSound(g.mainWindow, SoundId::ResultLine);
    Sleep(kResultPauseMs);
  }

  DrawCommon(kMissLabel, 74, 178);
  DrawNumberLine(g.misses, 3, kDigitsX, 179);
  ResultPause();

  DrawStageLine();

  if (g.stagePassed != 0) {
    if (FirstShowing()) PlayGameSound(g.mainWindow, SoundId::Bonus);
    DrawCommon(kStagePass, 16, 245);
    if (IsStageCode(g.scene)) CloseStage();
    if (!FirstShowing()) return;
    // Has to follow CloseStage, which may just have cleared the last open world.
    if (std::any_of(g.worldOpen.begin(), g.worldOpen.end(), [](std::int32_t open) { return open == 1; })) return;
    EndGame(SceneCode::AllCleared);
    return;
  }
  DrawCommon(kStageFail, 16, 245);
  DrawCommon(kLifeLostNote, 66, 268);
  if (!FirstShowing()) return;
  PlayGameSound(g.mainWindow, SoundId::StageFail);
  --g.lives;
  if (g.lives > 0) return;
  EndGame(SceneCode::GameOver);
}

}  // namespace tumbalo
