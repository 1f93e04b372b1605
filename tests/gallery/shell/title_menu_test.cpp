// The title menu through its real handler: the six shot marks on the first showing, taps
// held off by the shots and the lock, the first tap only showing the menu, a tap lighting
// an item and a second one blinking it and following it; later visits show the menu at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/front_end_state.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/scene_dispatch.h"
#include "gallery/shell/title_menu_scene.h"
#include "gallery/shell/title_menu_sheet.h"
#include "handheld/clock.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

namespace sheet = title_menu_sheet;

class TitleMenuTest : public GalleryTest {
 protected:
  void Pump(int ms) {
    for (int t = 0; t < ms; t += 10) {
      Wait(10);
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&msg);
    }
  }
  void TapItem(int item) {
    const sheet::MenuItem& it = sheet::kItems[static_cast<std::size_t>(item - 1)];
    Tap(it.screenX + it.plain.w / 2, it.screenY + it.plain.h / 2);
  }
  bool ShowsItem(int item, bool lit) const {
    const sheet::MenuItem& it = sheet::kItems[static_cast<std::size_t>(item - 1)];
    return ShowsScene(lit ? sheet::Lit(it) : it.plain, it.screenX, it.screenY);
  }
  bool MenuShown() const {
    for (int item = 1; item <= 5; ++item) {
      if (!ShowsItem(item, item == gFront.highlightedItem)) return false;
    }
    return true;
  }
  // Opens the title as the intro does and lets the shots land and the lock run out.
  void OpenFirstTitle() {
    g.inputLocked = 1;
    ChangeScene(SceneCode::TitleMenu);
    Pump(1700);
  }
};

TEST_F(TitleMenuTest, HitAreasAreTheItemsPlacesAndNothingBetween) {
  EXPECT_EQ(TitleMenuScene::HitMenuItem(37, 82), 1);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(37 + 163, 82 + 28), 1);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(37 + 164, 90), 0);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(100, 130), 2);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(100, 160), 3);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(100, 200), 4);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(100, 230), 5);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(120, 250), 0);
  EXPECT_EQ(TitleMenuScene::HitMenuItem(10, 100), 0);
}

TEST_F(TitleMenuTest, ShotsLandOnceThenTheFirstTapOnlyShowsTheMenu) {
  TakeSounds();
  g.inputLocked = 1;
  ChangeScene(SceneCode::TitleMenu);
  EXPECT_TRUE(ShowsBackground(0, 80, 240, 170));  // no menu while the shots land
  Pump(300);
  TapItem(1);  // during the shots: nothing
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
  Pump(1400);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::Shot), 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(ShowsScene(sheet::ShotMark(k), sheet::kShotPlaces[static_cast<std::size_t>(k)][0],
                           sheet::kShotPlaces[static_cast<std::size_t>(k)][1]))
        << k;
  }
  EXPECT_EQ(gFront.titleShotsPending, 0);
  EXPECT_EQ(g.inputLocked, 0);
  EXPECT_TRUE(ShowsBackground(0, 80, 240, 170));
  // The picture tells what to do: lettering where the High Score plaque will cover it
  // (its place is not one plain colour now, and the menu's pictures are checked below).
  const sheet::MenuItem& cover = sheet::kItems[2];
  std::vector<COLORREF> seen;
  for (int y = cover.screenY; y < cover.screenY + cover.plain.h; ++y) {
    for (int x = cover.screenX; x < cover.screenX + cover.plain.w; ++x) {
      if (std::find(seen.begin(), seen.end(), WindowPixel(x, y)) == seen.end()) seen.push_back(WindowPixel(x, y));
    }
  }
  EXPECT_GE(seen.size(), 3u);
  TapItem(1);  // shows the menu, chooses nothing
  EXPECT_EQ(g.scene, SceneCode::TitleMenu);
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(ShowsItem(1, true));
}

TEST_F(TitleMenuTest, TheLockHoldsTapsOffUntilItsSecondFiring) {
  OpenFirstTitle();
  TapItem(1);  // the menu
  ChangeScene(SceneCode::About);
  Pump(1000);
  g.inputLocked = 1;
  ChangeScene(SceneCode::TitleMenu);
  EXPECT_TRUE(MenuShown());  // later visits show the menu at once, item 1 lit
  EXPECT_TRUE(ShowsItem(1, true));
  Pump(500);
  TapItem(3);
  EXPECT_TRUE(ShowsItem(3, false));
  Pump(500);
  TapItem(3);
  EXPECT_TRUE(ShowsItem(3, true));
  EXPECT_TRUE(ShowsItem(1, false));
}

TEST_F(TitleMenuTest, TheSecondTapBlinksTheItemAndFollowsIt) {
  struct Case {
    int item;
    int scene;
  };
  OpenFirstTitle();
  TapItem(1);
  for (const Case c : {Case{2, SceneCode::Options},
                       Case{3, SceneCode::HighScores}, Case{4, SceneCode::About}}) {
    SCOPED_TRACE(c.item);
    ChangeScene(SceneCode::TitleMenu);
    Pump(1000);
    TakeSounds();
    TapItem(c.item);  // lights it
    EXPECT_EQ(gFront.highlightedItem, c.item);
    EXPECT_EQ(g.scene, SceneCode::TitleMenu);
    EXPECT_TRUE(TakeSounds().empty());
    const DWORD before = GetTickCount();
    TapItem(c.item);
    EXPECT_GE(GetTickCount() - before, 1100u);  // the blink holds the thread 1.1 s
    const std::vector<int> sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), SoundId::Confirm), sounds.end());
    EXPECT_EQ(g.scene, c.scene);
  }
}

TEST_F(TitleMenuTest, StartGameBeginsANewGameAndExitClosesTheWindow) {
  OpenFirstTitle();
  TapItem(1);
  g.score = 1234;
  g.lives = 1;
  TapItem(1);
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.lives, 3);
  EXPECT_EQ(g.scene, SceneCode::StageSelect);

  ChangeScene(SceneCode::TitleMenu);
  Pump(1000);
  TapItem(5);
  TapItem(5);
  EXPECT_EQ(g.loopRunning, 0);
}

}  // namespace
}  // namespace tumbalo::testing
