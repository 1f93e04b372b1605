// StretchBlt and TransparentImage: the sampling rule, mirroring by a negative source
// width, the colour key, and clipping of both sides.
#include "gdi_fixture.h"

namespace handheld::testing {
namespace {

const COLORREF kBlack = RGB(0, 0, 0);

struct StretchCase {
  const char* name;
  Art source;
  int x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight;
  Art expected;  // the canvas afterwards (canvas size = expected size)
};

TEST_F(GdiTest, StretchBltSamplesSourceAtOffsetTimesSourceSizeOverDestinationSize) {
  const StretchCase cases[] = {
      {"double width", {"ABCD"}, 0, 0, 8, 1, 0, 0, 4, 1, {"AABBCCDD"}},
      {"halve width", {"ABCD"}, 0, 0, 2, 1, 0, 0, 4, 1, {"AC"}},
      {"three of four", {"ABCD"}, 0, 0, 3, 1, 0, 0, 4, 1, {"ABC"}},
      {"double height", {"A", "B"}, 0, 0, 1, 4, 0, 0, 1, 2, {"A", "A", "B", "B"}},
      {"clipped left", {"ABCD"}, -3, 0, 8, 1, 0, 0, 4, 1, {"BCCDD..."}},
      {"clipped right", {"ABCD"}, 5, 0, 8, 1, 0, 0, 4, 1, {".....AAB"}},
      {"source partly outside", {"ABCD"}, 0, 0, 8, 1, 2, 0, 4, 1, {"CCDD...."}},
      {"mirrored", {"ABCD"}, 0, 0, 4, 1, 4, 0, -4, 1, {"DCBA"}},
      {"zero source width", {"ABCD"}, 0, 0, 4, 1, 0, 0, 0, 1, {"...."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HDC source = Indexed(c.source);
    int w = static_cast<int>(c.expected[0].size());
    int h = static_cast<int>(c.expected.size());
    HDC canvas = Canvas(w, h);
    StretchBlt(canvas, c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight,
               SRCCOPY);
    EXPECT_EQ(Read(canvas, w, h), c.expected);
  }
}

TEST_F(GdiTest, TransparentImageMirrorsKeysScalesAndClips) {
  const StretchCase cases[] = {
      {"keyed copy", {"#AB#"}, 0, 0, 4, 1, 0, 0, 4, 1, {".AB."}},
      // The frame is columns 1..2; a mirrored draw passes its exclusive right edge, 3.
      {"mirrored frame", {"#AB#CD"}, 0, 0, 2, 1, 3, 0, -2, 1, {"BA"}},
      {"mirrored, destination clipped left", {"ABCDEF"}, -1, 0, 4, 1, 5, 0, -4, 1, {"DCB."}},
      {"mirrored, destination clipped right", {"ABCDEF"}, 2, 0, 4, 1, 5, 0, -4, 1, {"..ED"}},
      {"mirrored, source clipped at its right", {"ABCDEF"}, 0, 0, 4, 1, 7, 0, -4, 1, {".FED"}},
      {"mirrored, source clipped at its left", {"ABCDEF"}, 0, 0, 4, 1, 2, 0, -4, 1, {"BA.."}},
      {"mirrored and doubled", {"ABCD"}, 0, 0, 8, 1, 4, 0, -4, 1, {"DDCCBBAA"}},
      {"halved with key", {"A#B#"}, 0, 0, 2, 1, 0, 0, 4, 1, {"AB"}},
      {"clipped top and bottom", {"A", "B", "C"}, 0, -1, 1, 3, 0, 0, 1, 3, {"B", "C"}},
      {"source clipped top", {"A", "B"}, 0, 0, 1, 2, 0, -1, 1, 2, {".", "A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HDC source = Indexed(c.source);
    int w = static_cast<int>(c.expected[0].size());
    int h = static_cast<int>(c.expected.size());
    HDC canvas = Canvas(w, h);
    EXPECT_TRUE(TransparentImage(canvas, c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY, c.sourceWidth,
                                 c.sourceHeight, kBlack));
    EXPECT_EQ(Read(canvas, w, h), c.expected);
  }
}

TEST_F(GdiTest, TransparentImageComparesTheKeyAsAColourOnEverySurfaceKind) {
  // Black is index 0 of the indexed sheet, and also a pixel value of the direct formats.
  const Art sprite = {"#A#B"};
  std::vector<HDC> sources = {Indexed(sprite), Rgb565(sprite), Rgb555(sprite), TrueColour(sprite)};
  for (std::size_t i = 0; i < sources.size(); ++i) {
    SCOPED_TRACE(i);
    HDC canvas = Canvas(4, 1);
    TransparentImage(canvas, 0, 0, 4, 1, sources[i], 0, 0, 4, 1, kBlack);
    EXPECT_EQ(Read(canvas, 4, 1), Art{".A.B"});
  }
  // Another key leaves black opaque and keys its own colour.
  HDC canvas = Canvas(4, 1);
  TransparentImage(canvas, 0, 0, 4, 1, sources[0], 0, 0, 4, 1, ColourOfChar('A'));
  EXPECT_EQ(Read(canvas, 4, 1), Art{"#.#B"});
}

TEST_F(GdiTest, TransparentImageKeysEveryTableEntryOfTheKeyColour) {
  // Entries 0 and 2 are both black.
  HDC sheet = Palette8({RGB(0, 0, 0), ColourOfChar('A'), RGB(0, 0, 0)}, {0, 1, 2, 1}, 4);
  HDC canvas = Canvas(4, 1);
  TransparentImage(canvas, 0, 0, 4, 1, sheet, 0, 0, 4, 1, kBlack);
  EXPECT_EQ(Read(canvas, 4, 1), Art{".A.A"});
}

TEST_F(GdiTest, TransparentImageTakesABitmapAsItsSource) {
  HDC sheetDc = Indexed({"#AB#"});
  // Take the section out of its device context and draw from the bitmap handle itself.
  HBITMAP sheet = SelectObject(sheetDc, CreateCompatibleBitmap(sheetDc, 1, 1));
  ASSERT_NE(sheet, nullptr);
  HDC canvas = Canvas(4, 1);
  EXPECT_TRUE(TransparentImage(canvas, 0, 0, 4, 1, sheet, 0, 0, 4, 1, kBlack));
  EXPECT_EQ(Read(canvas, 4, 1), Art{".AB."});
}

}  // namespace
}  // namespace handheld::testing
