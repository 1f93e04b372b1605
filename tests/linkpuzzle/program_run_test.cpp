// The conduo program itself, run headless from input scripts as anyone can run it: the
// sounds and files of its run log, its screenshots and its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_device.h"
#include "support/program_run.h"

namespace conduo::testing {
namespace {

namespace fs = std::filesystem;

using handheld::testing::ProgramRun;

class ProgramRunTest : public ::testing::Test {
 protected:
  ProgramRun RunProgram(const std::string& script, int untilMs, const std::string& shots = "") {
    return handheld::testing::RunProgram(CONDUO_PROGRAM, folders_, script, untilMs, shots);
  }
  fs::path SaveFile() {
    fs::create_directories(folders_.data());
    return folders_.data() / "conduo.sav";
  }

  handheld::testing::TempDir temp_;
  handheld::testing::ProgramRunFolders folders_{temp_.path()};
};

// Sounds in this order, others allowed between them.
void ExpectInOrder(const std::vector<std::string>& played, const std::vector<std::string>& expected) {
  auto at = played.begin();
  for (const std::string& id : expected) {
    at = std::find(at, played.end(), id);
    ASSERT_NE(at, played.end()) << "sound " << id << " missing or out of order";
    ++at;
  }
}

// Title at 4 s, its rate measured by 7 s; START GAME; the demonstration skipped; the
// oil field (selected at first) chosen; its story; play from about 18.6 s.
constexpr std::string_view kToFirstLevel =
    "5000 tap 100 223\n"
    "8000 tap 120 150\n"
    "9000 tap 60 220\n"
    "10000 tap 120 150\n";

TEST_F(ProgramRunTest, FromTheTitleThroughALostLevelToTheBestScoresAndBack) {
  std::string script(kToFirstLevel);
  script += "19000 down 215 280\n"  // fast forward held: the flow leaks at once
            "27000 up 215 280\n"
            "35000 tap 120 150\n"   // the Game Over tap
            "38000 tap 120 150\n";  // leaves the best scores
  ProgramRun run = RunProgram(script, 40000, "9500,14000,25000,36000");
  ASSERT_EQ(run.status, 0);
  ExpectInOrder(run.Played(), {"155", "105", "106", "231", "106", "233", "119", "114", "105"});
  for (const char* shot : {"conduo-9500.png", "conduo-14000.png", "conduo-25000.png", "conduo-36000.png"}) {
    EXPECT_TRUE(fs::exists(temp_.path() / "shots" / shot)) << shot;
  }
  EXPECT_EQ(run.Events("window").back(), "close");
}

TEST_F(ProgramRunTest, ChallengeModeLostFromAScript) {
  ProgramRun run = RunProgram(
      "5000 tap 100 238\n"
      "5100 tap 100 238\n"
      "16000 down 215 280\n"
      "22000 up 215 280\n"
      "30000 tap 120 150\n"
      "33000 key ENTER\n",
      35000);
  ASSERT_EQ(run.status, 0);
  ExpectInOrder(run.Played(), {"105", "106", "119", "114", "105"});
  // Challenge play reads the save file; a lost game with nothing scored writes nothing.
  EXPECT_EQ(run.Events("file").size(), 1u) << "only the first start's defaults";
}

TEST_F(ProgramRunTest, HowToPlayRunsTheDemonstrationToItsEnd) {
  ProgramRun run = RunProgram(
      "5000 key DOWN\n5100 key DOWN\n5200 key DOWN\n5300 key ENTER\n",
      80000);
  ASSERT_EQ(run.status, 0);
  std::vector<std::string> played = run.Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "108"), 11) << "eleven pieces laid on empty cells";
  EXPECT_EQ(std::count(played.begin(), played.end(), "109"), 1) << "one replaced by the cross";
  ExpectInOrder(played, {"105", "106", "108", "109", "233", "105"});
}

TEST_F(ProgramRunTest, FirstStartWritesTheDefaultsAndDamagedSaveFilesDoNotStopTheGame) {
  ProgramRun first = RunProgram("", 5000);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(fs::file_size(SaveFile()), 614u);
  EXPECT_EQ(first.Events("file"), std::vector<std::string>{"write \\conduo.sav"});

  std::string longNames;
  for (int i = 0; i < 400; ++i) longNames += "AVERYLONGNAMETHATNEVERENDS,99999999999999,";
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"one byte", "G"},
      {"garbage", std::string("\x00\xff\x12\x34\xfe\xff,\x00\x2c\x00", 10)},
      {"truncated", std::string("G\0A\0M\0E\0R\0,\0" "1\0", 14)},
      {"oversized", std::string(300000, 'Z')},
      {"long tokens", longNames},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << bytes;
    // The title, then challenge mode, which reads the file again for its need.
    ProgramRun run = RunProgram("5000 tap 100 238\n5100 tap 100 238\n", 12000);
    EXPECT_EQ(run.status, 0);
    ExpectInOrder(run.Played(), {"105", "106"});
    EXPECT_EQ(fs::file_size(SaveFile()), bytes.size()) << "a damaged file is read, not replaced";
  }
}

// Ten virtual minutes of random taps, drags and keys: menus, boards, the fast-forward
// button held and let go, names typed, now and then the About box (closed by its ok, as
// random taps seldom hit it). The title's EXIT row is never tapped and Enter and Space never
// pressed (either could choose EXIT and end the run early), so the game must still be
// running when the time is up.
TEST_F(ProgramRunTest, SurvivesTenMinutesOfRandomTapsDragsAndKeys) {
  constexpr int kUntilMs = 10 * 60 * 1000;
  const char* keys[] = {"left", "right", "up", "down", "escape", "backspace", "tab", "a", "z", "7"};
  std::mt19937 random(2026);
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto point = [&below] {
    int x = below(240), y = below(300);
    while (x >= 40 && x <= 200 && y >= 262 && y <= 296) y = below(262);  // the EXIT row
    return std::to_string(x) + " " + std::to_string(y);
  };
  std::multimap<int, std::string> events;
  for (int at = 3000; at < kUntilMs; at += 40 + below(400)) {
    const int what = below(10);
    if (below(100) == 0) {
      events.emplace(at, "key ctrl+a");
      events.emplace(at + 300 + below(3000), "tap 220 10");  // its ok
    } else if (what < 5) {
      events.emplace(at, "tap " + point());
    } else if (what < 7) {
      events.emplace(at, "key " + std::string(keys[below(static_cast<int>(std::size(keys)))]));
    } else if (what < 9) {
      events.emplace(at, "down " + point());
      for (int step = 1; step <= 3; ++step) events.emplace(at + 30 * step, "move " + point());
      events.emplace(at + 120 + below(2000), "up " + point());
    } else {
      events.emplace(at, "down 215 280");  // fast forward held
      events.emplace(at + 500 + below(5000), "up 215 280");
    }
  }
  std::ostringstream script;
  for (const auto& [at, event] : events) script << at << ' ' << event << '\n';
  ProgramRun run = RunProgram(script.str(), kUntilMs);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.Events("window").back(), "close") << "the game ran until the window was closed";
  const std::vector<std::string> played = run.Played();
  EXPECT_GE(std::count(played.begin(), played.end(), "106"), 5) << "levels were started (their banner)";
}

}  // namespace
}  // namespace conduo::testing
