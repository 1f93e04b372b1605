// The 8-bit renderer: shade tables, sprites and their clipping, glyph fonts, numbers and
// the reading of BITMAP resources.
#include <array>
#include <vector>

#include "linkpuzzle/bitmap_resource.h"
#include "linkpuzzle/bitmap_sprite.h"
#include "linkpuzzle/frame_buffer.h"
#include "linkpuzzle/glyph_font.h"
#include "linkpuzzle/sprite8.h"
#include "linkpuzzle/theme_graphics.h"
#include "program_fixture.h"

namespace conduo::testing {
namespace {

RGBQUAD Grey(int v) { return {static_cast<BYTE>(v), static_cast<BYTE>(v), static_cast<BYTE>(v), 0}; }

TEST(ShadeTableTest, DarkTakesTheClosestEntryBelowLastOnATieAndZeroWhenThereIsNone) {
  ColourTable colours{};
  colours.fill(Grey(255));
  colours[0] = Grey(0);
  colours[3] = Grey(50);    // outside the entries a shade may land on
  colours[20] = Grey(60);   // exactly 100 - 40: never its own shade
  colours[21] = Grey(55);
  colours[22] = {50, 60, 55, 0};  // the same distance as 21 (sum 165), later: wins the tie
  colours[23] = Grey(100);
  colours[245] = Grey(59);  // past the last candidate
  ShadeTable dark{};
  // Entry 23 darkened by 40 is grey 60, a sum of 180. Entry 20 has exactly that sum and is passed
  // over, and entry 245 at 177 would be nearer but is out of range. That leaves 21 and 22, both at
  // 165, and the later one wins.
  BuildDarkTable(40, dark, colours);
  EXPECT_EQ(dark[23], 22);
  EXPECT_EQ(dark[0], 0) << "black has nothing darker";
  EXPECT_EQ(dark[21], 0) << "55 - 40 = 15: no candidate that dark";
  // White darkened to 215: the closest candidate below is 100.
  EXPECT_EQ(dark[30], 23);
}

TEST(ShadeTableTest, BrightTakesTheClosestEntryAboveFirstOnATieAndItselfWhenThereIsNone) {
  ColourTable colours{};
  colours.fill(Grey(0));
  colours[16] = Grey(130);  // exactly 100 + 30: skipped
  colours[17] = {140, 135, 135, 0};  // sum 410
  colours[18] = {135, 140, 135, 0};  // also 410, later: loses the tie
  colours[19] = Grey(100);
  colours[20] = Grey(250);
  ShadeTable bright{};
  // Entry 19 brightened by 30 is grey 130, a sum of 390. Entry 16 equals it and is skipped; 17 and
  // 18 tie at 410, and here the first wins. With no brighter candidate an entry keeps its own
  // index, where the dark table gives 0.
  BuildBrightTable(30, bright, colours);
  EXPECT_EQ(bright[19], 17);
  EXPECT_EQ(bright[20], 20) << "nothing brighter than 250 + 30 clamped to 255";
  EXPECT_EQ(bright[0], 19) << "black + 30: the closest entry above is 100";
}

// A 4 x 3 sprite of non-zero pixels with one transparent pixel, on an 8 x 6 target.
struct SpriteOnTarget {
  std::vector<std::uint8_t> target = std::vector<std::uint8_t>(48, 0);
  Sprite8 sprite;
  SpriteOnTarget() {
    // The sprite keeps a bare pointer into the target vector, so the vector must not be resized,
    // and a copy of this struct would go on drawing into the original's target.
    sprite.Resize(4, 3, {target.data(), 8, 6, nullptr});
    // Pixel (x, y) holds 4y + x + 1, so the values 1 to 12 show which part of the sprite arrived.
    // Clearing one of them leaves 11 opaque pixels.
    for (std::size_t i = 0; i < sprite.pixels.size(); ++i) sprite.pixels[i] = static_cast<std::uint8_t>(i + 1);
    sprite.pixels[5] = 0;  // (1, 1)
  }
  int Written() const { return static_cast<int>(std::count_if(target.begin(), target.end(), [](auto p) { return p != 0; })); }
  int At(int x, int y) const { return target[static_cast<std::size_t>(y * 8 + x)]; }
};

TEST(SpriteTest, BlitWritesOnlyTheVisiblePartOnEverySide) {
  struct Case {
    const char* where;
    int x, y;
    int written;
    int cornerX, cornerY, cornerValue;  // a target pixel that must hold a given sprite pixel
  };
  // The counts follow from the visible part less the transparent pixel. At (6, 0) columns 0 and 1
  // of three rows show, 6 pixels less one is 5, and target (7, 0) holds sprite pixel (1, 0), which
  // is 2. At (-2, 0) the transparent pixel is itself cut off, so all 6 are written.
  const Case cases[] = {
      {"inside", 2, 1, 11, 2, 1, 1},
      {"off the left", -2, 0, 6, 0, 0, 3},
      {"off the top", 0, -2, 4, 0, 0, 9},
      {"off the right", 6, 0, 5, 7, 0, 2},
      {"off the bottom", 0, 4, 7, 0, 5, 5},
      {"past every edge", 8, 6, 0, 0, 0, 0},
      {"far off", -100, 1000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SpriteOnTarget s;
    s.sprite.MoveTo(c.x, c.y);
    s.sprite.Blit();
    EXPECT_EQ(s.Written(), c.written);
    EXPECT_EQ(s.At(c.cornerX, c.cornerY), c.cornerValue);
  }
}

TEST(SpriteTest, ShadingRemapsWhatLiesUnderTheOpaquePixels) {
  SpriteOnTarget s;
  std::fill(s.target.begin(), s.target.end(), 7);
  ShadeTable table{};
  // Only entry 7 is set, so 99 can appear only where the old target value went through the table;
  // the sprite's own values serve just as a mask.
  table[7] = 99;
  s.sprite.MoveTo(1, 1);
  s.sprite.BlitShaded(table);
  EXPECT_EQ(s.At(1, 1), 99);
  // The sprite stands at (1, 1), so its transparent pixel (1, 1) falls on target (2, 2).
  EXPECT_EQ(s.At(2, 2), 7) << "under the transparent pixel";
  EXPECT_EQ(s.At(0, 0), 7);
  EXPECT_EQ(std::count(s.target.begin(), s.target.end(), 99), 11);
}

TEST(SpriteTest, StripBlockBeyondTheSourceStaysBlank) {
  Sprite8 sprite;
  sprite.Resize(4, 2, {});
  std::vector<std::uint8_t> strip = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 6 x 2
  // The last two arguments are a pixel offset into the strip. From column 4 only two of the four
  // columns exist, so each row ends in two zeros.
  sprite.LoadPixels(strip, 6, true, 4, 0);
  EXPECT_EQ(sprite.pixels, (std::vector<std::uint8_t>{5, 6, 0, 0, 11, 12, 0, 0}));
  // The second load starts a row down and finds only one row. The 11 and 12 left by the first load
  // must be gone: what the strip does not cover is cleared, not kept.
  sprite.LoadPixels(strip, 6, true, 0, 1);
  EXPECT_EQ(sprite.pixels, (std::vector<std::uint8_t>{7, 8, 9, 10, 0, 0, 0, 0}));
}

TEST(GlyphTest, CharactersMapToGlyphsOfEitherCaseAndDigitsAfterTheLetters) {
  EXPECT_EQ(GlyphIndex('a'), 0);
  EXPECT_EQ(GlyphIndex('Z'), 25);
  // Digits start at 26, so a font of 26 glyphs such as the capital font has none, while the 36
  // glyphs of the small font end with 9 at index 35.
  EXPECT_EQ(GlyphIndex('0'), 26);
  EXPECT_EQ(GlyphIndex('9'), 35);
  EXPECT_EQ(GlyphIndex(' '), std::nullopt);
  EXPECT_EQ(GlyphIndex('.'), std::nullopt);
  EXPECT_EQ(GlyphIndex(u'\u00e9'), std::nullopt);
}

class FontDrawingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    LoadTheme();
    // With the frame zeroed after loading, any non-zero pixel must have come from the drawing
    // under test.
    std::fill_n(frameBuffer.pixels, kFrameWidth * kFrameHeight, 0);
  }
  // The right and bottom edges are part of the rectangle, so 0 to 239 spans 240 columns.
  int CountInRect(int left, int top, int right, int bottom, int value) const {
    int n = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) n += FrameAt(x, y) == value;
    }
    return n;
  }
};

