// Stages that end in their own step (the last target gone, a bomb that got through): the
// countdown falling due in the same scheduler pass leaves the result card alone, with no
// time digits drawn over it and no warning cutting its sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/lava_bombs_stage.h"
#include "gallery/stages/robot_bombs_stage.h"
#include "gallery/stages/robot_missiles_stage.h"
#include "gallery/stages/turning_targets_stage.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

struct EarlyEnd {
  int code;
  // Leaves the stage one step short of its end.
  std::function<void()> prepare;
};

void AllTargetsShot() {
  for (TurningTargetsStage::Target& t : TurningTargetsStage::targets) t.state = TurningTargetsStage::kGone;
  TurningTargetsStage::remaining = 0;
  g.hits = 45;  // a pass, with its fanfare
}

void MissileBombAboutToLand() {
  RobotMissilesStage::missiles[0] = {1, 100, 200, 160, 306, 8, 34, 8, 34, 0, 12, 0, 7, 1};
  for (int n = 0; n < 45; ++n) RobotMissilesStage::Step();
}

void RobotBombAboutToLand() {
  RobotBombsStage::bombs[3] = {1, 100, 100, 160, 295, 11, 0};
  for (int n = 0; n < 44; ++n) RobotBombsStage::Step();
}

void LavaBombAboutToLand() {
  LavaBombsStage::bombs[0] = {1, 100, 150, 2, 8, 0, 36, 10, 204, 295, 0, 1};
  for (int n = 0; n < 27; ++n) LavaBombsStage::Step();
}

void PrintTo(const EarlyEnd& row, std::ostream* out) { *out << "stage " << row.code; }

class EarlyEndCountdownTest : public GalleryTest, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(EarlyEndCountdownTest, TheCountdownDueInTheSamePassDrawsAndPlaysNothing) {
  const EarlyEnd& row = GetParam();
  StartAndPlay(row.code);
  row.prepare();
  ASSERT_EQ(g.stageOver, 0);
  g.timeLeft = 5;
  TakeSounds();
  RunIdleTick();  // the first call after Start: every timer of the stage is due
  ASSERT_EQ(g.stageOver, 1);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::TimeWarning), 0);
  // The card, not the time, where the time digits sit.
  const SheetRect card = g.stageFailed != 0 ? common_sheet::kRedCard : common_sheet::kCard;
  EXPECT_TRUE(ShowsCommon({card.x + 107, card.y + 2, 25, 15}, 107, 2));
  EXPECT_TRUE(ShowsCommon(g.stageFailed != 0 ? common_sheet::kStageFail : common_sheet::kStagePass, 16, 245));
}

INSTANTIATE_TEST_SUITE_P(StagesEndingInTheirStep, EarlyEndCountdownTest,
                         ::testing::Values(EarlyEnd{1, AllTargetsShot}, EarlyEnd{22, MissileBombAboutToLand},
                                           EarlyEnd{23, RobotBombAboutToLand}, EarlyEnd{31, LavaBombAboutToLand}),
                         [](const ::testing::TestParamInfo<EarlyEnd>& info) { return "Stage" + std::to_string(info.param.code); });

}  // namespace
}  // namespace tumbalo::testing
