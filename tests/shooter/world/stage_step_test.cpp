// The difficulty must rise, or at least hold, from each stage to the next, for a player of
// average speed and a slower one: the reaction-limited pilot (reaction_pilot.h), 240 ms
// and 360 ms late, flies whole games at Normal, and no stage may cost it fewer than nine
// tenths of the hits of the stage before, on the mean over the games. The fortress once
// cost a pilot 240 ms late 15% fewer hits than the stage near Jupiter before it, and the
// climb through the atmosphere a slower pilot a tenth fewer than the city.
//
// The games are many, so that a step of a tenth stands clear of their scatter: the table
// printed gives each pair's paired difference with its standard error. They are flown in
// blocks, each its own CTest entry that leaves its hits in a file beside the program; the
// check of each lateness reads the blocks' files, and flies itself any block whose file is
// missing or older than the program (so that it holds when run on its own).
// KORVANE_PILOT_GAMES=n makes the check fly n games of its own instead, for a closer
// figure.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "pilot_fixture.h"
#include "pilot_run.h"
#include "shooter/shell/data_file.h"
#include "stage_steps.h"

namespace korvane::testing {
namespace {

constexpr std::int32_t kLastStage = 8;
// A stage may cost this much less than the one before, as a share of its hits.
constexpr double kMostDip = 0.1;
constexpr int kBlockGames = 12;

struct Lateness {
  std::int32_t ticks;
  int blocks;  // of kBlockGames games each
};
// 96 games for the pilot 240 ms late, whose hits are fewer and a tenth of them smaller;
// 72 for the one 360 ms late.
constexpr Lateness kLatenesses[] = {{4, 8}, {6, 6}};

void PrintTo(const Lateness& l, std::ostream* out) { *out << 60 * l.ticks << " ms late"; }

struct Block {
  std::int32_t lateTicks;
  int index;  // its games are seeds index * kBlockGames + 1 onwards
};

void PrintTo(const Block& b, std::ostream* out) { *out << "block " << b.index << ", " << 60 * b.lateTicks << " ms late"; }

std::string BlockName(const Block& b) { return std::to_string(60 * b.lateTicks) + "ms_" + std::to_string(b.index); }
std::filesystem::path BlockFile(const Block& b) { return "stage-hits-" + BlockName(b) + ".txt"; }

// The program's own time of making: a block's file from an older program is not used.
std::string ProgramStamp() {
  std::error_code error;
  const auto time = std::filesystem::last_write_time("/proc/self/exe", error);
  return error ? "unknown" : std::to_string(time.time_since_epoch().count());
}

std::vector<std::vector<std::int32_t>> FlyBlock(const Block& b) {
  std::vector<std::vector<std::int32_t>> games;
  for (int g = 1; g <= kBlockGames; ++g) {
    games.push_back(StageHits(kNormal, static_cast<unsigned>(b.index * kBlockGames + g), kLastStage, b.lateTicks));
  }
  return games;
}

void WriteBlock(const Block& b, const std::vector<std::vector<std::int32_t>>& games) {
  std::ofstream out(BlockFile(b));
  out << ProgramStamp() << '\n';
  for (const std::vector<std::int32_t>& hits : games) {
    for (std::int32_t h : hits) out << h << ' ';
    out << '\n';
  }
}

// The block's games from its file, or none when the file is missing, stale or short.
std::vector<std::vector<std::int32_t>> ReadBlock(const Block& b) {
  std::ifstream in(BlockFile(b));
  std::string stamp;
  if (!std::getline(in, stamp) || stamp != ProgramStamp()) return {};
  std::vector<std::vector<std::int32_t>> games;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::int32_t> hits;
    for (std::int32_t h = 0; fields >> h;) hits.push_back(h);
    if (hits.size() != static_cast<std::size_t>(kLastStage)) return {};
    games.push_back(hits);
  }
  if (games.size() != static_cast<std::size_t>(kBlockGames)) return {};
  return games;
}

class StageBlockTest : public PilotTest, public ::testing::WithParamInterface<Block> {};

TEST_P(StageBlockTest, FliesItsGames) {
  std::filesystem::remove(BlockFile(GetParam()));
  WriteBlock(GetParam(), FlyBlock(GetParam()));
}

std::vector<Block> AllBlocks() {
  std::vector<Block> blocks;
  for (const Lateness& l : kLatenesses) {
    for (int i = 0; i < l.blocks; ++i) blocks.push_back({l.ticks, i});
  }
  return blocks;
}

INSTANTIATE_TEST_SUITE_P(Games, StageBlockTest, ::testing::ValuesIn(AllBlocks()),
                         [](const ::testing::TestParamInfo<Block>& info) { return BlockName(info.param); });

class StageStepTest : public PilotTest, public ::testing::WithParamInterface<Lateness> {};

TEST_P(StageStepTest, AtNormalNoStageCostsFewerThanNineTenthsOfTheHitsOfTheStageBefore) {
  const Lateness late = GetParam();
  std::vector<std::vector<std::int32_t>> games;
  const char* asked = std::getenv("KORVANE_PILOT_GAMES");
  for (int seed = 1; asked != nullptr && seed <= std::atoi(asked); ++seed) {
    games.push_back(StageHits(kNormal, static_cast<unsigned>(seed), kLastStage, late.ticks));
  }
  for (int i = 0; asked == nullptr && i < late.blocks; ++i) {
    const Block block{late.ticks, i};
    std::vector<std::vector<std::int32_t>> some = ReadBlock(block);
    if (some.empty()) some = FlyBlock(block);
    games.insert(games.end(), some.begin(), some.end());
  }
  std::printf("%s\n", StepHeading().c_str());
  for (const StageStep& step : StageSteps(games)) {
    const std::string line = StepLine(step, 60 * late.ticks);
    std::printf("%s\n", line.c_str());
    EXPECT_GE(step.Share(), -kMostDip) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Lateness, StageStepTest, ::testing::ValuesIn(kLatenesses),
                         [](const ::testing::TestParamInfo<Lateness>& info) {
                           return std::to_string(60 * info.param.ticks) + "ms";
                         });

}  // namespace
}  // namespace korvane::testing
