// What the robot stages of world 3 (22 and 23) share: drawing a robot with its points
// while it bursts, drawing a sheet picture at another size, and the bomb that gets
// through and fails the stage at once.
#pragma once

#include "gallery/shell/common_sheet.h"
#include "gallery/stages/world_three_sheet.h"
#include "handheld/types.h"

namespace tumbalo {

inline constexpr int kRobotPoints = 50;
inline constexpr int kBombPoints = 30;  // a missile or bomb shot down: points, no hit

// The w x h robot frame at (frameX, frameY) drawn at (x, y); a bursting robot also shows
// the points it scored.
void DrawRobotPicture(int x, int y, int w, int h, int frameX, int frameY, bool bursting);
// `source` of the scene sheet drawn w x h at (x, y), keyed.
void DrawSceneScaled(int x, int y, int w, int h, const SheetRect& source);
// True when the shot box meets the w x h box at (x, y).
bool ShotMeets(const RECT& shot, int x, int y, int w, int h);
// The rules card of the robot stages up to their threat's picture: reload, hits with a
// robot and the requirement, "warning !" and ": hit before it gets you".
void DrawRobotRulesCard();
// The score for a robot shot down (a hit, +50), and the shot's hole freed.
void ScoreRobotHit(int hole);
// A struck robot turns to its burst, 3 px right and 2 px down at 26 x 26.
template <class Robot>
void StartRobotBurst(Robot& r, int burstingState) {
  using world_three_sheet::kRobotBurst;
  r.state = burstingState;
  r.frameX = kRobotBurst.x;
  r.frameY = kRobotBurst.y;
  r.x += 3;
  r.y += 2;
  r.width = kRobotBurst.w;
  r.height = kRobotBurst.h;
}
// A bomb got through: the stage ends now, failed, and the repaint shows the result.
void FailStageNow();

}  // namespace tumbalo
