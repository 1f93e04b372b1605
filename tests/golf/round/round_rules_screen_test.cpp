// The rules after a shot, applied by the round screen when the ball stops or drops: the
// message, the penalty, where the ball goes, the cue, the records; and the full round's
// records on the last hole.
#include <gtest/gtest.h>

#include <limits>

#include "golf/engine/round_inputs.h"
#include "golf/rounds/course_records.h"
#include "golf/rounds/round_links.h"
#include "round_fixture.h"

namespace teevale2::testing {
namespace {

class RoundRulesTest : public RoundTest {
 protected:
  // Mill Pond: fairway, rough, water, sand, green and out of bounds on one short hole.
  void SetUp() override {
    RoundTest::SetUp();
    Start({.humans = 1, .computers = 0, .firstHole = 1});
    CloseMessage();
  }
  // The ball stops at `point` after a shot of `yards` that began straight behind it.
  void Stop(const Vec3& point, float yards) {
    BallStoppedAt(point, {point.x, point.y, point.z - yards * scene().yardScale});
    round().phase = kPhasePlaying;
    cuesBefore_ = Cues().size();
    Tick();
  }
  std::vector<int> NewCues() const {
    std::vector<int> all = Cues();
    return {all.begin() + static_cast<std::ptrdiff_t>(cuesBefore_), all.end()};
  }
  std::size_t cuesBefore_ = 0;
};

TEST_F(RoundRulesTest, ABallAtRestIsJudgedByWhereItLies) {
  struct Case {
    TerrainKind kind;
    bool out;
    bool tree;
    float yards;
    std::u16string text;
    int penalty;
    std::vector<int> cues;
  };
  const Case cases[] = {
      {kFairway, false, false, 100.5f, u"Ball travelled 100 yards", 0, {}},
      {kRough, false, false, 1.5f, u"Ball travelled 1 yard", 0, {}},
      {kRough, false, false, 0.9f, u"Ball travelled 2 feet", 0, {}},
      {kFairway, false, false, 0.3f, u"Ball travelled 10 inches", 0, {}},
      {kFairway, false, false, 280.5f, u"Ball travelled 280 yards", 0, {kCueLongShot}},
      {kBunker, false, false, 50, u"Bunker", 0, {kCueBunker}},
      {kFairway, false, true, 50, u"Tree", 0, {}},
      {kWater, false, false, 50, u"Water hazard", 1, {kCueWater}},
      {kRough, true, false, 50, u"O B ", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const Vec3 point = PointOf(c.kind, 0, c.out);
    ball().hitTree = c.tree ? 1 : 0;
    const int before = strokes();
    Stop(point, c.yards);
    EXPECT_EQ(Message(), c.text);
    EXPECT_EQ(strokes(), before + c.penalty);
    EXPECT_EQ(NewCues(), c.cues);
    EXPECT_EQ(round().phase, kPhaseShotOver);
    const Vec3 at = ball().motion.position;
    if (c.out) {
      EXPECT_FLOAT_EQ(at.z, ball().shotStart.position.z);  // played again from where it was
    } else if (c.kind == kWater) {
      EXPECT_NE(scene().hole.TerrainAt(static_cast<int>(at.x), static_cast<int>(at.z)), kWater);  // dropped
    } else {
      EXPECT_FLOAT_EQ(at.x, point.x);
      EXPECT_FLOAT_EQ(at.z, point.z);
    }
    CloseMessage();
  }
  // The long shot made the course's drive records.
  const RecordTable& drives = TheRoundChoices()->slots[0].tables[kNormalDrives];
  EXPECT_EQ(drives.entries[0].value, 280);
  EXPECT_EQ(std::u16string(drives.entries[0].name), u"player1");
}

TEST_F(RoundRulesTest, OnTheDrivingRangeEveryShotStartsFromTheSamePlaceForNothing) {
  gInputs.gameMode = kModePractice;
  gInputs.practiceKind = 0;
  for (TerrainKind kind : {kFairway, kWater}) {
    strokes() = 1;
    Stop(PointOf(kind), 120.5f);
    EXPECT_EQ(strokes(), 0);
    EXPECT_FLOAT_EQ(ball().motion.position.z, ball().shotStart.position.z);
    EXPECT_EQ(seat().lastYards, 120);
    CloseMessage();
  }
}

TEST_F(RoundRulesTest, AHoledBallIsNamedByItsStrokesAgainstPar) {
  // Mill Pond is a par 3.
  struct Case {
    int strokes;
    int mode;
    int kind;
    std::u16string text;
  };
  const Case cases[] = {
      {1, kModeNormal, 0, u"hall in one"}, {2, kModeNormal, 0, u"birdie"},     {3, kModeNormal, 0, u"par"},
      {6, kModeNormal, 0, u"triple bogey"}, {7, kModeNormal, 0, u"7 shots in"}, {1, kModePractice, 1, u"hall in one"},
      {2, kModePractice, 1, u"2 shots in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strokes);
    gInputs.gameMode = c.mode;
    gInputs.practiceKind = c.kind;
    round().phase = kPhasePlaying;
    seat().playing = 1;
    strokes() = c.strokes;
    const std::size_t before = Cues().size();
    ball().state = kBallHoled;
    Tick();
    EXPECT_EQ(Message(), c.text);
    EXPECT_EQ(app().message.value, kHoledMessageTicks);
    EXPECT_EQ(Cues().size(), before + 1);
    EXPECT_EQ(Cues().back(), kCueHoled);
    EXPECT_EQ(seat().playing, 0);
    EXPECT_EQ(round().phase, kPhaseShotOver);
    CloseMessage();
  }
}

// Holing out on the 18th of a round that skipped nothing keeps the round's score; a pro
// round also counts the result and adds the round's counts to the player's totals (a
// total read from the player list at the top of its range stays there).
TEST_F(RoundRulesTest, TheLastHoleOfAFullRoundKeepsItsRecords) {
  RoundChoices& choices = *TheRoundChoices();
  for (std::int32_t& skip : choices.holeSkip) skip = 0;
  const int profile = data().CreateProfile(u"Ada", 2);
  ASSERT_GE(profile, 0);
  seat().profile = profile;
  data().profiles[profile].categoryCounts[4] = 10;
  data().profiles[profile].categoryTotals[5] = std::numeric_limits<std::int32_t>::max();
  data().profiles[profile].categoryCounts[5] = 2;
  choices.gameMode = gInputs.gameMode = kModePro;
  app().holeIndex = 17;
  for (std::int32_t& hole : seat().strokes) hole = 4;
  seat().strokes[17] = 3;  // a birdie on a par 4
  ASSERT_EQ(scene().par[17], 4);
  ball().state = kBallHoled;
  Tick();
  const PlayerProfile& player = data().profiles[profile];
  EXPECT_EQ(player.categoryCounts[3], 1);
  EXPECT_EQ(player.categoryTotals[3], 1);
  EXPECT_EQ(player.categoryTotals[4], 10);
  EXPECT_EQ(player.categoryTotals[5], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(player.bestScore[0], 17 * 4 + 3);
  EXPECT_EQ(choices.slots[0].tables[kProScores].entries[0].value, 71);
  EXPECT_EQ(choices.slots[0].tables[kNormalScores].entries[0].value, 0);
}

}  // namespace
}  // namespace teevale2::testing