TEST_F(FontDrawingTest, NumbersAreRightAlignedOnTheirLastDigit) {
  HDC frame = frameBuffer.dc;
  // The x of 115 is the left edge of the last digit's cell. Cells are 10 wide, so 5 covers 115 to
  // 124, 0 covers 105 to 114 and 3 covers 95 to 104; columns 94 and 125 must stay empty.
  DrawNumber(DigitFont, frame, 305, 115, 40, frame);
  EXPECT_EQ(FrameAt(95, 40), kDigitIndex + 3);
  EXPECT_EQ(FrameAt(105, 47), kDigitIndex + 0);
  EXPECT_EQ(FrameAt(124, 55), kDigitIndex + 5);
  EXPECT_EQ(FrameAt(94, 40), 0);
  EXPECT_EQ(FrameAt(125, 40), 0);

  DrawNumber(DigitFont, frame, 0, 50, 100, frame);
  // One digit fills a cell of 10 by 16, which is 160 pixels.
  EXPECT_EQ(CountInRect(0, 100, 239, 115, kDigitIndex), 160) << "0 is one digit";

  DrawNumber(DigitFont, frame, -1, 50, 200, frame);
  EXPECT_EQ(CountInRect(0, 200, 239, 215, 0), 240 * 16) << "a negative value draws nothing";
}

