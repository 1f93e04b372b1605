// Stage 52, hamburger: the building order, the completed burger and its blink, the turn's
// phases, the trays that cannot be struck, and the stage played to a pass and to a fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/idle_scheduler.h"
#include "gallery/stages/hamburger_stage.h"
#include "gallery/stages/world_six_sheet.h"
#include "handheld/gdi.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace stage = HamburgerStage;
namespace sheet = world_six_sheet;

class HamburgerTest : public GalleryTest {
 protected:
  HamburgerTest() {
    StartAndPlay(52);
    TakeSounds();
  }
  int WindowWith(int part) const {
    for (int i = 1; i < 7; ++i) {
      if (stage::windows[static_cast<std::size_t>(i)].item == part) return i;
    }
    return -1;
  }
  void ShootWindow(int i) {
    if (g.bullets == 0) Tap(220, 10);
    const auto& w = stage::windows[static_cast<std::size_t>(i)];
    Tap(w.x + 20, w.y + 22);
  }
  void StepUntil(stage::TurnState state) {
    for (int i = 0; i < 100 && stage::turn.state != state; ++i) stage::Step();
  }
};

TEST_F(HamburgerTest, OnlyTheNextPartCountsAndTheTopBunCompletesTheBurger) {
  StepUntil(stage::kShowing);
  const int topBun = WindowWith(6);
  ShootWindow(topBun);
  EXPECT_EQ(g.misses, 1);
  EXPECT_EQ(stage::windows[static_cast<std::size_t>(topBun)].item, 6);
  for (int part = 1; part <= 5; ++part) {
    ShootWindow(WindowWith(part));
    EXPECT_EQ(stage::turn.stacked, part);
    EXPECT_EQ(stage::turn.nextPart, part + 1);
  }
  EXPECT_EQ(g.score, 150);
  stage::turn.showTimer = 29;  // late in the show: completing it still keeps it up
  ShootWindow(topBun);
  EXPECT_EQ(g.hits, 6);
  EXPECT_EQ(g.score, 150 + 130);
  EXPECT_EQ(g.hamburgers, 1);
  EXPECT_EQ(stage::turn.nextPart, stage::kComplete);
  EXPECT_EQ(stage::turn.showTimer, 25);
  for (int i = 1; i < 7; ++i) EXPECT_EQ(stage::windows[static_cast<std::size_t>(i)].item, 0);
  // The finished burger blinks: the bare tray and the stack by turns.
  const auto& top = stage::windows[0];
  std::vector<bool> stackShown;
  for (int i = 0; i < 4; ++i) {
    stage::Step();
    stackShown.push_back(ShowsScene({sheet::kParts[5][0], sheet::kParts[5][1], sheet::kPartW, sheet::kPartH}, top.x - 5,
                                    top.y + sheet::kStackHeights[5]));
  }
  EXPECT_EQ(stackShown[0], !stackShown[1]);
  EXPECT_EQ(stackShown[1], !stackShown[2]);
  EXPECT_EQ(stage::turn.state, stage::kShowing);
  stage::Step();
  EXPECT_EQ(stage::turn.state, stage::kClosing);
  EXPECT_EQ(stage::turn.nextPart, 0);
}

TEST_F(HamburgerTest, ATurnRunsSixOpeningStepsAThirtyStepShowSevenClosingAndFivePause) {
  std::vector<int> states;
  for (int i = 0; i < 49; ++i) {
    stage::Step();
    states.push_back(stage::turn.state);
  }
  const auto count = [&](int from, int to, int state) {
    return std::count(states.begin() + from, states.begin() + to, state);
  };
  EXPECT_EQ(count(0, 6, stage::kOpening), 6);
  EXPECT_EQ(count(6, 36, stage::kShowing), 30);
  // Six closing steps that draw and a silent one that enters the pause.
  EXPECT_EQ(count(36, 43, stage::kClosing), 7);
  EXPECT_EQ(count(43, 48, stage::kPause), 5);
  EXPECT_EQ(states[48], stage::kOpening);
  EXPECT_EQ(stage::turn.nextPart, 1);
}

TEST_F(HamburgerTest, TheTopTrayAndShotsOutsideTheShowCountNothing) {
  ShootWindow(WindowWith(1));  // shutters closed
  EXPECT_EQ(g.hits + g.misses, 0);
  StepUntil(stage::kShowing);
  ShootWindow(0);
  EXPECT_EQ(g.hits + g.misses, 0);
  ShootWindow(WindowWith(1));
  ShootWindow(WindowWith(2));
  EXPECT_EQ(g.hits, 2);
  // The part left its tray: the empty tray there is no target.
  const int hits = g.hits;
  const auto& emptied = stage::windows[1];
  if (emptied.item == 0) ShootWindow(1);
  EXPECT_EQ(g.hits, hits);
  EXPECT_EQ(g.misses, 0);
}

// A right shot redraws the trays over the struck part without erasing it first: every
// part's pixels must lie where the tray is opaque, or a piece of it would stay behind.
TEST_F(HamburgerTest, TheTrayCoversEveryPartOnIt) {
  for (const auto& [sx, sy] : sheet::kParts) {
    for (int y = 0; y < sheet::kPartH; ++y) {
      for (int x = 0; x < sheet::kPartW; ++x) {
        if (GetPixel(g.sceneSheetDc, sx + x, sy + y) == 0) continue;
        // The part stands at (x - 5, y + 16) of its window, the tray at (x - 4, y + 4).
        const int px = x - 1;
        const int py = y + 12;
        ASSERT_TRUE(px >= 0 && px < sheet::kPlate.w) << sx << "," << sy << " column " << x;
        EXPECT_NE(GetPixel(g.sceneSheetDc, sheet::kPlate.x + px, sheet::kPlate.y + py), 0u)
            << "part at " << sx << "," << sy << " pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(HamburgerTest, BuildingABurgerEachTurnPasses) {
  for (int ms = 0; ms < 60000 && g.stageOver == 0; ms += 10) {
    RunFor(10);
    if (stage::turn.state == stage::kShowing && stage::turn.nextPart <= 6) ShootWindow(WindowWith(stage::turn.nextPart));
  }
  EXPECT_EQ(g.misses, 0);
  EXPECT_GE(g.hamburgers, g.requirement);
  EXPECT_EQ(g.stagePassed, 1);
  EXPECT_EQ(g.lives, 3);
  EXPECT_TRUE(ShowsCommon(common_sheet::kStagePass, 16, 245));
}

TEST_F(HamburgerTest, ShootingThePartsOutOfOrderFails) {
  for (int ms = 0; ms < 60000 && g.stageOver == 0; ms += 10) {
    RunFor(10);
    if (stage::turn.state == stage::kShowing && ms % 300 == 0) ShootWindow(WindowWith(6));
  }
  EXPECT_EQ(g.hamburgers, 0);
  EXPECT_GT(g.misses, 0);
  EXPECT_EQ(g.stagePassed, 0);
  EXPECT_EQ(g.lives, 2);
}

}  // namespace
}  // namespace tumbalo::testing
