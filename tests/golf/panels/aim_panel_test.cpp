// The aim panel: aiming by taps and drags, the slope grid button and its colours, and the
// flight ribbon.
#include <cstring>

#include "panels_fixture.h"

namespace teevale2::testing {
namespace {

// Tap drives the aim panel directly with a press and a release at the same point. It also checks
// that the press is taken, even in the tests where the player may not aim and the tap must change
// nothing.
class AimPanelTest : public PanelsTest {
 protected:
  void Tap(int x, int y) {
    EXPECT_EQ(aim->PenDown(x, y), 1) << "the aim panel takes every press";
    aim->PenUp(x, y);
  }
};

// The offset is a third of the distance from the middle column, 120 in portrait and 160 in
// landscape, cut toward zero: 239 gives 119 / 3 = 39, and 118 gives -2 / 3 = 0. Each tap sets the
// offset afresh rather than adding to the last one. Only the frame is redrawn, with no new render.
TEST_F(AimPanelTest, TapsAimByTheirDistanceFromTheMiddle) {
  Round();
  struct Case {
    bool land;
    int x, offset;
  } cases[] = {{false, 120, 0}, {false, 150, 10}, {false, 118, 0}, {false, 0, -40}, {false, 239, 39},
               {true, 160, 0},  {true, 190, 10},  {true, 0, -53}};
  for (const Case& c : cases) {
    Landscape(c.land);
    app().redrawFlags = 0;
    Tap(c.x, 150);
    EXPECT_EQ(gInputs.aimOffset, c.offset) << c.x;
    EXPECT_EQ(app().redrawFlags, kRedrawFrame);
  }
}

TEST_F(AimPanelTest, TheAimIsNotThePlayersDuringASwingOrAComputersTurn) {
  Round(2, kModeNormal, 1);
  Tap(150, 150);
  EXPECT_EQ(gInputs.aimOffset, 0) << "the computer's turn";
  data().currentSeat = 1;
  swingState = 1;
  Tap(150, 150);
  // A move to 180 would give an offset of 20, so a drag is shown to be held back along with the
  // tap.
  aim->PenMove(180, 150);
  EXPECT_EQ(gInputs.aimOffset, 0) << "the gauge is running";
  swingState = 0;
  Tap(150, 150);
  EXPECT_EQ(gInputs.aimOffset, 10);
}

// A drag re-aims as it goes and redraws the frame, keeping a render already asked for.
TEST_F(AimPanelTest, DragsReaimAndKeepAPendingRender) {
  Round();
  aim->PenDown(120, 150);
  // The flags are overwritten after the press, so the check below sees only what the move adds to
  // the pending render.
  app().redrawFlags = kRenderScene;
  aim->PenMove(90, 150);
  EXPECT_EQ(gInputs.aimOffset, -10);
  EXPECT_EQ(app().redrawFlags, kRedrawFrame | kRenderScene);
  EXPECT_EQ(aim->penX, 90);
}

TEST_F(AimPanelTest, GridButtonWorksOnlyOnTheGreen) {
  Round();
  // The crafted button lies at (4, 54), 40 x 12.
  Tap(10, 58);
  EXPECT_EQ(gInputs.slopeGridOn, 1) << "off the green the tap aims";
  EXPECT_EQ(gInputs.aimOffset, (10 - 120) / 3);
  app().onGreen = 1;
  app().redrawFlags = 0;
  Tap(10, 58);
  EXPECT_EQ(gInputs.slopeGridOn, 0);
  EXPECT_EQ(app().redrawFlags, kRedrawFrame | kRenderScene);
  EXPECT_EQ(gInputs.aimOffset, (10 - 120) / 3) << "the switch does not aim";
  // In the landscape layout the button stands 80 further right, whatever the panel
  // shift was left at.
  Landscape(true);
  // A shift of 1 agrees with neither layout, so a button placed by it would be found at the wrong
  // spot. The tap at 10 must now miss and the one at 90 hit.
  display().panelXShift = 1;
  Tap(10, 58);
  EXPECT_EQ(gInputs.slopeGridOn, 0);
  Tap(90, 58);
  EXPECT_EQ(gInputs.slopeGridOn, 1);
}

TEST_F(AimPanelTest, GridButtonShowsWhatTheTapWillDo) {
  Round();
  aim->DrawBackground(display());
  EXPECT_NE(View(10, 58), Crafted(kInkGrid + 1)) << "no button off the green";
  app().onGreen = 1;
  for (int on : {1, 0}) {
    gInputs.slopeGridOn = on;
    aim->DrawBackground(display());
    EXPECT_EQ(View(10, 58), Crafted(on ? kInkGrid + 1 : kInkGrid + 2)) << on;
  }
}

// The first case has low equal to high, where a share of the range would be 0 / 0, so it must give
// 0. The top height must stay on 63, the last entry, and a height below the range on 0.
TEST_F(AimPanelTest, SlopeColoursSpanTheRampAndLevelGroundTakesTheFirst) {
  struct Case {
    float h, low, high;
    int index;
  } cases[] = {{5, 5, 5, 0}, {0, 0, 10, 0}, {10, 0, 10, 63}, {5, 0, 10, 32}, {9.99f, 0, 10, 63}, {-1, 0, 10, 0}};
  for (const Case& c : cases) EXPECT_EQ(AimPanel::RampIndex(c.h, c.low, c.high), c.index) << c.h;
  Round();
  EXPECT_EQ(aim->ramp[0], Rgb555(2, 21, 47));
  EXPECT_EQ(aim->ramp[63], Rgb555(12, 160, 217));
}

class AimDrawingTest : public AimPanelTest {
 protected:
  // The view from the ball as the round shows it, rendered.
  void Render() {
    app().camera->ApplyPreset(kViewNormal, false);
    app().camera->TrackBall(app().ball->motion, app().scene->pin.position, kViewNormal);
    app().camera->BuildView(display());
    app().scene->Render(display(), *app().ball, *app().camera);
  }
  int CountPixels(std::uint16_t colour) {
    int n = 0;
    for (int i = 0; i < kBackWidth * kBackHeight; ++i) n += display().backBuffer[i] == colour;
    return n;
  }
};

TEST_F(AimDrawingTest, RibbonLeavesTheBallAsItWas) {
  Round();
  app().ball->AimAt(0, 0, 1000);
  // Both flags are set beforehand, so a ribbon that cleared them and did not put them back would
  // be noticed.
  app().ball->touchedGround = 1;
  app().ball->inAir = 1;
  Render();
  const MotionState before = app().ball->motion;
  std::vector<std::uint16_t> view(display().backBuffer, display().backBuffer + kBackWidth * kBackHeight);
  aim->DrawFlightRibbon(display());
  EXPECT_EQ(std::memcmp(&before, &app().ball->motion, sizeof before), 0);
  EXPECT_EQ(app().ball->preview, 0);
  EXPECT_EQ(app().ball->touchedGround, 1);
  EXPECT_EQ(app().ball->inAir, 1);
  int changed = 0;
  for (int i = 0; i < kBackWidth * kBackHeight; ++i) changed += display().backBuffer[i] != view[static_cast<std::size_t>(i)];
  EXPECT_GT(changed, 100) << "the ribbon lies over the view";
}

TEST_F(AimDrawingTest, SlopeGridOnLevelGroundIsOneColour) {
  Round();
  PlaceBall(0, 900);
  Render();
  // The rendered view is wiped to 0, so that the pixels counted below come from the grid alone.
  FillBack(0);
  aim->DrawSlopeGrid(display());
  EXPECT_EQ(aim->heights[0][0], aim->heights[20][20]);
  EXPECT_GT(CountPixels(aim->ramp[0]), 200);
  EXPECT_EQ(CountPixels(aim->ramp[63]), 0);
}

}  // namespace
}  // namespace teevale2::testing
