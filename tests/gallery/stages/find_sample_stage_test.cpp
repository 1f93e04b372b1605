// Stage 51, find the sample: a turn's timeline with its shutters, the deal, what a shot
// counts in each phase, the turn's one bullet and its Reload sound, the shortened show,
// and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/find_sample_stage.h"
#include "gallery/stages/world_six_sheet.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = FindSampleStage;
namespace sheet = world_six_sheet;

// Follows the turns of a stage that shows a sample in window 0 and six faces in windows 1 to 6,
// one of which matches it. Step carries a turn through opening, showing, closing and pause, and
// then into the next opening, which brings a new bullet. Shots count only while the faces are
// showing, so the tests step to that state before they tap. Play does the same on the stage's own
// timers, with one shot a show, and aims at the match or at its neighbour.
class FindSampleTest : public GalleryTest {
 protected:
  FindSampleTest() {
    StartAndPlay(51);
    TakeSounds();
  }
  void ShootWindow(int i) {
    const auto& w = stage::windows[static_cast<std::size_t>(i)];
    Tap(w.x + 18, w.y + 24);
  }
  int SampleWindow() const {
    for (int i = 1; i < 7; ++i) {
      // A struck match gets another item, so after a hit this finds nothing and returns -1, which
      // is no valid window. Play avoids that by asking only while the bullet is unspent.
      if (stage::windows[static_cast<std::size_t>(i)].item == stage::windows[0].item) return i;
    }
    return -1;
  }
  void StepUntil(stage::TurnState state) {
    // Takes no step if the state is already the one wanted; the cap of 100 ends the wait if it
    // never comes.
    for (int i = 0; i < 100 && stage::turn.state != state; ++i) stage::Step();
  }
  // Plays to the end, shooting once each show: the sample's window, or the one after it.
  void Play(bool right) {
    for (int ms = 0; ms < 60000 && g.stageOver == 0; ms += 10) {
      RunFor(10);
      if (stage::turn.state == stage::kShowing && stage::turn.counter >= 3 && g.bullets == 1) {
        // The neighbour wraps round within 1 to 6: window 3 gives 4 and window 6 gives 1, so it is
        // never the match itself.
        ShootWindow(right ? SampleWindow() : SampleWindow() % 6 + 1);
      }
    }
  }
};

TEST_F(FindSampleTest, ATurnOpensShowsWipesClosesAndPausesInItsStepCounts) {
  struct Seen {
    int state;
    int width;
  };
  std::vector<Seen> seen;
  // 31 steps are one turn and the start of the next: 6 opening, 15 showing, 1 wipe, 6 closing, 2
  // pause and 1 new opening.
  for (int i = 0; i < 31; ++i) {
    stage::Step();
    seen.push_back({stage::turn.state, stage::turn.shutterWidth});
  }
  std::vector<int> opening;
  for (int i = 0; i < 6; ++i) opening.push_back(seen[static_cast<std::size_t>(i)].width);
  EXPECT_EQ(opening, (std::vector<int>{15, 12, 9, 6, 3, 0}));
  for (int i = 6; i < 21; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)].state, stage::kShowing) << i;
  EXPECT_EQ(seen[21].state, stage::kClosing);
  EXPECT_EQ(seen[21].width, 0);  // the wipe
  std::vector<int> closing;
  for (int i = 22; i < 28; ++i) closing.push_back(seen[static_cast<std::size_t>(i)].width);
  EXPECT_EQ(closing, (std::vector<int>{3, 6, 9, 12, 15, 18}));
  for (int i = 28; i < 30; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)].state, stage::kPause) << i;
  EXPECT_EQ(seen[30].state, stage::kOpening);
  // The step that leaves the pause only changes the state; the shutters are still at 18 and start
  // to narrow, to 15, on the one after.
  EXPECT_EQ(seen[30].width, 18);
}

TEST_F(FindSampleTest, EachDealIsAnOrderOfTheSixFacesWithTheSampleInOneLowerWindow) {
  for (int turn = 0; turn < 20; ++turn) {
    stage::NewTurn();
    std::vector<int> items;
    for (int i = 1; i < 7; ++i) items.push_back(stage::windows[static_cast<std::size_t>(i)].item);
    // Sorted, the deal must be 1 to 6 with no repeats, so a sample in that range matches exactly
    // one window.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GE(stage::windows[0].item, 1);
    EXPECT_LE(stage::windows[0].item, 6);
  }
}

TEST_F(FindSampleTest, OnlyAShotDuringTheShowCountsAndEachTurnHasOneBullet) {
  ShootWindow(SampleWindow());  // shutters still closed: the bullet is spent for nothing
  EXPECT_EQ(g.bullets, 0);
  EXPECT_EQ(g.hits + g.misses, 0);
  ShootWindow(SampleWindow());  // an empty gun does nothing
  EXPECT_EQ(g.shots, 1);
  StepUntil(stage::kShowing);
  stage::Step();
  // The turn's only bullet is gone, so the test loads the gun by hand before each further shot.
  g.bullets = 1;
  Tap(stage::windows[0].x + 18, stage::windows[0].y + 24);  // the sample itself cannot be struck
  EXPECT_EQ(g.hits + g.misses, 0);
  g.bullets = 1;
  ShootWindow(SampleWindow() % 6 + 1);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(stage::windows[static_cast<std::size_t>(SampleWindow() % 6 + 1)].item, stage::kWrong);
  g.bullets = 1;
  // Kept before the shot, because the hit changes the item and the window could not be found
  // again.
  const int right = SampleWindow();
  ShootWindow(right);
  EXPECT_EQ(g.hits, 1);
  EXPECT_EQ(g.score, 70);
  EXPECT_EQ(stage::windows[static_cast<std::size_t>(right)].item, stage::kEmptied);
  TakeSounds();
  // The pause is awaited first so that the opening reached next belongs to a new turn.
  StepUntil(stage::kPause);
  StepUntil(stage::kOpening);
  EXPECT_EQ(g.bullets, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundId::Reload});
}

TEST_F(FindSampleTest, AShowPastTheShortenedLengthEndsAtTheNextStep) {
  StepUntil(stage::kShowing);
  for (int i = 0; i < 12; ++i) stage::Step();
  ASSERT_EQ(stage::turn.state, stage::kShowing);
  // At 9 the step shortens both periods and applies the new length to the show already running. At
  // full length, 15 steps, the show would still go on here.
  g.timeLeft = 9;
  stage::Step();
  EXPECT_EQ(g.spawnPeriodMs, 10);
  EXPECT_EQ(g.stepPeriodMs, 110);
  EXPECT_EQ(stage::turn.state, stage::kClosing);
}

TEST_F(FindSampleTest, ShootingTheSampleEachTurnPasses) {
  Play(true);
  EXPECT_EQ(g.misses, 0);
  EXPECT_GE(g.hits, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(FindSampleTest, ShootingAnotherFaceEachTurnFails) {
  Play(false);
  EXPECT_EQ(g.hits, 0);
  // Misses above 0 prove that shots were taken in the shows, so the stage was not failed by
  // idleness.
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
