// Every compiled-in script passes the checker, the written stages keep the records every
// stage shares, and the checker finds each kind of fault in a broken fixture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "shooter/world/kind_catalogue.h"
#include "shooter/world/later_parts.h"
#include "shooter/world/scripts/script_check.h"
#include "shooter/world/scripts/script_tables.h"
#include "shooter/world/stage_script.h"

namespace korvane::scripts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The spawn records of a stage, in order.
std::vector<std::vector<std::int32_t>> Spawns(const Words& words) {
  std::vector<std::vector<std::int32_t>> spawns;
  // A record is its tick, its opcode, its argument count and then the arguments, so the next one
  // starts 3 + count words on. A tick of -1 ends the list. Nothing else stops the walk, so the
  // list must have an end record and correct counts.
  for (std::size_t at = 0; words[at] != -1; at += 3 + static_cast<std::size_t>(words[at + 2])) {
    if (words[at + 1] == 200000) {
      // A spawn is 3 + 7 = 10 words: after the three leading ones come the kind at 3, the place at
      // 4 to 6 and the mirroring at 7 and 8.
      spawns.emplace_back(words.begin() + static_cast<std::ptrdiff_t>(at),
                          words.begin() + static_cast<std::ptrdiff_t>(at + 10));
    }
  }
  return spawns;
}

// Puts one fault on a line and gives an empty string for none, so a failure message shows them all
// and a substring search covers them all.
std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  return all;
}

TEST(CompiledScripts, EveryWrittenStageAndEveryEnemyScriptPassesTheChecks) {
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    // The checkers return their faults as text, and an empty list means the script passed. The
    // second call runs only when the check fails, to fill the message.
    EXPECT_THAT(CheckStageScript(StageScriptWords(stage)), IsEmpty())
        << "stage " << stage << "\n" << Joined(CheckStageScript(StageScriptWords(stage)));
  }
  for (std::int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
    const Words* words = EnemyScriptWords(kind);
    // Not every kind in the range has a script. Which spawned kinds may lack one is settled by the
    // test on rammers below.
    if (words == nullptr) continue;
    EXPECT_THAT(CheckEnemyScript(*words, kind), IsEmpty()) << "kind " << kind << "\n"
                                                           << Joined(CheckEnemyScript(*words, kind));
  }
}

TEST(CompiledScripts, EveryStageOpensWithTheSameZoom) {
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    const Words& words = StageScriptWords(stage);
    for (std::int32_t k = 0; k < 26; ++k) {
      // The zoom comes in two runs with a pause between them. Records 0 to 7 fall on ticks 0 to 7
      // and take the focal length from 100 to 240; records 8 to 25 fall on ticks 24 to 41 and take
      // it from 260 to 600. The focal length grows by 20 with each record, across the pause as
      // well.
      const std::int32_t tick = k < 8 ? k : k + 16;
      const std::int32_t focal = k < 8 ? 100 + 20 * k : 260 + 20 * (k - 8);
      // Record k starts at word 6 * k only because each zoom record is 3 + 3 words and nothing
      // stands before or between them. Any other record placed among the first 26 makes this test
      // fail.
      const std::vector<std::int32_t> record(words.begin() + 6 * k, words.begin() + 6 * k + 6);
      EXPECT_EQ(record, std::vector<std::int32_t>({tick, 200001, 3, 120, 155, focal})) << "stage " << stage;
    }
  }
}

TEST(CompiledScripts, EveryKindAWrittenStageSpawnsHasItsScriptAndTheRammersHaveNone) {
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    std::set<std::int32_t> kinds;
    // The set keeps each kind once, however often the stage spawns it.
    ForEachStageSpawn(StageScriptWords(stage).data(), [&kinds](std::int32_t kind) { kinds.insert(kind); });
    for (std::int32_t kind : kinds) {
      const bool rammer = FindKind(kind)->kindClass == KindClass::kRammingEnemy;
      // The comparison works both ways: a scripted enemy without a script fails, and so does a
      // rammer that has one.
      EXPECT_EQ(EnemyScriptFor(kind) == nullptr, rammer) << "kind " << kind;
    }
  }
}