TEST_F(FontDrawingTest, TextLinesStartAtTheFirstXAndGlyphsTheFontLacksOnlyMoveThePen) {
  // The capital font has no digits: '1' leaves a blank; so does the space.
  DrawTextDirect(CapitalFont, "A1 b\nC", 10, 20);
  // Each character moves the pen 12 pixels: A starts at 10, the missing 1 at 22, the space at 34
  // and b at 46.
  EXPECT_EQ(FrameAt(10, 20), kGlyphIndex + 0);
  EXPECT_EQ(CountInRect(22, 20, 45, 33, 0), 24 * 14);
  EXPECT_EQ(FrameAt(46, 20), kGlyphIndex + 1);
  EXPECT_EQ(FrameAt(10, 20 + 14 + 5), kGlyphIndex + 2) << "a new line 5 pixels below the last";

  // The small font has them.
  DrawTextDirect(SmallGlyphFont, "9", 200, 300);
  EXPECT_EQ(FrameAt(200, 300), kGlyphIndex + 35);
  // Glyphs at the buffer's edge are clipped.
  DrawTextDirect(SmallGlyphFont, "ab", 236, 316);
  // The first letter would reach column 243 and row 323, past the last column 239 and last row
  // 319; the second starts at 244 and is wholly outside.
  EXPECT_EQ(FrameAt(239, 319), kGlyphIndex + 0);
}

TEST_F(FontDrawingTest, DrawnTextBringsItsCellsFromTheBackgroundAndDotsTheStops) {
  canvas.Release();
  ASSERT_TRUE(canvas.Create(240, 320));
  HDC background = themeGraphics.background.dc();
  DrawText8(CapitalFont, canvas.dc(), "B.", 30, 60, background);
  EXPECT_EQ(IndexAt(canvas.dc(), 30, 60), kGlyphIndex + 1);
  // The stop: a white dot at the middle of its cell, near the bottom.
  EXPECT_EQ(GetPixel(canvas.dc(), 42 + 5, 60 + 11), RGB(255, 255, 255));
  EXPECT_NE(GetPixel(canvas.dc(), 42, 60), RGB(255, 255, 255));
}

