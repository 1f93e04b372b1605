// The front-end scenes by code: each screen's handler and the picture sheet it loads.
#include <array>

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery/shell/high_scores_scene.h"
#include "gallery/shell/intro_scene.h"
#include "gallery/shell/options_scene.h"
#include "gallery/shell/options_sheet.h"
#include "gallery/shell/picture_screens.h"
#include "gallery/shell/stage_select_scene.h"
#include "gallery/shell/stage_select_sheet.h"
#include "gallery/shell/title_menu_scene.h"
#include "gallery/shell/title_menu_sheet.h"

namespace tumbalo {
namespace {

struct FrontEndScene {
  int scene;
  SceneHandler handler;
  int sheetId;
};

// The length must match the rows: with a row missing, the array's last element would be
// zero-filled and Find(0) would return it instead of null. The last three scenes share one handler
// and differ here only in their sheets.
constexpr std::array<FrontEndScene, 8> kScenes{{
    {SceneCode::StageSelect, StageSelectScene::HandleMessage, stage_select_sheet::kPictureId},
    {SceneCode::HighScores, HighScoresScene::HandleMessage, high_score_sheet::kPictureId},
    {SceneCode::Options, OptionsScene::HandleMessage, options_sheet::kPictureId},
    {SceneCode::TitleMenu, TitleMenuScene::HandleMessage, title_menu_sheet::kPictureId},
    {SceneCode::Intro, IntroScene::HandleMessage, kIntroPictureId},
    {SceneCode::About, PictureScreens::HandleMessage, kAboutPictureId},
    {SceneCode::GameOver, PictureScreens::HandleMessage, kGameOverPictureId},
    {SceneCode::AllCleared, PictureScreens::HandleMessage, kAllClearedPictureId},
}};

// A linear search where the first match wins, so scene codes must stay unique. The pointer leads
// into the constant table and stays valid for the whole run.
const FrontEndScene* Find(int scene) {
  for (const FrontEndScene& entry : kScenes) {
    if (entry.scene == scene) return &entry;
  }
  return nullptr;
}

}  // namespace

// Null means the code has no row here, so test the result before calling it.
SceneHandler FrontEndHandler(int scene) {
  const FrontEndScene* entry = Find(scene);
  return entry != nullptr ? entry->handler : nullptr;
}

// Gives 0 for a code without a row.
int FrontEndSheetId(int scene) {
  const FrontEndScene* entry = Find(scene);
  return entry != nullptr ? entry->sheetId : 0;
}

}  // namespace tumbalo
