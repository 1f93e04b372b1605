// The swing gauge (power, accuracy and spin from where the needle is when the stylus
// goes down and up), the golfer's animation that fires the shot, the computer seat's
// swing, and the golfer frames' fit on screen.
#include <gtest/gtest.h>

#include "golf/engine/round_inputs.h"
#include "golf/engine/txr_picture.h"
#include "golf/panels/menu_panel.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

class SwingPanelTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    Start({.humans = 1, .computers = 0});
    CloseMessage();
  }
  // A press on the gauge, `dy` pixels below its centre.
  void Press(int dy = 0) { app().PenDown(swing().centreX + swing().offsetX, swing().centreY + swing().offsetY + dy); }
  void Release() { app().PenUp(swing().centreX + swing().offsetX, swing().centreY + swing().offsetY); }
  // The needle where a test wants it, in state 1 or 2.
  void NeedleAt(int state, float needle) {
    app().panelsActive = 1;
    swing().state = state;
    swing().needle = needle;
    swing().needleSpeed = 0;
  }
};

TEST_F(SwingPanelTest, PowerIsWhereTheNeedleIsReleased) {
  struct Case {
    float needle;
    float power;
  };
  for (const Case c : {Case{60, 0.02f}, Case{240, 1.02f}, Case{30, 0.02f}, Case{150, 0.52f}}) {
    SCOPED_TRACE(c.needle);
    NeedleAt(kSwingIdle, 0);
    Press();
    ASSERT_EQ(swing().state, kSwingPower);
    swing().needle = c.needle;
    Release();
    EXPECT_EQ(swing().state, kSwingAccuracy);
    EXPECT_FLOAT_EQ(gInputs.power, c.power);
  }
}

TEST_F(SwingPanelTest, HoldingThePressToTheEndGivesFullPowerAndMore) {
  Press();
  EXPECT_FLOAT_EQ(swing().needle, 13);
  for (int i = 0; i < 200 && swing().state == kSwingPower; ++i) Tick();
  EXPECT_EQ(swing().state, kSwingAccuracy);
  EXPECT_FLOAT_EQ(gInputs.power, 1.22f);
  EXPECT_LE(swing().needle, kNeedleEnd);
}

TEST_F(SwingPanelTest, TheSecondPressSetsAccuracyAndSpinAndStartsTheSwing) {
  struct Case {
    float needle;
    int dy;  // below the gauge centre
    float accuracy;
    int spin;
  };
  for (const Case c : {Case{60, 0, 0, 1}, Case{0, -15, -1, 0}, Case{120, 12, 1, 2}, Case{200, -14, 1, 1},
                       Case{45, 11, -0.25f, 1}}) {
    SCOPED_TRACE(c.needle);
    NeedleAt(kSwingAccuracy, c.needle);
    Press(c.dy);
    EXPECT_EQ(swing().state, kSwingAnimation);
    EXPECT_FLOAT_EQ(gInputs.accuracy, c.accuracy);
    EXPECT_EQ(gInputs.spin, c.spin);
    EXPECT_EQ(app().panelsActive, 0);  // the panels hide for the swing
  }
}

TEST_F(SwingPanelTest, ANeedleLeftToFallPastZeroSwingsWithTheWorstAccuracy) {
  NeedleAt(kSwingAccuracy, 20);
  for (int i = 0; i < 100 && swing().state == kSwingAccuracy; ++i) Tick();
  EXPECT_EQ(swing().state, kSwingAnimation);
  EXPECT_FLOAT_EQ(gInputs.accuracy, -1);
  EXPECT_EQ(gInputs.spin, 0);
}

// In the landscape layout the gauge moves by the panel's own offset, and a press off it
// still reaches the aim panel with the panel shift as the aim panel expects it.
TEST_F(SwingPanelTest, TheGaugeAndTheAimWorkInTheLandscapeLayout) {
  static_cast<MenuPanel*>(app().menuPanel)->SetView(5);
  ASSERT_EQ(app().display->landscape, 1);
  EXPECT_EQ(swing().offsetX, 46);
  EXPECT_EQ(swing().centreY, swing().gauge->y + swing().gauge->height / 2 - 80);
  Press();
  EXPECT_EQ(swing().state, kSwingPower);
  Release();
  swing().state = kSwingIdle;
  app().PenDown(250, 60);
  app().PenUp(250, 60);
  EXPECT_EQ(gInputs.aimOffset, (250 - 160) / 3);
}

// Between turns (or in a restored round with nobody left to play) there is no seat: the
// panel neither takes a press nor swings, and draws no gauge.
TEST_F(SwingPanelTest, WithNobodysTurnThePanelStaysIdle) {
  data().currentSeat = -1;
  Press();
  Release();
  Tick(100);
  EXPECT_EQ(swing().state, kSwingIdle);
}

