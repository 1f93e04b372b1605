#include "shooter/world/stage_end.h"

#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"

namespace korvane {

std::int32_t gStageEndCounter = 0;

namespace {

// A screen play leads to that is not there yet gives way to the title menu.
ScreenFunction OrTitle(ScreenFunction screen) { return screen != nullptr ? screen : gScreenLinks.titleMenu; }

bool StageEnded() { return gPlayView.status == kGameOver || gPlayView.status == kStageClear; }

}  // namespace

void UpdateStageEnd() {
  if (!StageEnded()) return;
  const std::int32_t k = gStageEndCounter;
  if (k <= 10 && gSoundEngine) gSoundEngine->SetMasterVolume(kNormalMasterVolume - 6 * k);
  if (k == 20) {
    StopMusic();
    PlayModuleResource(gPlayView.status == kGameOver ? kGameOverJingle : kStageClearJingle);
    if (gSoundEngine) gSoundEngine->Start();
  }
  if (gPlayView.status == kStageClear && k > 70) {
    // The craft backs toward the viewer, then flies into the screen.
    gPlayerShip.vx = 0;
    gPlayerShip.vy = 0;
    gPlayerShip.vz = k <= 81 ? -45 : 350;
  }
  if (k >= kStageEndTicks) AdvanceAfterStage();
  ++gStageEndCounter;
}

void AdvanceAfterStage() {
  const std::int32_t status = gPlayView.status;
  if (status != kGameOver && status != kStageClear) return;
  gStageScriptCursor = 0;
  gFrameCounter = 0;
  gTextCounter = 0;
  gPlayView.status = kPlaying;
  DestroyAllObjects();
  StopMusic();
  FreePictureBuffers();
  if (status == kGameOver) {
    SwitchScreen(OrTitle(gScreenLinks.hallOfFame));
    return;
  }
  const std::int32_t finished = gGameProgress.stageIndex;
  ScreenFunction next = nullptr;
  if (finished > 6) next = OrTitle(gScreenLinks.ending);
  ++gGameProgress.stageIndex;
  if (finished == 2 || finished == 4 || finished == 6) next = OrTitle(gScreenLinks.briefing);
  // Otherwise play stays, and its frame counter at 0 loads the next stage on the next tick.
  if (next != nullptr) SwitchScreen(next);
}

}  // namespace korvane
