/*
 * Runs one tick of play as a table of steps called in order. On frame 0 the stage is set up before
 * the steps run, and a later step advances the frame counter, so the next tick skips the setup.
 * Moving comes before control, thinking and collisions. Drawing precedes the release flush, so
 * objects queued for deletion during the tick still exist when the frame is drawn.
 */
#include "shooter/world/play_screen.h"

#include "shooter/shell/picture_buffers.h"
#include "shooter/shell/play_state.h"
#include "shooter/shell/screen_flow.h"
#include "shooter/shell/sound_setup.h"
#include "shooter/world/enemy_sheets.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/object_classes.h"
#include "shooter/world/object_groups.h"
#include "shooter/world/play_pictures.h"
#include "shooter/world/stage_end.h"
#include "shooter/world/stage_script.h"
#include "shooter/world/stage_table.h"

namespace korvane {

namespace {

constexpr std::int32_t kExtraLifeEffect = 7;
constexpr std::int32_t kFortressStage = 6;  // its scenery frames the particles

// Frame 0: the stage, its script, the craft and the music.
void StartStage(const StageEntry& stage) {
  gStageEndCounter = 0;
  // The script first: loading the stage reads it for the enemy sheets to decode.
  SetStageScript(StageScriptFor(gGameProgress.stageIndex));
  LoadStage(gGameProgress.stageIndex);
  if (gGameProgress.stageIndex == 0) {
    StartNewGame(gGameProgress.craftType);
    ResetScore();
  } else {
    SetUpCraft(gGameProgress.craftType);
  }
  PlayModuleResource(stage.music);
  if (gSoundEngine) gSoundEngine->Start();
}

}  // namespace

// The count must equal the number of entries: a shorter table would leave null pointers that
// PlayScreen then calls. UpdateStageEnd runs with the frame counter already advanced.
std::array<PlayStep, kPlayStepCount> gPlaySteps = {
    RunStageScript,  MoveWorld,       ControlPlayer,    RunEnemyScripts,     ThinkWorld,     CheckCollisions,
    GrantExtraLife,  RenderPlayFrame, FlushReleaseList, AdvanceFrameCounter, UpdateStageEnd,
};

void PlayScreen() {
  const StageEntry* stage = StageFor(gGameProgress.stageIndex);
  if (stage == nullptr) {
    // No such stage to play (the game is over past the last one): back to the title.
    SwitchScreen(gScreenLinks.titleMenu);
    return;
  }
  if (gFrameCounter == 0) StartStage(*stage);
  for (PlayStep step : gPlaySteps) step();
}

void LoadStage(std::int32_t stageIndex) {
  const StageEntry* stage = StageFor(stageIndex);
  if (stage == nullptr) return;
  FreePictureBuffers();
  LoadStageBackground(stage->background);
  gPlayView.panX = stage->panX;
  gPlayView.vanishX = stage->vanishX;
  // Other stages keep the vertical view they were entered with.
  if (stage->setsVertical) {
    gPlayView.panY = 60;
    gPlayView.vanishY = 155;
  }
  LoadCommonPictures();
  LoadSceneryPictures(stageIndex);
  PreloadEnemySheets();
  SetUpScenery();
}

void MoveWorld() {
  MoveParticles();
  MoveScenery();
  gPlayerShip.Move();
  MoveAllObjects();
}

void ThinkWorld() {
  RespawnParticles();
  ThinkScenery();
  gPlayerShip.Think();
  RefreshMissileCandidates();
  ThinkAllObjects();
  ClearFireForBomb();
}

bool ExtraLifeDue() { return gGameProgress.score >= gGameProgress.nextExtraLife; }

void GrantExtraLife() {
  // Suppose the next life is due at 1000, the step is 500 and the score is 1600: this tick moves
  // the mark to 1500 and the following one to 2000. With no lives left the mark stays where it is.
  if (!ExtraLifeDue() || gPlayerShip.lives < 1) return;
  gGameProgress.nextExtraLife += gGameProgress.extraLifeStep;
  if (gSoundEngine) gSoundEngine->PlayEffect(kExtraLifeEffect);
  ++gPlayerShip.lives;
}

void RenderPlayFrame() {
  if (!DrawBombFlash()) {
    DrawStageBackground();
    // What is drawn later covers what came before, so in the fortress the particles pass over the
    // scenery, while elsewhere the scenery hides them.
    if (gGameProgress.stageIndex == kFortressStage) {
      DrawScenery();
      DrawParticles();
    } else {
      DrawParticles();
      DrawScenery();
    }
  }
  DrawObjects();
  DrawBombRays();
  gPlayerShip.Draw();
  gCraftGlows[1].Draw();
  gCraftGlows[0].Draw();
  DrawHealthBar();
  DrawHud();
  DrawStageIntro();
  if (gPlayView.status == kGameOver || gPlayView.status == kStageClear) DrawStatusText();
}

void AdvanceFrameCounter() { ++gFrameCounter; }

}  // namespace korvane