TEST_F(SwingPanelTest, PressesOffTheGaugeAreLeftToTheOtherPanels) {
  app().PenDown(swing().centreX + swing().offsetX + 60, swing().centreY + swing().offsetY - 60);
  EXPECT_EQ(swing().state, kSwingIdle);
}

// The animation runs once per drawing: the swing fires on the 25th and ends on the 32nd,
// the putt (frames every third drawing) fires on the 24th and ends on the 33rd.
TEST_F(SwingPanelTest, TheShotGoesOffAtTheAnimationsFireTick) {
  struct Case {
    int group;
    int fire;
    int end;
  };
  for (const Case c : {Case{0, 25, 32}, Case{3, 24, 33}}) {
    SCOPED_TRACE(c.group);
    ball().state = kBallReady;
    gInputs.clubGroup = c.group;
    const int before = strokes();
    NeedleAt(kSwingAccuracy, 60);
    Press();
    for (int draw = 1; draw <= c.end; ++draw) {
      app().Render();
      EXPECT_EQ(strokes(), draw < c.fire ? before : before + 1) << draw;
      EXPECT_EQ(ball().state, draw < c.fire ? kBallReady : kBallMoving) << draw;
      EXPECT_EQ(swing().state, draw < c.end ? kSwingAnimation : kSwingIdle) << draw;
    }
    EXPECT_EQ(app().strokesBeforeShot, before);
  }
}

TEST_F(SwingPanelTest, AComputerSeatIgnoresTheGaugeAndSwingsOnceEightyTicksHavePassed) {
  data().ClearRoundPlayers();
  data().seats[0].active = 1;
  data().seats[0].cpu = 1;
  round().StartHole();
  CloseMessage();
  Press();
  EXPECT_EQ(swing().state, kSwingIdle);
  Tick(81);
  EXPECT_EQ(swing().state, kSwingIdle);
  Tick();
  EXPECT_EQ(swing().state, kSwingAnimation);
  EXPECT_GT(gInputs.power, 0.013f);
  EXPECT_LE(std::abs(gInputs.accuracy), 0.18f);
}

// Every frame is drawn whole inside the view wherever the round (either layout) or the
// setup screen's preview (bottom-right at (194, 230 + a)) puts it, and is narrow enough
// for the background to be restored under it; the gauge lies inside the view too, below
// the row where the landscape mapping starts to move panels up, so that its press area
// moves with it.
TEST_F(SwingPanelTest, EveryGolferFrameAndTheGaugeFitWhereverTheyAreDrawn) {
  const int previewLift[kGolferCharacters] = {4, 7, 0};
  for (int landscape = 0; landscape < 2; ++landscape) {
    app().display->SetViewport(0, 0, landscape ? 320 : 240, landscape ? 240 : 320);
    swing().Layout();
    for (int character = 0; character < kGolferCharacters; ++character) {
      for (int putt = 0; putt < 2; ++putt) {
        const int count = putt ? kPuttFrames : kSwingFrames;
        for (int frame = 0; frame < count; ++frame) {
          const TxrPicture* p = putt ? swing().puttFrames[character][frame] : swing().swingFrames[character][frame];
          const int x = swing().golferX + swing().offsetX + SwingPanel::kFrameOffsetX[0][0] -
                        SwingPanel::kFrameOffsetX[character][putt] + p->x;
          const int y = swing().golferY + swing().offsetY + SwingPanel::kFrameOffsetY[0][0] -
                        SwingPanel::kFrameOffsetY[character][putt] + p->y - (landscape ? 80 : 0);
          SCOPED_TRACE(::testing::Message() << character << " " << putt << " " << frame << " " << landscape);
          EXPECT_LT(p->width, 210);
          EXPECT_GE(x, 0);
          EXPECT_GE(y, 0);
          EXPECT_LE(x + p->width, landscape ? 320 : 240);
          EXPECT_LE(y + p->height, landscape ? 240 : 320);
          if (!putt && frame == 0 && !landscape && character == 0) {
            const TxrPicture* g = swing().gauge;
            EXPECT_GT(g->y, 140);
            EXPECT_GE(g->width, 68);
            EXPECT_GE(g->height, 62);
            for (int l = 0; l < 2; ++l) {
              EXPECT_GE(g->y + (l ? 24 - 80 : -2), 0);
              EXPECT_LE(g->x + (l ? 46 : 5) + g->width, l ? 320 : 240);
              EXPECT_LE(g->y + (l ? 24 - 80 : -2) + g->height, l ? 240 : 320);
            }
          }
          if (!putt && frame == 0 && !landscape) {
            EXPECT_GE(151 + 43 - p->width + p->x, 0);
            EXPECT_GE(212 + 18 + previewLift[character] - p->height + p->y, 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace teevale2::testing