TEST(CompiledScripts, EachStageMeetsItsOwnBossAtItsTimeAndOpensInItsOwnWay) {
  constexpr std::int32_t kBossTick[kStageCount] = {2512, 2430, 3022, 3062, 2862, 2852, 3300, 650};
  constexpr std::int32_t kBoss[kStageCount] = {30043, 30048, 30052, 30054, 30058, 30062, 30060, 30061};
  std::set<std::vector<std::int32_t>> openings;
  for (std::int32_t stage = 0; stage < kStageCount; ++stage) {
    const auto spawns = Spawns(StageScriptWords(stage));
    // Stops here on a short list, because front and back of an empty one are undefined. Two spawns
    // are needed for the opening and the boss to be different records.
    ASSERT_GE(spawns.size(), 2u);
    // The last spawn in the list is also the latest, as records stand in tick order; no spawn may
    // follow the boss.
    EXPECT_EQ(spawns.back()[0], kBossTick[stage]) << "stage " << stage;
    EXPECT_EQ(spawns.back()[3], kBoss[stage]) << "stage " << stage;
    // The opening: the first spawn's kind, place and mirroring.
    openings.insert(std::vector<std::int32_t>(spawns.front().begin() + 3, spawns.front().end()));
  }
  EXPECT_EQ(openings.size(), static_cast<std::size_t>(kStageCount));
}

TEST(CompiledScripts, TheFirstStageKeepsItsTellingRecords) {
  const Words& sea = StageScriptWords(0);
  std::vector<std::vector<std::int32_t>> saucers;
  std::vector<std::int32_t> last;
  for (std::size_t at = 0; sea[at] != -1; at += 3 + static_cast<std::size_t>(sea[at + 2])) {
    std::vector<std::int32_t> record(sea.begin() + static_cast<std::ptrdiff_t>(at),
                                     sea.begin() + static_cast<std::ptrdiff_t>(at + 3 + sea[at + 2]));
    if (record[1] != 200000) continue;
    // The window of ticks picks out one wave of this kind. It should hold six spawns ten ticks
    // apart, at 132, 142 and so on up to 182.
    if (record[0] >= 132 && record[0] <= 182 && record[3] == 30026) saucers.push_back(record);
    // Set for spawn records alone, so a view command after the boss would not hide it.
    last = record;
  }
  ASSERT_EQ(saucers.size(), 6u);
  for (std::size_t i = 0; i < saucers.size(); ++i) {
    EXPECT_EQ(saucers[i], std::vector<std::int32_t>({132 + 10 * static_cast<std::int32_t>(i), 200000, 7, 30026, -480,
                                                     -340, 6000, 0, 0, 0}));
  }
  EXPECT_EQ(last, std::vector<std::int32_t>({2512, 200000, 7, 30043, -50, -120, 6300, 0, 0, 0}));
  // The whole list is compared, so any edit to this script has to be made here too. It sets the
  // velocity to 8, 0, -60 at age 0, drops the sideways part at age 20 and fires at age 35.
  EXPECT_EQ(*EnemyScriptWords(30021), Words({0, 100000, 3, 8, 0, -60, 0, 100002, 3, 2, 0, 3, 20, 100000, 3, 0, 0,
                                             -60, 35, 100003, 6, 7004, 0, 0, 0, 0, 0, -1, 0, 0}));
}

TEST(CompiledScripts, TheBattleshipOpensWithAFiveShotFan) {
  const Words& ship = *EnemyScriptWords(30043);
  std::vector<std::int32_t> fan;
  for (std::size_t at = 0; ship[at] != -1; at += 3 + static_cast<std::size_t>(ship[at + 2])) {
    // Word 8 is the sixth and last argument of the fire command. Over ages 12 to 16 it runs from
    // -6 to 6 in steps of 3, in list order.
    if (ship[at + 1] == 100003 && ship[at] >= 12 && ship[at] <= 16) fan.push_back(ship[at + 8]);
  }
  EXPECT_THAT(fan, ElementsAre(-6, -3, 0, 3, 6));
}

