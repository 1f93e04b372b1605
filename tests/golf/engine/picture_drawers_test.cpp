// The picture drawers on crafted pictures: clipping, transparency, blending, run-length
// streams, scaled sprites with their depth test, digits and placeholders.
#include <algorithm>

#include "golf_fixture.h"

namespace teevale2::testing {
namespace {

constexpr std::uint16_t kPaper = 0x0421;  // what the back buffer holds before a draw

class PictureDrawersTest : public GolfTest {
 protected:
  void SetUp() override {
    // "probe": 3 x 2, the middle of the top row transparent.
    toolkit::TxrImage probe = CraftedPicture(0, 0, {{1, 0, 3}, {4, 5, 6}});
    // "runs": a run-length picture: row 0 skips 2 then draws 7; row 1 draws 8, 9, 0 (0 is
    // written as it is: no transparency test).
    std::vector<std::uint8_t> runs = toolkit::EncodeTxr(CraftedPicture(0, 0, {{0, 0, 0}, {0, 0, 0}}));
    runs.resize(toolkit::kTxrHeaderBytes);
    for (std::uint8_t b : {255, 2, 7, 8, 9, 0}) runs.push_back(b);
    // A run-length stream cut short: its decoder must stop at the end of the pack.
    std::vector<std::uint8_t> cut = runs;
    cut.resize(toolkit::kTxrHeaderBytes);
    cut.push_back(7);
    Start({{"probe.txr", toolkit::EncodeTxr(probe)},
           {"sprite.txr", toolkit::EncodeTxr(CraftedPicture(0, 0, {{11, 12}, {13, 14}}))},
           {"runs.txr", runs},
           {"cut.txr", cut}});
    FillBack(kPaper);
    display().ResetDirty();
  }
  const TxrPicture* Find(const char* name) { return display().FindPicture(name); }
};

TEST_F(PictureDrawersTest, KeyedPictureSkipsTransparentEntriesAndMarksWhatItDrew) {
  display().DrawPicture(10, 20, Find("probe.txr"));
  EXPECT_EQ(Back(10, 20), Crafted(1));
  EXPECT_EQ(Back(11, 20), kPaper);
  EXPECT_EQ(Back(12, 21), Crafted(6));
  ASSERT_EQ(display().dirtyCount, 1);
  EXPECT_EQ(display().dirty[0].x, 10);
  EXPECT_EQ(display().dirty[0].width, 3);
}

TEST_F(PictureDrawersTest, LeftEdgeCutsColumnsAndMarksFromZero) {
  display().DrawPicture(-2, 0, Find("probe.txr"));
  EXPECT_EQ(Back(0, 0), Crafted(3));
  EXPECT_EQ(Back(0, 1), Crafted(6));
  EXPECT_EQ(Back(1, 0), kPaper);
  ASSERT_EQ(display().dirtyCount, 1);
  EXPECT_EQ(display().dirty[0].x, 0);
  EXPECT_EQ(display().dirty[0].width, 1);

  // Wholly outside: nothing drawn, nothing marked.
  display().DrawPicture(-3, 0, Find("probe.txr"));
  display().DrawPicture(240, 0, Find("probe.txr"));
  display().DrawPicture(0, 320, Find("probe.txr"));
  EXPECT_EQ(display().dirtyCount, 1);

  // The right and bottom edges keep the last column and row.
  display().DrawPicture(237, 318, Find("probe.txr"));
  EXPECT_EQ(Back(239, 319), Crafted(6));
}

TEST_F(PictureDrawersTest, BlendAveragesEachChannel) {
  display().backBuffer[0] = 0x7FFF;
  display().DrawPictureBlend(0, 0, Find("probe.txr"));  // index 1 is 0x0101
  // red (0 + 0x7C00) >> 1 & 0x7C00 = 0x3C00, green (0x0100 + 0x03E0) >> 1 & 0x03E0 = 0x0260,
  // blue (1 + 31) >> 1 = 16.
  EXPECT_EQ(Back(0, 0), 0x3C00 | 0x0260 | 16);
  EXPECT_EQ(Back(1, 0), kPaper);  // transparent entries are not blended
}

TEST_F(PictureDrawersTest, LandscapeTurnsPicturesIntoTheColumns) {
  display().SetViewport(0, 0, 320, 240);
  display().DrawPicture(10, 5, Find("probe.txr"));
  // Landscape (x, y) lies at column y, row 319 - x.
  EXPECT_EQ(Back(5, 309), Crafted(1));
  EXPECT_EQ(Back(5, 307), Crafted(3));
  EXPECT_EQ(Back(6, 308), Crafted(5));
}

// Whatever the orientation, panel shifts and position, every pixel a drawer changes lies
// in a rectangle it marked, once the present has turned the marks into the buffer.
TEST_F(PictureDrawersTest, EveryChangedPixelIsInAMarkedRectangle) {
  const TxrPicture* probe = Find("probe.txr");
  for (int landscape = 0; landscape < 2; ++landscape) {
    display().SetViewport(0, 0, landscape ? 320 : 240, landscape ? 240 : 320);
    for (int shifts = 0; shifts < 4; ++shifts) {
      for (int x : {-2, 0, 100, 237, 318}) {
        for (int y : {-1, 10, 141, 238, 318}) {
          FillBack(kPaper);
          display().ResetDirty();
          display().panelXShift = shifts & 1;
          display().panelYShift = shifts >> 1;
          display().DrawPicture(x, y, probe);
          display().DrawPictureBlend(x, y, probe);
          display().DrawPictureRle(x, y, Find("runs.txr"));
          // The marks as the present turns them into back-buffer rectangles.
          std::vector<RECT> marked;
          for (int i = 0; i < display().dirtyCount; ++i) {
            const DirtyRect& r = display().dirty[i];
            marked.push_back(landscape ? RECT{r.y, 320 - r.x - r.width, r.y + r.height, 320 - r.x}
                                       : RECT{r.x, r.y, r.x + r.width, r.y + r.height});
          }
          for (int by = 0; by < kBackHeight; ++by) {
            for (int bx = 0; bx < kBackWidth; ++bx) {
              if (Back(bx, by) == kPaper) continue;
              bool inside = std::any_of(marked.begin(), marked.end(), [&](const RECT& r) {
                return bx >= r.left && bx < r.right && by >= r.top && by < r.bottom;
              });
              ASSERT_TRUE(inside) << "landscape " << landscape << " shifts " << shifts << " at " << x << "," << y
                                  << ": pixel " << bx << "," << by;
            }
          }
        }
      }
    }
  }
  display().panelXShift = display().panelYShift = 0;
}

TEST_F(PictureDrawersTest, RunLengthStreamSkipsAndWritesEveryCodedPixel) {
  display().DrawPictureRle(4, 4, Find("runs.txr"));
  EXPECT_EQ(Back(4, 4), kPaper);
  EXPECT_EQ(Back(5, 4), kPaper);
  EXPECT_EQ(Back(6, 4), Crafted(7));
  EXPECT_EQ(Back(4, 5), Crafted(8));
  EXPECT_EQ(Back(6, 5), toolkit::kTxrTransparent);

  // Partly off the viewport, and cut short: clipped per pixel, stopped at the end.
  display().DrawPictureRle(238, 319, Find("runs.txr"));
  EXPECT_EQ(Back(238, 319), kPaper);
  display().DrawPictureRle(-1, -1, Find("runs.txr"));
  EXPECT_EQ(Back(0, 0), Crafted(9));
  display().DrawPictureRle(50, 50, Find("cut.txr"));  // reads no further than the pack
  EXPECT_EQ(Back(50, 50), Crafted(7));
}

TEST_F(PictureDrawersTest, SpriteScalesStandsOnItsPointAndTestsDepthStrictly) {
  std::fill(display().zBuffer.begin(), display().zBuffer.end(), 0.5f);
  // Scale 2: 4 x 4 about x = 100, standing on y = 50 (the offsets -1.5 and -3.5 truncate
  // toward zero).
  EXPECT_EQ(display().DrawSprite(100, 50, Find("sprite.txr"), 2.0f, 1.0f), 1);
  EXPECT_EQ(Back(99, 47), Crafted(11));
  EXPECT_EQ(Back(102, 47), Crafted(12));
  EXPECT_EQ(Back(99, 50), Crafted(13));
  EXPECT_EQ(Back(102, 50), Crafted(14));
  EXPECT_EQ(Back(98, 47), kPaper);
  EXPECT_EQ(Back(99, 51), kPaper);
  EXPECT_FLOAT_EQ(display().zBuffer[47 * kBackWidth + 99], 1.0f);
  EXPECT_EQ(display().dirtyCount, 0);

  // An equal depth does not draw.
  FillBack(kPaper);
  EXPECT_EQ(display().DrawSprite(100, 50, Find("sprite.txr"), 2.0f, 1.0f), 0);
  EXPECT_EQ(Back(99, 47), kPaper);
  // Wholly left of the viewport: 1, nothing drawn.
  EXPECT_EQ(display().DrawSprite(-10, 50, Find("sprite.txr"), 2.0f, 9.0f), 1);
}

TEST_F(PictureDrawersTest, HitTestsUseThePictureRectangle) {
  const TxrPicture* ok = app().messagePictures[kOkOn];  // 60 x 22 at (90, 220)
  EXPECT_EQ(display().HitPicture(90, 220, ok), 1);
  EXPECT_EQ(display().HitPicture(149, 241, ok), 1);
  EXPECT_EQ(display().HitPicture(150, 241, ok), 0);
  EXPECT_EQ(display().HitPicture(90, 242, ok), 0);
  EXPECT_EQ(display().HitPictureAt(99, 230, 10, 10, ok), 0);
  EXPECT_EQ(display().HitPictureAt(100, 230, 10, 10, ok), 1);
}

TEST_F(PictureDrawersTest, NumbersShowTheirLastDigitsWithoutLeadingZeros) {
  struct Case {
    int value, digits, font;
    std::vector<int> shown;  // index drawn at each 3-pixel position, 0 for none
  };
  // Digit d of font f is filled with index 10 f + d + 1; fonts 0 and 1 advance 3, font 2
  // advances 4.
  const Case cases[] = {
      {7, 3, 0, {0, 0, 8}},
      {120, 3, 0, {2, 3, 1}},
      {1000, 3, 0, {0, 0, 1}},
      {0, 2, 1, {0, 11}},
      {-5, 2, 0, {0, 1}},  // a negative value shows as 0
      {45, 2, 2, {25, 26}},
  };
  for (const Case& c : cases) {
    FillBack(kPaper);
    display().DrawNumber(0, 0, c.value, c.digits, c.font);
    int advance = c.font == 2 ? 4 : 3;
    for (std::size_t j = 0; j < c.shown.size(); ++j) {
      std::uint16_t expected = c.shown[j] == 0 ? kPaper : Crafted(c.shown[j]);
      EXPECT_EQ(Back(static_cast<int>(j) * advance, 0), expected) << c.value << " position " << j;
    }
  }
  FillBack(kPaper);
  display().placeholderMode = 1;
  display().DrawNumber(0, 0, 987, 3, 0);  // "lettnum.txr" is 4 wide, index 40
  EXPECT_EQ(Back(0, 0), Crafted(40));
  EXPECT_EQ(Back(8, 0), Crafted(40));
  EXPECT_EQ(Back(11, 0), Crafted(40));
  EXPECT_EQ(Back(12, 0), kPaper);
}

TEST_F(PictureDrawersTest, LinesPlotEveryStepAndStayInTheViewport) {
  display().DrawLine2D(10, 10, 14, 12, 0x7FFF);
  for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}) EXPECT_EQ(Back(x, y), 0x7FFF) << x;
  display().DrawLine2D(20, 20, 20, 20, 0x7FFF);
  EXPECT_EQ(Back(20, 20), kPaper);
  display().DrawLine2D(230, 315, 250, 330, 0x7FFF);  // runs off the corner safely
  display().PutPixel(-1, 0, 0x7FFF);
  display().PutPixel(240, 0, 0x7FFF);
  EXPECT_EQ(Back(239, 0), kPaper);
}

