/*
 * Gives stages a shot test, a scaled draw and an immediate failure, whose stageFailed mark
 * ShowResultUnlessFailed checks before granting a pass.
 */
#include "gallery/stages/stage_kit.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "handheld/gdi.h"

namespace tumbalo {

bool ShotMeets(const RECT& shot, int x, int y, int w, int h) {
  const RECT box{x, y, x + w, y + h};
  RECT met{};
  return IntersectRect(&met, &shot, &box) != 0;
}

void DrawSceneScaled(int x, int y, int w, int h, const SheetRect& source) {
  TransparentImage(g.windowDc, x, y, w, h, g.sceneSheetDc, source.x, source.y, source.w, source.h, g.colorKey);
}

void FailStageNow() {
  // Both flags are set before EndStage, so whatever it sets off already finds the stage failed.
  g.stagePassed = 0;
  g.stageFailed = 1;
  EndStage();
}

void ShowResultUnlessFailed() {
  g.stagePassed = g.hits - g.misses >= g.requirement && g.stageFailed == 0 ? 1 : 0;
  ShowStageResult();
}

}  // namespace tumbalo
