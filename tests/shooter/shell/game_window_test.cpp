/*
 * Checks what the game window does with its messages and what start-up leaves behind. Messages go
 * straight to the window procedure, and the tests then read the global input state, the display or
 * the play view. The start-up tests put a prepared data file in place before calling StartUp,
 * because that is when it is read, and compare the settings that result. Each start needs a fresh
 * device, as a second one finds the first window and gives up.
 */
#include "shooter/shell/game_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "handheld/gapi.h"
#include "handheld/window.h"
#include "shell_fixture.h"
#include "shooter/shell/bitmap_font.h"
#include "shooter/shell/data_file.h"
#include "shooter/shell/display.h"
#include "shooter/shell/input_state.h"
#include "shooter/shell/play_state.h"

namespace korvane {
namespace {

using testing::ShellTest;

// The flags as a string in the order left right down up fire bomb stylus, e.g. "1000001".
std::string Flags() {
  // This order must match the one in SetFlags, since the cases compare whole strings.
  const InputState& s = gInputState;
  std::string flags;
  for (std::uint8_t flag : {s.left, s.right, s.down, s.up, s.fire, s.bomb, s.stylusDown}) flags += flag ? '1' : '0';
  return flags;
}

void SetFlags(const std::string& flags) {
  InputState& s = gInputState;
  // The string needs at least seven characters; one that is not '1' clears its flag.
  std::uint8_t* fields[] = {&s.left, &s.right, &s.down, &s.up, &s.fire, &s.bomb, &s.stylusDown};
  for (int i = 0; i < 7; ++i) *fields[i] = flags[i] == '1';
}

class GameWindowTest : public ShellTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartUp(Instance(), SW_SHOW)); }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    // Calling the procedure directly skips the message queue, so the effect is complete when this
    // returns.
    return GameWndProc(gWindow, message, wParam, lParam);
  }
};

struct MessageCase {
  const char* name;
  // The before strings are mostly all clear or all set, so a message that touches a flag it should
  // leave alone shows up in the comparison.
  const char* before;  // left right down up fire bomb stylus
  UINT message;
  WPARAM wParam;
  const char* after;
};

TEST_F(GameWindowTest, MessagesSetAndClearTheFlags) {
  const MessageCase cases[] = {
      {"up pressed", "0000000", WM_KEYDOWN, VK_UP, "0001000"},
      {"down pressed", "0000000", WM_KEYDOWN, VK_DOWN, "0010000"},
      {"left pressed", "0000000", WM_KEYDOWN, VK_LEFT, "1000000"},
      {"right pressed", "0000000", WM_KEYDOWN, VK_RIGHT, "0100000"},
      {"A is the bomb", "0000000", WM_KEYDOWN, VK_APP1, "0000010"},
      {"B is fire", "0000000", WM_KEYDOWN, VK_APP2, "0000100"},
      {"C does nothing", "0000000", WM_KEYDOWN, VK_APP3, "0000000"},
      {"Start does nothing outside play", "0000000", WM_KEYDOWN, VK_APP4, "0000000"},
      {"another key", "0000000", WM_KEYDOWN, 'Q', "0000000"},
      {"only the low 16 bits name the key", "0000000", WM_KEYDOWN, 0x30000 | VK_UP, "0001000"},
      {"up released", "1111111", WM_KEYUP, VK_UP, "1110111"},
      {"fire released", "1111111", WM_KEYUP, VK_APP2, "1111011"},
      {"bomb released", "1111111", WM_KEYUP, VK_APP1, "1111101"},
      {"Start released", "1111111", WM_KEYUP, VK_APP4, "1111111"},
      {"stylus lifted clears directions too", "1111111", WM_LBUTTONUP, 0, "0000110"},
      {"move without the stylus down", "1111110", WM_MOUSEMOVE, 0, "1111110"},
      {"move with the stylus down clears directions", "1111111", WM_MOUSEMOVE, 0, "0000111"},
      {"stylus down", "0000000", WM_LBUTTONDOWN, 0, "0000001"},
      {"focus regained keeps fire and bomb", "1111111", WM_SETFOCUS, 0, "0000110"},
      {"focus lost changes no flag", "1111111", WM_KILLFOCUS, 0, "1111111"},
  };
  for (const MessageCase& c : cases) {
    // The cases share one window, so all seven flags are set afresh and nothing carries over from
    // the case before.
    SetFlags(c.before);
    EXPECT_EQ(Send(c.message, c.wParam, MAKELPARAM(10, 20)), 0) << c.name;
    EXPECT_EQ(Flags(), c.after) << c.name;
  }
}