TEST_F(PictureDrawersTest, ThreeDimensionalLinesProjectOrVanishNearTheEye) {
  display().SetProjection(240, 7);
  display().SetModelMatrix(Matrix4{});  // model and view identity: the eye looks down +z
  // (0, 0, 100) projects to the centre (120, 131); (10, 0, 100) to 120 + 10 x 240 / 100.
  display().DrawLine3D(Vec3{0, 0, 100}, Vec3{10, 0, 100}, 0x7FFF);
  EXPECT_EQ(Back(120, 131), 0x7FFF);
  EXPECT_EQ(Back(144, 131), 0x7FFF);
  EXPECT_EQ(Back(145, 131), kPaper);
  FillBack(kPaper);
  display().DrawLine3D(Vec3{0, 0, 100}, Vec3{10, 0, 5}, 0x7FFF);  // one end too near
  EXPECT_EQ(Back(120, 131), kPaper);
}

TEST(IntToText, WritesSignAndDigits) {
  const std::pair<int, std::u16string> cases[] = {
      {-305, u"-305"}, {0, u"0"}, {9999, u"9999"}, {123456, u"123456"}, {-2147483647 - 1, u"-2147483648"}};
  for (const auto& [value, text] : cases) {
    WCHAR buffer[kIntTextRoom] = {};
    IntToText(buffer, value);
    EXPECT_EQ(std::u16string(buffer), text);
  }
  WCHAR wide[8];
  AsciiToWide(wide, "Par 4");
  EXPECT_EQ(std::u16string(wide), u"Par 4");
}

}  // namespace
}  // namespace teevale2::testing
