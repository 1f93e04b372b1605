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
    const int x = p.sx - restorePicture->width / 2, y = p.sy - restorePicture->height / 2;
    int size = TruncateToInt(display.focalLength * 1.13 / p.z);
    size = size < 0 ? 0 : size > 2 ? 2 : size;
    const TxrPicture* sprite = state != kBallHoled ? sprites[2 - size] : nullptr;
    if (x < 0 || y < 0 || x + restorePicture->width > display.viewport[2] ||
        y + restorePicture->height > display.viewport[3]) {
      offScreen = 1;
    }
    // While a turn waits for its swing the ball stands where it was drawn: unless the frame
    // was redrawn, it is on the screen already and nothing is drawn or sent, so a round
    // waiting at the tee costs next to nothing. (In the swing and the flight the golfer's
    // frames paint over it: it is drawn every tick, as they are.)
    const bool waiting = theApp && theApp->panelsActive == 1 && theApp->redrawFlags == 0;
    if (!waiting || x != lastX || y != lastY || sprite != shownSprite_) {
      if (!theApp || !(theApp->redrawFlags & kRedrawFrame)) display.RestoreRect(lastX, lastY, restorePicture);
      if (sprite != nullptr) display.DrawPicture(x, y, sprite);
      lastX = x;
      lastY = y;
      shownSprite_ = sprite;
    }
  }
  if (theApp) theApp->drawingBall = 0;
}

}  // namespace teevale2
