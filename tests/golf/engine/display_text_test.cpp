// Text and sound cues: the text box the writer leaves behind, landscape text turned into
// place through the text bitmap, and the cues with the sound switch.
#include "golf_fixture.h"

namespace teevale2::testing {
namespace {

constexpr std::uint16_t kPaper = 0x0000;
constexpr std::uint16_t kInk = 0x7FFF;

class DisplayTextTest : public GolfTest {
 protected:
  void SetUp() override {
    Start();
    FillBack(kPaper);
    display().SetTextInk(RGB(255, 255, 255));
  }
  // The bounding box of the ink in the back buffer: left, top, right, bottom (inclusive).
  RECT Ink() const {
    RECT r{kBackWidth, kBackHeight, -1, -1};
    for (int y = 0; y < kBackHeight; ++y) {
      for (int x = 0; x < kBackWidth; ++x) {
        if (Back(x, y) != kInk) continue;
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x);
        r.bottom = std::max<LONG>(r.bottom, y);
      }
    }
    return r;
  }
};

TEST_F(DisplayTextTest, PlacedTextMovesTheTextBoxForGood) {
  display().WriteText(10, 20, u"Par 4");
  RECT ink = Ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 20);
  EXPECT_EQ(display().textBox.left, 10);
  EXPECT_EQ(display().textBox.top, 20);
  EXPECT_EQ(display().textBox.right, 239);
  EXPECT_EQ(display().textBox.bottom, 319);
  FillBack(kPaper);
  display().WriteText(0, 0, u"Par 4");  // the next centred text uses that box
  EXPECT_GE(Ink().left, 10);
  EXPECT_GE(Ink().top, 20);
}

TEST_F(DisplayTextTest, CentredTextStaysInItsBox) {
  display().SetTextBox(52, 149, 135, 22);
  display().WriteText(0, 0, u"Out of bounds");
  RECT ink = Ink();
  ASSERT_GE(ink.right, 0);
  EXPECT_GE(ink.left, 52);
  EXPECT_LE(ink.right, 186);
  EXPECT_GE(ink.top, 149);
  EXPECT_LE(ink.bottom, 170);
  // Centred: about as much room on either side.
  EXPECT_LE(std::abs((ink.left - 52) - (186 - ink.right)), 2);
}

TEST_F(DisplayTextTest, LandscapeTextIsTurnedIntoTheMessageBoxPlace) {
  display().SetViewport(0, 0, 320, 240);
  display().SetTextBox(52, 149, 135, 22);
  display().WriteText(0, 0, u"Out of bounds");
  // Drawn at landscape (52 + 40 + j, 149 - 80 + i): back-buffer column 69 + i, row 227 - j.
  RECT ink = Ink();
  ASSERT_GE(ink.right, 0);
  EXPECT_GE(ink.left, 69);
  EXPECT_LE(ink.right, 69 + 21);
  EXPECT_LE(ink.bottom, 227);
  EXPECT_GE(ink.top, 227 - 134);
  EXPECT_EQ(display().textBox.right, 134);
  EXPECT_EQ(display().textBox.bottom, 21);
}

// A message that wraps onto several lines shows whole in landscape too: the turned text
// keeps its box's height, not one line's.
TEST_F(DisplayTextTest, LandscapeTextWrapsWithinItsWholeBox) {
  display().SetViewport(0, 0, 320, 240);
  display().SetTextBox(24, 149, 184, 32);
  display().WriteText(0, 0, u"Player Wilhelmina Archer ' turn");
  // Text rows become back-buffer columns from 24 + 40 - 80 + ... : two lines span more
  // than 22 of them, and none lies past the box's 32.
  RECT ink = Ink();
  ASSERT_GE(ink.right, 0);
  EXPECT_GT(ink.right - ink.left + 1, 22);
  EXPECT_LE(ink.right - ink.left + 1, 32);
  EXPECT_EQ(display().textBox.right, 183);
  EXPECT_EQ(display().textBox.bottom, 31);
}

TEST_F(DisplayTextTest, CuesPlayOnlyWithTheSoundSwitchOn) {
  display().PlayCue(kCueHoled);
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0], "play resource 212");
  display().soundOn = 0;
  display().PlayCue(kCueWood);
  EXPECT_EQ(Sounds().size(), 1u);
}

}  // namespace
}  // namespace teevale2::testing
