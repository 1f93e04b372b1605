/*
 * Holds the picture, score and rules card that the robot stages have in common, working on the
 * shared hit count and score in g.
 */
#include "gallery/stages/world_three_robots.h"

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/hud.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/stages/rules_card_lines.h"

namespace tumbalo {

void DrawRobotPicture(int x, int y, int w, int h, int frameX, int frameY, bool bursting) {
  using world_three_sheet::kPoints50;
  DrawScene(x, y, w, h, frameX, frameY);
  // Drawn after the frame so that it lies on top. In the 26 x 26 burst the 16 x 8 label leaves 5
  // px at either side and 9 px above and below.
  if (bursting) DrawScene(x + 5, y + 9, kPoints50.w, kPoints50.h, kPoints50.x, kPoints50.y);
}

void ScoreRobotHit(int hole) {
  ++g.hits;
  g.score += kRobotPoints;
  UpdateScore();
  FreeBulletHole(hole);
}

void DrawRobotRulesCard() {
  using world_three_sheet::kRobotWalk;
  DrawHitBeforeItGetsYouCard();
  DrawScene(82, 193, kRobotWalk.w, kRobotWalk.h, kRobotWalk.x, kRobotWalk.y);
}

}  // namespace tumbalo
