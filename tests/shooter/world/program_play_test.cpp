// The korvane program run headless into play, then ten virtual minutes of random keys,
// taps and drags (the pause question answered either way) under the sanitizers: it must
// neither crash nor hang, and play must have been reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "support/headless_device.h"
#include "support/program_run.h"

namespace {

constexpr int kUntilMs = 10 * 60 * 1000;

// A small fixed generator, so that the run is the same every time.
class Dice {
 public:
  int Below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_ = 16;
};

std::string Script() {
  std::multimap<int, std::string> events;
  auto key = [&events](int at, const std::string& name, int held) {
    events.emplace(at, "keydown " + name);
    events.emplace(at + held, "keyup " + name);
  };
  // The logo passes by itself; fire skips the story, opens the menu, starts a game,
  // takes the craft in front and leaves the briefing.
  for (int at : {5000, 12500, 13500, 16000, 18000}) key(at, "button-b", 100);
  const char* keys[] = {"left", "right", "up", "down", "button-a", "button-b", "start"};
  Dice dice;
  for (int at = 21000; at < kUntilMs; at += 50 + dice.Below(1200)) {
    const int what = dice.Below(10);
    if (what < 6) {
      const std::string name = keys[dice.Below(7)];
      key(at, name, 30 + dice.Below(900));
      if (name == "start") events.emplace(at + 20, dice.Below(4) == 0 ? "answer ok" : "answer cancel");
    } else if (what < 8) {
      events.emplace(at, "tap " + std::to_string(dice.Below(240)) + " " + std::to_string(dice.Below(320)));
    } else {
      events.emplace(at, "down " + std::to_string(dice.Below(240)) + " " + std::to_string(dice.Below(320)));
      for (int step = 1; step <= 4; ++step) {
        events.emplace(at + 25 * step, "move " + std::to_string(dice.Below(240)) + " " + std::to_string(dice.Below(320)));
      }
      events.emplace(at + 130, "up 120 160");
    }
  }
  std::ostringstream out;
  for (const auto& [at, event] : events) out << at << ' ' << event << '\n';
  return out.str();
}

TEST(KorvaneProgramPlay, TenMinutesOfRandomInputInAndAroundPlay) {
  handheld::testing::TempDir folder;
  const handheld::testing::ProgramRunFolders folders(folder.path());
  const handheld::testing::ProgramRun run = handheld::testing::RunProgram(KORVANE_PROGRAM, folders, Script(), kUntilMs);
  ASSERT_EQ(run.status, 0) << run.output;
  std::string text;
  for (const std::string& line : run.log) text += line + "\n";
  EXPECT_NE(text.find("music start resource 250"), std::string::npos) << "the first stage's music: play was reached";
}

}  // namespace
