// The front-end scenes by code, with a stand-in for the one not built yet: the stage
// select starts the first stage still open that is built (the all-cleared screen when
// none is left), on world 1's sheet. This file goes when the other scenes arrive.
#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery/shell/high_scores_scene.h"
#include "gallery/shell/intro_scene.h"
#include "gallery/shell/options_scene.h"
#include "gallery/shell/options_sheet.h"
#include "gallery/shell/picture_screens.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/title_menu_scene.h"
#include "gallery/shell/title_menu_sheet.h"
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
    // Every stage there is has been passed.
    ChangeScene(SceneCode::AllCleared);
    return;
  }
  StartStage(FirstOpenStage());
}

LRESULT StandInScene(HWND, UINT message, WPARAM, LPARAM) {
  if (g.sceneReady == 0) {
    g.sceneReady = 1;
    g.inputLocked = 0;
  }
  if (message == WM_PAINT) {
    EraseFromScene(0, 0, 240, 295);
    if (g.scene == SceneCode::StageSelect) StartNextStage();
  }
  return 0;
}

}  // namespace

SceneHandler FrontEndHandler(int scene) {
  switch (scene) {
    case SceneCode::Intro:
      return IntroScene::HandleMessage;
    case SceneCode::TitleMenu:
      return TitleMenuScene::HandleMessage;
    case SceneCode::Options:
      return OptionsScene::HandleMessage;
    case SceneCode::HighScores:
      return HighScoresScene::HandleMessage;
    case SceneCode::About:
    case SceneCode::GameOver:
    case SceneCode::AllCleared:
      return PictureScreens::HandleMessage;
    default:
      return scene >= SceneCode::StageSelect && scene <= SceneCode::AllCleared ? StandInScene : nullptr;
  }
}

int FrontEndSheetId(int scene) {
  switch (scene) {
    case SceneCode::Intro:
      return kIntroPictureId;
    case SceneCode::TitleMenu:
      return title_menu_sheet::kPictureId;
    case SceneCode::Options:
      return options_sheet::kPictureId;
    case SceneCode::HighScores:
      return high_score_sheet::kPictureId;
    case SceneCode::About:
      return kAboutPictureId;
    case SceneCode::GameOver:
      return kGameOverPictureId;
    case SceneCode::AllCleared:
      return kAllClearedPictureId;
    default:
      return kStandInSheet;
  }
}

}  // namespace tumbalo
