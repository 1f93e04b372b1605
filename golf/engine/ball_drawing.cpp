// The ball's sprite: one of three sizes by distance, drawn over the box of the saved
// background that was under it the tick before.
#include "golf/engine/ball.h"
#include "golf/engine/golf_app.h"
#include "golf/engine/golf_display.h"

namespace teevale2 {


void Ball::FindPictures(GolfDisplay& display) {
  restorePicture = display.FindPicture("flail.txr");
  sprites[0] = display.FindPicture("ball01.txr");
  sprites[1] = display.FindPicture("ball02.txr");
  sprites[2] = display.FindPicture("ball03.txr");
}

void Ball::Draw(GolfDisplay& display) {
  if (theApp) theApp->drawingBall = 1;
  ProjectedVertex p;
  display.TransformFloat(p, motion.position);
  if (p.z >= display.nearZ && restorePicture) {
    if (!theApp || !(theApp->redrawFlags & kRedrawFrame)) display.RestoreRect(lastX, lastY, restorePicture);
    const int x = p.sx - restorePicture->width / 2, y = p.sy - restorePicture->height / 2;
    int size = TruncateToInt(display.focalLength * 1.13 / p.z);
    size = size < 0 ? 0 : size > 2 ? 2 : size;
    if (state != kBallHoled) display.DrawPicture(x, y, sprites[2 - size]);
    if (x < 0 || y < 0 || x + restorePicture->width > display.viewport[2] ||
        y + restorePicture->height > display.viewport[3]) {
      offScreen = 1;
    }
    lastX = x;
    lastY = y;
  }
  if (theApp) theApp->drawingBall = 0;
}

}  // namespace teevale2
