#include "gallery/stages/world_three_robots.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"
#include "gallery/stages/world_three_sheet.h"
#include "handheld/gdi.h"

namespace tumbalo {

void DrawRobotPicture(int x, int y, int w, int h, int frameX, int frameY, bool bursting) {
  using world_three_sheet::kPoints50;
  DrawScene(x, y, w, h, frameX, frameY);
  if (bursting) DrawScene(x + 5, y + 9, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
}

void DrawSceneScaled(int x, int y, int w, int h, const SheetRect& source) {
  TransparentImage(g.windowDc, x, y, w, h, g.sceneSheetDc, source.x, source.y, source.w, source.h, g.colorKey);
}

bool ShotMeets(const RECT& shot, int x, int y, int w, int h) {
  const RECT box{x, y, x + w, y + h};
  RECT met{};
  return IntersectRect(&met, &shot, &box) != 0;
}

void DrawRobotRulesCard() {
  using namespace common_sheet;
  using world_three_sheet::kRobotWalk;
  DrawRulesCardBase();
  DrawReloadAndSixCartridges();
  DrawCommon(kHits, 106, 171);
  DrawScene(82, 193, kRobotWalk.w, kRobotWalk.h, kRobotWalk.x, kRobotWalk.y);
  DrawCommon(kAtLeast, 119, 200);
  DrawLargeDigit(g.requirementDigits[0], 137, 201);
  DrawLargeDigit(g.requirementDigits[1], 149, 201);
  DrawCommon(kWarning, 12, 223);
  DrawCommon(kHitBeforeItGetsYou, 39, 244);
}

void ScoreRobotHit(int hole) {
  ++g.hits;
  g.score += kRobotPoints;
  UpdateScore();
  FreeBulletHole(hole);
}

void FailStageNow() {
  g.stagePassed = 0;
  g.stageFailed = 1;
  EndStage();
}

}  // namespace tumbalo