TEST(PackedBitmapTest, HeaderMustFitTheResource) {
  std::vector<std::uint8_t> picture = PackedBitmap(230, 3, std::vector<std::uint8_t>(690, 9));
  // The type needs its full name here, because the fixture's function of the same name hides it in
  // this namespace.
  std::optional<conduo::PackedBitmap> read = ReadPackedBitmap(picture);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->stride, 232) << "rows are padded to 4 bytes";

  // Each case changes one byte in a copy of its own, so the faults never add up.
  auto damaged = [&picture](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> copy = picture;
    copy[at] = value;
    return ReadPackedBitmap(copy).has_value();
  };
  EXPECT_FALSE(damaged(14, 24)) << "24 bits per pixel";
  EXPECT_FALSE(damaged(16, 1)) << "compressed";
  // Byte 9 is the second byte of the height, so 1 there turns 3 rows into 259. In the same way
  // 0x80 in byte 5 turns a width of 230 into 32998.
  EXPECT_FALSE(damaged(9, 1)) << "taller than the resource";
  EXPECT_FALSE(damaged(5, 0x80)) << "wider than any picture";
  // The byte cut off is row padding, not a pixel, since 230 pixels sit in 232 bytes. A picture
  // must still hold its rows in full, padding included.
  std::vector<std::uint8_t> shortened(picture.begin(), picture.end() - 1);
  EXPECT_FALSE(ReadPackedBitmap(shortened)) << "the last row cut short";
  // 100 bytes hold the header but end inside the colour table, which runs to byte 1064.
  EXPECT_FALSE(ReadPackedBitmap(std::span(picture).first(100)));
}

TEST_F(ProgramTest, LoadedPixelsAreTopDownAndOnlyWhatThePictureCovers) {
  std::vector<std::uint8_t> strip(100 * 16, 0);
  ASSERT_TRUE(LoadBitmapPixels(146, strip, 100, 16));
  EXPECT_EQ(strip[0], kDigitIndex);
  // Digits are 10 pixels wide, so column 99 belongs to the tenth cell, the digit 9.
  EXPECT_EQ(strip[99], kDigitIndex + 9);

  // Asked for more than the picture holds: the rest stays as it was.
  std::vector<std::uint8_t> larger(120 * 20, 77);
  // Rows in the buffer are 120 apart while the picture has only 100 columns and 16 rows. Index 100
  // is therefore just right of the picture, and 16 * 120 is the first pixel below it.
  ASSERT_TRUE(LoadBitmapPixels(146, larger, 120, 20));
  EXPECT_EQ(larger[99], kDigitIndex + 9);
  EXPECT_EQ(larger[100], 77);
  EXPECT_EQ(larger[16 * 120], 77);

  std::vector<std::uint8_t> missing(16, 3);
  EXPECT_FALSE(LoadBitmapPixels(999, missing, 4, 4));
  EXPECT_EQ(missing[0], 3);
}

TEST_F(ProgramTest, RowsComeOutInPictureOrder) {
  std::vector<std::uint8_t> topDown(4 * 3);
  // Each row is filled with its number plus one, so a picture read upside down would give 3 for
  // row 0.
  for (std::size_t i = 0; i < topDown.size(); ++i) topDown[i] = static_cast<std::uint8_t>(i / 4 + 1);
  std::vector<std::uint8_t> bytes = PackedBitmap(4, 3, topDown);
  std::optional<conduo::PackedBitmap> picture = ReadPackedBitmap(bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Row(0)[0], 1);
  EXPECT_EQ(picture->Row(2)[3], 3);
}

TEST_F(ProgramTest, PictureSpritesAreDrawnThroughTheFrameBuffer) {
  // The frame buffer has to exist before the call, as the sprite passes through it on its way to
  // the canvas.
  LoadTheme();
  HDC dc = canvas.dc();
  EXPECT_TRUE(DrawBitmapSprite(dc, 193, 205, 268, 24, 24));
  EXPECT_EQ(IndexAt(dc, 205, 268), kPressedButtonIndex);
  // A 24-pixel square at (205, 268) ends at (228, 291), so this is its last pixel and the next
  // column must be untouched.
  EXPECT_EQ(IndexAt(dc, 228, 291), kPressedButtonIndex);
  EXPECT_NE(IndexAt(dc, 229, 291), kPressedButtonIndex);
  EXPECT_FALSE(DrawBitmapSprite(dc, 999, 0, 0, 24, 24));
}

}  // namespace
}  // namespace conduo::testing
