// A whole game through the real scenes, as the program's loop runs them: the intro, the
// title menu's Start Game, the stage select, stage 1 played three times (one target hit
// in the first, then no life left), the game-over screen, the high scores taking a name,
// and the title menu again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/stages/turning_targets_stage.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

class FrontEndFlowTest : public GalleryTest {
 protected:
  // World 1's icon, then stage 1's panel, then the rules card's Start button.
  void StartStageOne() {
    Tap(70, 108);
    ASSERT_EQ(gFront.selectedWorld, 1);
    Tap(72, 112);
    ASSERT_EQ(g.scene, 1);
    Tap(200, 270);
    ASSERT_EQ(g.stageRunning, 1);
  }
  // Plays until a target stands face-up and shoots it.
  void HitOneTarget() {
    for (int ms = 0; ms < 10000; ms += 10) {
      PlayFor(10);
      for (const TurningTargetsStage::Target& t : TurningTargetsStage::targets) {
        if (t.state == TurningTargetsStage::kFaceUp) {
          Tap(t.x + 1, t.y + 16);
          return;
        }
      }
    }
    FAIL() << "no target turned up";
  }
  // Plays until the stage is over and its result card is up.
  void PlayToTheEnd() {
    for (int ms = 0; ms < 60000 && g.resultShown == 0; ms += 100) PlayFor(100);
    ASSERT_EQ(g.resultShown, 1);
  }
};

TEST_F(FrontEndFlowTest, IntroTitleStageSelectStageOneGameOverHighScoresAndBackToTheTitle) {
  ASSERT_EQ(g.scene, SceneCode::Intro);
  PlayFor(2600);
  ASSERT_EQ(g.scene, SceneCode::TitleMenu);
  PlayFor(1600);  // the shot marks land; the lock passes
  Tap(120, 95);   // shows the menu
  Tap(120, 95);   // Start Game, lit already: it blinks and opens the stage select
  ASSERT_EQ(g.scene, SceneCode::StageSelect);
  EXPECT_EQ(g.lives, 3);

  StartStageOne();
  HitOneTarget();
  EXPECT_EQ(g.hits, 1);
  PlayToTheEnd();
  EXPECT_EQ(g.lives, 2);  // failed: one hit is short of the requirement
  // 50 for the target and (1 hit + 100 % - 0 misses) x 10 for the accuracy.
  EXPECT_EQ(g.score, 1060);
  Tap(200, 270);  // NEXT >
  ASSERT_EQ(g.scene, SceneCode::StageSelect);

  StartStageOne();
  PlayToTheEnd();
  EXPECT_EQ(g.lives, 1);
  Tap(200, 270);
  StartStageOne();
  PlayToTheEnd();
  ASSERT_EQ(g.scene, SceneCode::GameOver);
  EXPECT_EQ(g.lives, 0);

  Tap(120, 150);  // held off by the lock
  EXPECT_EQ(g.scene, SceneCode::GameOver);
  PlayFor(1100);
  Tap(120, 150);
  ASSERT_EQ(g.scene, SceneCode::HighScores);
  ASSERT_EQ(gFront.nameEntryActive, 1);
  for (const char c : {'z', 'o', 'e'}) SendMessageW(g.mainWindow, WM_CHAR, static_cast<WPARAM>(c), 0);
  SendMessageW(g.mainWindow, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(gFront.nameEntryActive, 0);
  EXPECT_EQ(gFront.highScores[0].score, 1060);
  EXPECT_STREQ(gFront.highScores[0].name.data(), "ZOE");
  EXPECT_EQ(std::filesystem::file_size(dataDir() / "Tmbl.dat"), 220u);

  PlayFor(1100);
  Tap(120, 150);
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
}

}  // namespace
}  // namespace tumbalo::testing