TEST_F(GameWindowTest, StylusPointsAndTheirProjection) {
  Send(WM_LBUTTONDOWN, 0, MAKELPARAM(50, 60));
  EXPECT_EQ(gInputState.stylusX, 50);
  EXPECT_EQ(gInputState.stylusY, 60);
  // The craft waits at depth 0 before a game: its plane is the vanishing point.
  EXPECT_EQ(gInputState.targetX, 120);
  // The stylus is at (50, 60), yet the target is (120, 155): at depth 0 the point pressed has no
  // influence on it.
  EXPECT_EQ(gInputState.targetY, 155);

  // The words of the long parameter are signed: a drag off the left edge.
  Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, 330));
  EXPECT_EQ(gInputState.stylusX, -5);
  EXPECT_EQ(gInputState.stylusY, 330);

  // No focal length yet: the point is taken as it is, with no division.
  gPlayView.focal = 0;
  Send(WM_LBUTTONDOWN, 0, MAKELPARAM(33, 44));
  EXPECT_EQ(gInputState.targetX, 33);
  EXPECT_EQ(gInputState.targetY, 44);

  // A move while the stylus is up takes no point.
  Send(WM_LBUTTONUP, 0, MAKELPARAM(33, 44));
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
  // Still the 33 of the last press, not the 1 of the move.
  EXPECT_EQ(gInputState.stylusX, 33);
}

TEST(PlayView, StartsWithAFocalLength) { EXPECT_NE(PlayView{}.focal, 0); }

TEST_F(GameWindowTest, FocusSuspendsAndResumesTheDisplay) {
  Send(WM_KILLFOCUS);
  // A null pointer is how GXBeginDraw reports that there is no display to draw on, so drawing code
  // must check for it.
  EXPECT_EQ(GXBeginDraw(), nullptr);
  Send(WM_SETFOCUS);
  EXPECT_NE(GXBeginDraw(), nullptr);
  // Each successful begin needs its end before the next frame can be drawn.
  GXEndDraw();
}

TEST_F(GameWindowTest, StartUpTakesTheDisplayKeysAndFonts) {
  EXPECT_EQ(gDisplayProperties.cBPP, 16);
  // 240 pixels of 2 bytes make a row of 480 bytes, with no padding.
  EXPECT_EQ(gDisplayProperties.cbyPitch, 480);
  EXPECT_EQ(gKeyList.vkStart, VK_APP4);
  for (const BitmapFont* font : {&gNormalFont, &gSmallFont, &gLargeFont}) {
    ASSERT_NE(font->glyphPixels, nullptr);
    EXPECT_EQ(font->destinationWidth, 240);
  }
  EXPECT_EQ(gSmallFont.glyphCount, 44);
  EXPECT_EQ(gLargeFont.keyColor, 0xF800u);
  EXPECT_EQ(gNormalFont.keyColor, 0u);
  // A second copy finds this one's window and does not start.
  EXPECT_FALSE(StartUp(Instance(), SW_SHOW));
}

using StartUpDataFileTest = ShellTest;

