// A headless run is the same every time, however busy the machine: each game's run, made
// many times at once while every core is kept busy, leaves byte-identical logs and
// screenshots. Tumbalo plays each sound from a thread of its own; Korvane and Teevale2
// mix their sound through the wave output.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/headless_device.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Keeps every core busy for as long as it lives.
class BusyMachine {
 public:
  BusyMachine() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
      burners_.emplace_back([this] {
        std::uint64_t x = 1;
        while (!stop_.load(std::memory_order_relaxed)) x = x * 6364136223846793005ULL + 1;
        sink_.fetch_add(x, std::memory_order_relaxed);
      });
    }
  }
  ~BusyMachine() {
    stop_.store(true);
    for (std::thread& burner : burners_) burner.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> sink_{0};
  std::vector<std::thread> burners_;
};

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Game {
  const char* name;
  const char* program;
  const char* script;
  int untilMs;
  const char* shotAt;
  const char* soundShows;  // a log line the run must have: its sound was heard
};

// Runs the game `runs` times, a few at a time, on a busy machine; every run must leave
// what the first left.
void ExpectTheSameEveryTime(const Game& game, int runs) {
  handheld::testing::TempDir folder;
  std::vector<handheld::testing::ProgramRunFolders> folders;
  for (int i = 0; i < runs; ++i) folders.emplace_back(folder.path() / std::to_string(i));
  std::vector<handheld::testing::ProgramRun> results(static_cast<std::size_t>(runs));
  {
    BusyMachine busy;
    constexpr int kAtOnce = 4;
    for (int first = 0; first < runs; first += kAtOnce) {
      std::vector<std::future<void>> batch;
      for (int i = first; i < std::min(runs, first + kAtOnce); ++i) {
        batch.push_back(std::async(std::launch::async, [&, i] {
          results[static_cast<std::size_t>(i)] =
              handheld::testing::RunProgram(game.program, folders[static_cast<std::size_t>(i)], game.script,
                                            game.untilMs, game.shotAt);
        }));
      }
      for (auto& run : batch) run.get();
    }
  }
  ASSERT_EQ(results[0].status, 0) << results[0].output;
  ASSERT_TRUE(results[0].Logged(game.soundShows)) << "the run plays its sounds";
  const std::string log = Contents(folders[0].root / "run.log");
  std::vector<std::pair<fs::path, std::string>> shots;
  for (const auto& entry : fs::directory_iterator(folders[0].shots())) {
    shots.emplace_back(entry.path().filename(), Contents(entry.path()));
  }
  ASSERT_FALSE(shots.empty());
  for (int i = 1; i < runs; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(results[static_cast<std::size_t>(i)].status, 0);
    EXPECT_EQ(Contents(folders[static_cast<std::size_t>(i)].root / "run.log"), log);
    for (const auto& [name, bytes] : shots) {
      EXPECT_TRUE(Contents(folders[static_cast<std::size_t>(i)].shots() / name) == bytes) << name;
    }
  }
}

// The intro, the title's shots, menu taps and a stage started: a sound at each, each from
// a thread of its own.
TEST(SameEveryTime, Tumbalo) {
  ExpectTheSameEveryTime({"tumbalo", TUMBALO_PROGRAM,
                          "1000 tap 60 200\n1300 tap 180 250\n5000 tap 120 95\n5300 tap 120 95\n7000 tap 95 168\n"
                          "7400 tap 170 224\n8000 tap 200 270\n",
                          8500, "3000,6000,8400", "sound play resource 4"},
                         20);
}

// To the craft select: the title's and the select's music and the confirmation jingle.
TEST(SameEveryTime, Korvane) {
  ExpectTheSameEveryTime({"korvane", KORVANE_PROGRAM,
                          "5000 key button-b\n12500 key button-b\n13500 key button-b\n16000 key button-b\n", 17000,
                          "13000,16900", "sound effect channel 7"},
                         10);
}

// New game, play, and the first shot swung and flown.
TEST(SameEveryTime, Teevale2) {
  ExpectTheSameEveryTime({"teevale2", TEEVALE2_PROGRAM,
                          "600 tap 170 155\n1200 tap 187 298\n3500 down 47 227\n3900 up 47 227\n4700 down 47 227\n"
                          "4800 up 47 227\n",
                          6000, "4300,5900", "sound play resource 217"},
                         10);
}

}  // namespace
