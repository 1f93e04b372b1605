// The teevale2 program itself, run headless as anyone can run it: a game set up from the
// title and played, the About dialog, and ten virtual minutes of random input.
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

TEST_F(ProgramRunTest, AltSlashOpensTheAboutDialogAndAltF4Closes) {
  ProgramRun run = Run("500 key alt+0xBF\n900 key enter\n1200 key alt+f4\n", 5000);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Logged("dialog open About Teevale2"));
  EXPECT_TRUE(run.Logged("dialog end 1"));
  EXPECT_TRUE(run.Logged("shell SHFullScreen 0x15"));  // the shell is given back
  EXPECT_FALSE(run.Logged("window close"));           // it ended before --until
}

// Taps, drags and keys at random (from a fixed seed) for ten virtual minutes. No press
// starts on the title's Quit button, which would end the run at once.
TEST_F(ProgramRunTest, SurvivesTenMinutesOfRandomInput) {
  std::mt19937 random(2026);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Presses on the title's Quit button (112..229, 278..304) move up beside it.
  auto away = [](int x, int y) { return x >= 112 && x < 230 && y >= 278 && y < 305 ? 270 : y; };
  const char* keys[] = {"left", "up", "right", "down", "enter", "space", "escape", "tab", "a", "z", "7",
                        "backspace", "button-a", "button-b", "button-c", "start", "alt+0xBF", "f1"};
  std::ostringstream script;
  for (int t = 100; t < 600000;) {
    t += 5 + below(400);
    int kind = below(100);
    if (kind < 50) {
      const int x = below(251) - 5;
      script << t << " tap " << x << " " << away(x, below(331) - 5) << "\n";
    } else if (kind < 75) {
      int x = below(240);
      int y = away(x, below(320));
      script << t << " down " << x << " " << y << "\n";
      for (int i = below(5); i >= 0; --i) {
        t += 5 + below(40);
        x = std::clamp(x + below(61) - 30, 0, 239);
        y = std::clamp(y + below(61) - 30, 0, 319);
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
}

}  // namespace
}  // namespace teevale2::testing
