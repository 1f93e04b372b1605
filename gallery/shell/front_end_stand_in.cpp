// A stand-in for the front-end scenes not built yet: the intro shows world 1's backdrop
// for its 2.4 s, the title menu and the stage select start the first stage still open
// that is built (the all-cleared card when none is left), and game over / all cleared
// wait for a tap to go to the high scores. These stand on world 1's sheet; the high-score
// scene is the real one. This file goes when the other scenes arrive.
#include "gallery/shell/common_sheet.h"
#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery/shell/high_scores_scene.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {

constexpr int kStandInSheet = 134;

// The first stage still open that is built, or 0.
int FirstOpenStage() {
  for (int index = 0; index < kStageSlots; ++index) {
    const int code = 10 * (index / 4) + index % 4 + 1;
    if (g.stageOpen[static_cast<std::size_t>(index)] == 1 && FindStageModule(code) != nullptr) return code;
  }
  return 0;
}

void StartNextStage() {
  if (g.lives <= 0) NewGame();
  if (FirstOpenStage() == 0) {
    // Every stage there is has been passed: the all-cleared card, then a new game.
    if (g.scene != SceneCode::AllCleared) {
      ChangeScene(SceneCode::AllCleared);
      return;
    }
    NewGame();
  }
  StartStage(FirstOpenStage());
}

LRESULT StandInScene(HWND, UINT message, WPARAM, LPARAM) {
  if (g.sceneReady == 0) {
    g.sceneReady = 1;
    g.inputLocked = 0;
  }
  const int scene = g.scene;
  if (message == WM_PAINT) {
    EraseFromScene(0, 0, 240, 295);
    if (scene == SceneCode::GameOver) {
      DrawCommon(common_sheet::kRedCard, 0, 0);
      DrawCommon(common_sheet::kStageFail, 48, 130);
    } else if (scene == SceneCode::AllCleared) {
      DrawCommon(common_sheet::kCard, 0, 0);
      DrawCommon(common_sheet::kStagePass, 48, 130);
    } else if (scene == SceneCode::StageSelect || scene == SceneCode::TitleMenu) {
      StartNextStage();
    }
  } else if (message == WM_LBUTTONDOWN && (scene == SceneCode::GameOver || scene == SceneCode::AllCleared)) {
    ChangeScene(SceneCode::HighScores);
  }
  return 0;
}

}  // namespace

SceneHandler FrontEndHandler(int scene) {
  if (scene == SceneCode::HighScores) return HighScoresScene::HandleMessage;
  return scene >= SceneCode::StageSelect && scene <= SceneCode::AllCleared ? StandInScene : nullptr;
}

int FrontEndSheetId(int scene) {
  return scene == SceneCode::HighScores ? high_score_sheet::kPictureId : kStandInSheet;
}

void DrawIntroFrame(int) {}

}  // namespace tumbalo