TEST_F(StartUpDataFileTest, FirstStartCreatesTheFile) {
  ASSERT_TRUE(StartUp(Instance(), SW_SHOW));
  EXPECT_EQ(std::filesystem::file_size(dataDir() / "korvn.dat"), kDataFileSize);
  // The particle count follows from the graphic effect: the default effect 1 gives 300, effect 0
  // gives 100.
  EXPECT_EQ(gPlayView.particleCount, 300);
}

// Bad files go through the real start-up: the game starts with what could be read and
// with every setting in its range, and the file is left as it was.
TEST_F(StartUpDataFileTest, BadFilesNeverStopTheStart) {
  auto file = [](std::size_t size, std::uint8_t fill) { return std::vector<std::uint8_t>(size, fill); };
  auto defaultsWith = [](std::size_t offset, std::uint32_t value) {
    DataFileRecord record;
    SetDataFileDefaults(record);
    auto bytes = EncodeDataFile(record);
    // Writes the value over four bytes, lowest first, as the file stores its numbers: 7 becomes 07
    // 00 00 00. The cases use offset 148 for the graphic effect and 140 for the difficulty.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // What start-up must end with. Settings out of range fall back to their defaults, but a score
    // is taken as read: 0xFF bytes give -1. A short file replaces only what it covers, so seven
    // zero bytes clear the first score and leave the difficulty at 1.
    std::int32_t difficulty, soundQuality, graphicEffect, particles, firstScore;
  };
  const Case cases[] = {
      {"empty", {}, 1, 0, 1, 300, 200000},
      {"short", file(7, 0), 1, 0, 1, 300, 0},
      {"garbage", file(168, 0xFF), 1, 0, 1, 300, -1},
      {"oversized garbage", file(5000, 0x7F), 1, 0, 1, 300, 0x7F7F7F7F},
      {"graphic effect 7", defaultsWith(148, 7), 1, 0, 1, 300, 200000},
      {"medium graphics, hard", [&] {
         auto b = defaultsWith(148, 0);
         // Only the low byte changes; the upper three are already zero because the default
         // difficulty is 1.
         b[140] = 2;
         return b;
       }(), 2, 0, 0, 100, 200000},
  };
  for (const Case& c : cases) {
    RestartDevice();  // one start per device
    const std::filesystem::path path = dataDir() / "korvn.dat";
    {
      std::ofstream out(path, std::ios::binary);
      // The stream closes at the end of this block, so the bytes are in the file before StartUp
      // reads it.
      out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    }
    ASSERT_TRUE(StartUp(Instance(), SW_SHOW)) << c.name;
    EXPECT_EQ(gDataFile.difficulty, c.difficulty) << c.name;
    EXPECT_EQ(gDataFile.soundQuality, c.soundQuality) << c.name;
    EXPECT_EQ(gDataFile.graphicEffect, c.graphicEffect) << c.name;
    EXPECT_EQ(gPlayView.particleCount, c.particles) << c.name;
    EXPECT_EQ(gDataFile.entries[0].score, c.firstScore) << c.name;
    for (const HighScoreEntry& entry : gDataFile.entries) {
      // Letters read from garbage must have been replaced by ones the font has a glyph for.
      for (std::int32_t letter : entry.letters) EXPECT_TRUE(GlyphIndex(static_cast<char16_t>(letter)) >= 0) << c.name;
    }
    // The size shows that start-up neither pads a short file nor cuts a long one: 5000 bytes stay
    // 5000.
    EXPECT_EQ(std::filesystem::file_size(path), c.bytes.size()) << c.name;
  }
}

TEST_F(StartUpDataFileTest, AFileThatCannotBeReadLeavesTheDefaults) {
  // A folder with the file's name exists but cannot be read as a file, which is a different
  // failure from a missing file.
  std::filesystem::create_directory(dataDir() / "korvn.dat");
  ASSERT_TRUE(StartUp(Instance(), SW_SHOW));
  EXPECT_EQ(gDataFile.entries[6].score, 80000);
  EXPECT_EQ(gDataFile.difficulty, kNormal);
}

}  // namespace
}  // namespace korvane
