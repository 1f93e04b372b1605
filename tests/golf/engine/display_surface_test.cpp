// The display's screen side: viewport and projection centre, panel mapping, dirty
// rectangles and the present to the GAPI frame buffer.
#include "golf_fixture.h"

namespace teevale2::testing {
namespace {

class DisplaySurfaceTest : public GolfTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(DisplaySurfaceTest, ViewportChoosesOrientationAndCentre) {
  display().SetViewport(0, 0, 320, 240);
  EXPECT_EQ(display().landscape, 1);
  EXPECT_EQ(display().centreX, 160);
  EXPECT_EQ(display().centreY, 78);
  EXPECT_FLOAT_EQ(display().factorY, 0.41f);  // the 0.8 is not kept
  display().SetViewport(0, 0, 240, 320);
  EXPECT_EQ(display().landscape, 0);
  EXPECT_EQ(display().centreX, 120);
  EXPECT_EQ(display().centreY, 131);
}

TEST_F(DisplaySurfaceTest, PanelMappingInLandscape) {
  struct Case {
    int xShift, yShift, drawingBall, x, y, mappedX, mappedY;
  };
  const Case cases[] = {
      {1, 0, 0, 10, 200, 90, 120},  // x shift, and y moved up because it is below 140
      {1, 0, 1, 10, 200, 90, 200},  // the ball keeps its y
      {0, 0, 0, 10, 140, 10, 140},  // 140 itself stays
      {0, 1, 0, 10, 100, 10, 20},   // y shift moves any y
      {0, 1, 1, 10, 200, 10, 120},  // y shift applies while the ball is drawn, once
  };
  display().SetViewport(0, 0, 320, 240);
  for (const Case& c : cases) {
    display().panelXShift = c.xShift;
    display().panelYShift = c.yShift;
    app().drawingBall = c.drawingBall;
    int x = c.x;
    int y = c.y;
    display().MapPanelPoint(x, y);
    EXPECT_EQ(x, c.mappedX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.mappedY) << c.x << "," << c.y;
  }
  display().SetViewport(0, 0, 240, 320);
  int x = 10;
  int y = 200;
  display().MapPanelPoint(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 200);
}

TEST_F(DisplaySurfaceTest, PresentCopiesOnlyMarkedRectanglesConvertedToRgb565) {
  display().Present();
  FillBack(0x7FFF);
  display().backBuffer[0] = 0x7FFF;
  display().MarkDirty(10, 20, 5, 4);
  display().Present();
  EXPECT_EQ(Frame(10, 20), Rgb555To565(0x7FFF));
  EXPECT_EQ(Frame(14, 23), 0xFFDF);  // white loses its new low green bit
  EXPECT_NE(Frame(15, 20), 0xFFDF);
  EXPECT_NE(Frame(10, 24), 0xFFDF);
  EXPECT_NE(Frame(0, 0), 0xFFDF);
  EXPECT_EQ(display().dirtyCount, 0);

  // A width of 0 still goes out one pixel wide.
  display().MarkDirty(100, 100, 0, 1);
  display().Present();
  EXPECT_EQ(Frame(100, 100), 0xFFDF);
  EXPECT_NE(Frame(101, 100), 0xFFDF);
}

TEST_F(DisplaySurfaceTest, MarkingTheWholeViewportOrOverflowingTheListPresentsEverything) {
  display().Present();
  FillBack(0x001F);
  display().MarkAllDirty();
  EXPECT_EQ(display().fullScreen, 1);
  display().Present();
  EXPECT_EQ(Frame(0, 0), 0x001F);
  EXPECT_EQ(Frame(239, 319), 0x001F);

  FillBack(0x7C00);
  for (int i = 0; i < kDirtyRoom; ++i) display().MarkDirty(0, 0, 1, 1);
  EXPECT_EQ(display().fullScreen, 0);
  display().MarkDirty(0, 0, 1, 1);  // the 61st is not listed: everything goes
  EXPECT_EQ(display().dirtyCount, kDirtyRoom);
  EXPECT_EQ(display().fullScreen, 1);
  display().Present();
  EXPECT_EQ(Frame(239, 319), Rgb555To565(0x7C00));
}

TEST_F(DisplaySurfaceTest, RectanglesOutsideTheBufferAreClipped) {
  display().Present();
  FillBack(0x03E0);
  display().MarkDirty(230, 310, 50, 50);
  display().MarkDirty(-20, -20, 25, 25);
  display().MarkDirty(500, 500, 10, 10);
  display().Present();  // must stay inside the buffers (the sanitizers watch)
  EXPECT_EQ(Frame(239, 319), Rgb555To565(0x03E0));
  EXPECT_EQ(Frame(4, 4), Rgb555To565(0x03E0));
  EXPECT_NE(Frame(5, 5), Rgb555To565(0x03E0));
}

TEST_F(DisplaySurfaceTest, LandscapeMarksAreTurnedIntoThePortraitBuffer) {
  display().SetViewport(0, 0, 320, 240);
  display().Present();
  FillBack(0x7FFF);
  // Landscape point (x, y) lies at column y, row 319 - x.
  EXPECT_EQ(display().PixelIndex(10, 3), (319 - 10) * kBackWidth + 3);
  display().MarkDirty(10, 3, 2, 1);  // landscape x 10..11, y 3
  display().Present();
  EXPECT_EQ(Frame(3, 309), 0xFFDF);
  EXPECT_EQ(Frame(3, 308), 0xFFDF);
  EXPECT_NE(Frame(3, 307), 0xFFDF);
  EXPECT_NE(Frame(4, 309), 0xFFDF);
}

TEST_F(DisplaySurfaceTest, InputPanelPresentsThroughGdi) {
  display().Present();
  FillBack(0x7FFF);
  gdiFallback = 1;
  display().MarkDirty(0, 0, 2, 2);
  display().Present();
  gdiFallback = 0;
  // GDI drew the same pixels on the screen, which the frame buffer picks up.
  EXPECT_EQ(Frame(1, 1), 0xFFFF);
}

TEST_F(DisplaySurfaceTest, SavedBackgroundComesBackWhole) {
  FillBack(0x1234);
  display().SaveBackground();
  FillBack(0);
  display().RestoreBackground();
  EXPECT_EQ(Back(0, 0), 0x1234);
  EXPECT_EQ(Back(239, 319), 0x1234);
}

TEST_F(DisplaySurfaceTest, RestoreRectCopiesThePictureBoxBackAndMarksNarrowOnes) {
  FillBack(0x1234);
  display().SaveBackground();
  FillBack(0);
  display().ResetDirty();
  TxrPicture box;
  box.x = 5;
  box.y = 6;
  box.width = 4;
  box.height = 3;
  display().RestoreRect(-7, 0, &box);  // x -2: two columns cut off
  EXPECT_EQ(Back(0, 6), 0x1234);
  EXPECT_EQ(Back(1, 8), 0x1234);
  EXPECT_EQ(Back(2, 6), 0);
  EXPECT_EQ(Back(0, 9), 0);
  ASSERT_EQ(display().dirtyCount, 1);
  EXPECT_EQ(display().dirty[0].width, 2);
  box.width = 210;
  display().RestoreRect(0, 100, &box);
  EXPECT_EQ(Back(214, 106), 0x1234);
  EXPECT_EQ(display().dirtyCount, 1);
}

}  // namespace
}  // namespace teevale2::testing
