// The teevale2 program itself, run headless as anyone can run it: from the title into a
// round, the About dialog, and ten virtual minutes of random input.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "support/headless_device.h"
#include "support/program_run.h"
#include "support/screenshot.h"

namespace teevale2::testing {
namespace {

namespace fs = std::filesystem;

using handheld::testing::ProgramRun;

class ProgramRunTest : public ::testing::Test {
 protected:
  ProgramRun Run(const std::string& script, int untilMs, const std::string& shots = "") {
    return handheld::testing::RunProgram(TEEVALE2_PROGRAM, folders_, script, untilMs, shots);
  }
  handheld::testing::Screenshot Shot(int ms) {
    return handheld::testing::ReadScreenshot(folders_.shots() / ("teevale2-" + std::to_string(ms) + ".png"));
  }

  handheld::testing::TempDir temp_;
  handheld::testing::ProgramRunFolders folders_{temp_.path()};
};

// From the title through the setup screen (a second player named) and the course select
// screen (holes 1 and 2 chosen on the hole page) into the round.
TEST_F(ProgramRunTest, SetsUpAGameFromTheTitleAndPlaysIt) {
  const char* script =
      "500 tap 171 155\n"   // New game
      "800 tap 90 94\n"     // seat 2 joins, its name typed
      "900 text Bo\n"
      "1100 tap 62 221\n"   // Course...
      "1500 tap 140 299\n"  // Holes: hole 1 alone
      "1700 tap 20 172\n"   // and hole 2
      "2100 tap 205 299\n"  // OK
      "2500 tap 187 298\n";  // Play
  ProgramRun run = Run(script, 4000, "300,1000,1300,1900,2300,3500");
  ASSERT_EQ(run.status, 0);
  auto title = Shot(300);
  auto typing = Shot(1000);
  auto course = Shot(1300);
  auto holes = Shot(1900);
  auto setup = Shot(2300);
  auto round = Shot(3500);
  ASSERT_GT(title.width, 0);
  EXPECT_GT(title.g(116, 150), 2 * title.r(116, 150));  // the green New game button
  EXPECT_GT(typing.b(90, 94), 200);                    // seat 2's white name plate
  EXPECT_TRUE(run.Logged("shell SipShowIM on"));       // the input panel while typing
  EXPECT_TRUE(run.Logged("shell SipShowIM off"));
  EXPECT_NE(course.At(120, 95), holes.At(20, 95));     // the course's picture
  EXPECT_LT(holes.r(11, 171), 100);                    // hole 2 ticked (a green box)
  EXPECT_GT(holes.r(11, 181), 200);                    // hole 3 not (a white box)
  EXPECT_GT(setup.b(90, 94), 200);
  EXPECT_NE(round.At(120, 100), setup.At(120, 100));  // the hole in 3-D
}

// New game on the title leads to the setup screen, whose Play starts hole 1 on the round
// screen; a press on the swing gauge, released, lets the needle run back down until the
// swing goes off by itself, and the ball is struck with the driver.
TEST_F(ProgramRunTest, NewGameLeadsThroughTheSetupIntoARound) {
  ProgramRun run = Run("600 tap 170 155\n1200 tap 187 298\n4000 down 47 227\n4500 up 47 227\n", 9000,
                       "500,1000,2000,9000");
  ASSERT_EQ(run.status, 0);
  auto title = Shot(500);
  auto setup = Shot(1000);
  auto round = Shot(2000);
  ASSERT_GT(title.width, 0);
  EXPECT_NE(title.At(120, 60), setup.At(120, 60));
  EXPECT_NE(setup.At(120, 300), round.At(120, 300));  // the status strip
  EXPECT_TRUE(run.Logged("play resource 217"));         // the wood's strike
}

TEST_F(ProgramRunTest, AltSlashOpensTheAboutDialogAndAltF4Closes) {
  ProgramRun run = Run("500 key alt+0xBF\n900 key enter\n1200 key alt+f4\n", 5000);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Logged("dialog open About Teevale2"));
  EXPECT_TRUE(run.Logged("dialog end 1"));
  EXPECT_TRUE(run.Logged("shell SHFullScreen 0x15"));  // the shell is given back
  EXPECT_FALSE(run.Logged("window close"));           // it ended before --until
}

// Taps, drags and keys at random (from a fixed seed) for ten virtual minutes. The title's
// Quit button is left alone (the program would end at once), and every half minute New
// game and the setup's Play lead back into a round wherever the taps left the game.
TEST_F(ProgramRunTest, SurvivesTenMinutesOfRandomInput) {
  std::mt19937 random(2026);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto onQuit = [](int x, int y) { return x >= 108 && x <= 234 && y >= 274 && y <= 308; };
  const char* keys[] = {"left", "up", "right", "down", "enter", "space", "escape", "tab", "a", "z", "7",
                        "backspace", "button-a", "button-b", "button-c", "start", "alt+0xBF", "f1"};
  std::ostringstream script;
  int nextRound = 1000;
  for (int t = 100; t < 600000;) {
    t += 5 + below(400);
    if (t >= nextRound) {
      script << t << " tap 170 155\n" << t + 1000 << " tap 187 310\n";
      t += 1500;
      nextRound = t + 30000;
      continue;
    }
    int kind = below(100);
    int x = below(240);
    int y = below(320);
    if (kind < 50) {
      x = below(251) - 5;
      y = below(331) - 5;
      if (!onQuit(x, y)) script << t << " tap " << x << " " << y << "\n";
    } else if (kind < 75) {
      if (onQuit(x, y)) y = 260;
      script << t << " down " << x << " " << y << "\n";
      for (int i = below(5); i >= 0; --i) {
        t += 5 + below(40);
        x = std::clamp(x + below(61) - 30, 0, 239);
        y = std::clamp(y + below(61) - 30, 0, 319);
        if (onQuit(x, y)) y = 260;
        script << t << " move " << x << " " << y << "\n";
      }
      t += 5 + below(40);
      script << t << " up " << x << " " << y << "\n";
    } else if (kind < 97) {
      script << t << " key " << keys[below(18)] << "\n";
    } else {
      script << t << " text ab\n";
    }
  }
  ProgramRun run = Run(script.str(), 600000);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Logged("window close"));
  EXPECT_TRUE(run.Logged("play resource 213") || run.Logged("play resource 217") ||
              run.Logged("play resource 218"));  // shots were struck
}

}  // namespace
}  // namespace teevale2::testing