// One broken script and a fragment of the message it must cause. The kind also selects the
// checker, since enemy scripts are judged by the kind they belong to.
struct FaultCase {
  const char* name;
  Words words;
  std::int32_t kind;  // 0: a stage script
  const char* fault;
};

// A boss's pattern: the smallest list the checker accepts for a stage boss.
Words Ok(std::initializer_list<std::int32_t> head) {
  // The head carries the fault under test. The tail loops from age 10 back to 0 for ever, which a
  // stage boss needs, and then ends the list. Records in the head must not be later than 10, or
  // they would be out of order as well.
  Words words(head);
  words.insert(words.end(), {10, 100006, 2, 0, kForever, -1, 0, 0});
  return words;
}

class CheckerFinds : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckerFinds, TheFault) {
  const FaultCase& c = GetParam();
  const auto faults = c.kind == 0 ? CheckStageScript(c.words) : CheckEnemyScript(c.words, c.kind);
  // A substring is enough, so a script may report other faults too and the wording around the
  // fragment may change.
  EXPECT_THAT(Joined(faults), HasSubstr(c.fault));
}

// Each script is kept as short as its fault allows. RunsPast claims 9 arguments where 3 follow;
// LoopNested has a loop at 9 that jumps to 4, before the earlier loop at 5. The function at the
// end turns the case's name into the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerFinds,
    ::testing::Values(
        FaultCase{"NoEnd", {0, 200001, 3, 1, 2, 3}, 0, "no end record"},
        FaultCase{"RunsPast", {0, 200001, 9, 1, 2, 3}, 0, "runs past the list"},
        FaultCase{"OutOfOrder", {5, 200001, 3, 1, 2, 3, 4, 200001, 3, 1, 2, 3, -1, 0, 0}, 0, "out of order"},
        FaultCase{"SpawnCount", {0, 200000, 6, 30043, 0, 0, 0, 0, 0, -1, 0, 0}, 0, "takes 7 arguments"},
        FaultCase{"KindNeverSpawned", {0, 200000, 7, 30042, 0, 0, 0, 0, 0, 0, -1, 0, 0}, 0, "not one a stage"},
        FaultCase{"NotAnEnemy", {0, 200000, 7, 30003, 0, 0, 0, 0, 0, 0, -1, 0, 0}, 0, "not one a stage"},
        FaultCase{"NoBoss", {0, 200000, 7, 30021, 0, 0, 0, 0, 0, 0, -1, 0, 0}, 0, "not a stage boss"},
        FaultCase{"AfterBoss",
                  {0, 200000, 7, 30043, 0, 0, 0, 0, 0, 0, 1, 200000, 7, 30043, 0, 0, 0, 0, 0, 0, -1, 0, 0},
                  0,
                  "after the stage boss"},
        FaultCase{"MirroredCircler", {0, 200000, 7, 30026, 0, 0, 0, 1, 0, 0, -1, 0, 0}, 0, "may not be mirrored"},
        FaultCase{"StageOpcode", {0, 200005, 0, -1, 0, 0}, 0, "unknown opcode"},
        FaultCase{"EnemyOpcode", Ok({0, 100009, 0}), 30043, "unknown opcode 100009"},
        FaultCase{"ArgumentCount", Ok({0, 100000, 2, 1, 2}), 30043, "takes 3 arguments"},
        FaultCase{"FireType", Ok({0, 100003, 6, 7012, 0, 0, 0, 0, 0}), 30043, "no such fire type"},
        FaultCase{"Frames", Ok({0, 100002, 3, 2, 0, 4}), 30043, "frames outside the kind's 4"},
        FaultCase{"LoopForward", {5, 100006, 2, 5, 1, -1, 0, 0}, 30021, "not before the loop"},
        FaultCase{"LoopNested", {5, 100006, 2, 0, 1, 9, 100006, 2, 4, 1, -1, 0, 0}, 30021, "earlier loop"},
        FaultCase{"LoopCount", {5, 100006, 2, 0, 0, -1, 0, 0}, 30021, "count below 1"},
        FaultCase{"BossStops", {0, 100000, 3, 0, 0, 0, -1, 0, 0}, 30043, "endless loop"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane::scripts
