// About, game over and all cleared: each shows its whole picture, holds taps off until its
// lock timer has fired twice, and leads on at a tap: the game ends through the high scores
// back to the title menu, About straight back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/gallery_state.h"
#include "gallery/shell/picture_screens.h"
#include "gallery/shell/scene_dispatch.h"
#include "handheld/window.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

class PictureScreensTest : public GalleryTest {
 protected:
  void Pump(int ms) {
    for (int t = 0; t < ms; t += 10) {
      Wait(10);
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&msg);
    }
  }
};

TEST_F(PictureScreensTest, EachScreenWaitsOutItsLockThenLeadsOn) {
  struct Case {
    int scene;
    int next;
    bool gameOverSound;
  };
  for (const Case c : {Case{SceneCode::GameOver, SceneCode::HighScores, true},
                       Case{SceneCode::AllCleared, SceneCode::HighScores, false},
                       Case{SceneCode::About, SceneCode::TitleMenu, false}}) {
    SCOPED_TRACE(c.scene);
    TakeSounds();
    g.inputLocked = 1;  // as the scene before left it
    ChangeScene(c.scene);
    const std::vector<int> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::GameOver), c.gameOverSound ? 1 : 0);
    EXPECT_TRUE(ShowsBackground(0, 0, 240, 290));
    Tap(120, 150);
    Pump(500);  // one firing: still locked
    Tap(120, 150);
    EXPECT_EQ(g.scene, c.scene);
    Pump(500);
    EXPECT_EQ(g.inputLocked, 0);
    Tap(120, 150);
    if (c.next == SceneCode::HighScores) {
      ASSERT_EQ(g.scene, SceneCode::HighScores);
      Pump(1000);
      Tap(120, 150);  // on to the title menu (whose stand-in starts a new game)
    }
    EXPECT_NE(g.scene, c.scene);
    EXPECT_NE(g.scene, SceneCode::HighScores);
  }
}

}  // namespace
}  // namespace tumbalo::testing
