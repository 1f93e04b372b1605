// What the round screen draws tick by tick: a turn waiting for its swing draws and sends
// nothing new, and the ball is still on the screen after the frame is redrawn.
#include <gtest/gtest.h>

#include "golf/engine/golf_display.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

class RoundDrawingTest : public RoundTest {
 protected:
  // Pixels of the ball's box that differ from the saved background (the 3-D view without
  // the ball).
  int BallPixelsShown() {
    GolfDisplay& display = *app().display;
    const TxrPicture* box = ball().restorePicture;
    int shown = 0;
    for (int y = 0; y < box->height; ++y) {
      for (int x = 0; x < box->width; ++x) {
        const int at = display.PixelIndex(ball().lastX + x, ball().lastY + y);
        if (display.backBuffer[at] != display.savedBackground[static_cast<std::size_t>(at)]) ++shown;
      }
    }
    return shown;
  }
};

TEST_F(RoundDrawingTest, ATurnWaitingForItsSwingDrawsNothingNew) {
  Start({.humans = 1, .computers = 0});
  CloseMessage();
  Tick(2);
  GolfDisplay& display = *app().display;
  for (int tick = 0; tick < 5; ++tick) {
    app().Update();
    app().currentScreen->Draw(display);
    EXPECT_EQ(display.dirtyCount, 0) << "tick " << tick;
    EXPECT_EQ(display.fullScreen, 0) << "tick " << tick;
    display.Present();
  }
  EXPECT_GT(BallPixelsShown(), 0);
  // A redrawn frame (the aim turned, a menu closed) brings the ball back with it.
  app().redrawFlags |= kRedrawFrame | kRenderScene;
  Tick();
  EXPECT_GT(BallPixelsShown(), 0);
  Tick();
  EXPECT_GT(BallPixelsShown(), 0);
}

}  // namespace
}  // namespace teevale2::testing
