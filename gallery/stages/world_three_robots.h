// What the robot stages of world 3 (22 and 23) share: drawing a robot with its points
// while it bursts, and a struck robot's score and burst.
#pragma once

#include "gallery/stages/world_three_sheet.h"

namespace tumbalo {

inline constexpr int kRobotPoints = 50;
inline constexpr int kBombPoints = 30;  // a missile or bomb shot down: points, no hit

// The w x h robot frame at (frameX, frameY) drawn at (x, y); a bursting robot also shows
// the points it scored.
void DrawRobotPicture(int x, int y, int w, int h, int frameX, int frameY, bool bursting);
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
// The rules card of the robot stages up to their threat's picture.
void DrawRobotRulesCard();

}  // namespace tumbalo
