/*
 * Maps scene codes to handlers and carries out the switch between scenes. Stage codes are found
 * only after SetStageModules has supplied the modules.
 */
#include "gallery/shell/scene_dispatch.h"

#include <vector>

#include "gallery/shell/front_end_links.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/scene_pictures.h"
#include "handheld/window.h"

namespace tumbalo {
namespace {
std::vector<StageModule> g_stageModules;
}  // namespace

void SetStageModules(std::span<const StageModule> modules) { g_stageModules.assign(modules.begin(), modules.end()); }

// The result points into g_stageModules, so it must not be kept across another SetStageModules
// call.
const StageModule* FindStageModule(int code) {
  for (const StageModule& module : g_stageModules) {
    if (module.code == code) return &module;
  }
  return nullptr;
}

SceneHandler HandlerFor(int scene) {
  if (scene >= SceneCode::StageSelect && scene <= SceneCode::AllCleared) return FrontEndHandler(scene);
  const StageModule* module = FindStageModule(scene);
  return module != nullptr ? module->handleMessage : nullptr;
}

void ChangeScene(int code) {
  // Cleared before the repaint below, so that the new scene's handler takes its first message as
  // an opening and sets itself up.
  g.sceneReady = 0;
  g.scene = code;
  if (!LoadScenePictures(g.mainWindow, code)) return;
  InvalidateRect(g.mainWindow, nullptr, FALSE);
  UpdateWindow(g.mainWindow);
}

}  // namespace tumbalo
