// Rendering the whole 3-D view of the hole in play.
#include <algorithm>

#include "golf/engine/ball.h"
#include "golf/engine/course_scene.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/golf_display.h"
#include "golf/engine/round_inputs.h"

namespace teevale2 {

void CourseScene::FindPictures(GolfDisplay& display) {
  groundTile = display.FindPicture("m_fairway.txr");
  hole.FindPictures(display);
}

void CourseScene::Render(GolfDisplay& display, const Ball& ball, const GolfCamera& camera) {
  // The sky slides sideways with the ball's vertical speed (80 pixels for 30 units a tick)
  // and wraps round.
  const TxrPicture* sky = gInputs.course.sky;
  const int e = display.landscape ? 21 : 0;
  int skyBottom = 0;
  if (sky && sky->width > 0) {
    const int w = sky->width;
    const int offset = TruncateToInt(ball.motion.velocity.y * 80.0 / 30.0);
    // The % operator keeps the sign of the offset, so w is added and the remainder taken again to
    // bring s into 0 to w - 1. At velocity.y -3 the offset is -8 and s is w - 8: the first copy
    // ends at pixel 8, where the second starts.
    const int s = ((offset % w) + w) % w;
    display.DrawPicture(-s, -e, sky);
    if (s > 0) display.DrawPicture(w - s, -e, sky);
    skyBottom = sky->height;
  }
  // An empty tile is refused because the loops step by its width and height and would never end.
  if (groundTile && groundTile->width > 0 && groundTile->height > 0) {
    for (int y = skyBottom - e; y < display.viewport[3]; y += groundTile->height) {
      for (int x = 0; x < display.viewport[2]; x += groundTile->width) display.DrawPicture(x, y, groundTile);
    }
  }
  // The last frame's depths must go before the hole is drawn, or its nearer surfaces would hide
  // this frame's.
  std::fill(display.zBuffer.begin(), display.zBuffer.end(), ClearedInverseDepth());
  display.SetModelMatrix(modelMatrix);
  HoleModel::View view;
  view.ball = ball.motion.position;
  view.ballState = ball.state;
  view.pin = pin.position;
  view.yardScale = yardScale;
  view.cameraPitch = camera.own.angles.x;
  view.viewPreset = gInputs.viewPreset;
  hole.Draw(display, view);
}

}  // namespace teevale2
