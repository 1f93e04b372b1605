// The title screen: its five buttons, their pressed looks, and the screens they lead to.
#include "front_fixture.h"
#include "handheld/window.h"

namespace teevale2::testing {
namespace {

using TitleScreenTest = FrontTest;

TEST_F(TitleScreenTest, StartsOnTheTitleAndShowsAPressedButtonWhileHeld) {
  Start();
  Tick();
  ASSERT_EQ(Current(), kTitleScreen);
  const TxrPicture& button = Picture("title_b2.txr");
  const int x = button.x + button.width / 2, y = button.y + button.height / 2;
  const std::uint16_t atRest = app().display->backBuffer[y * kBackWidth + x];
  app().PenDown(x, y);
  Tick();
  EXPECT_EQ(title().pressed, GolfTitleScreen::kLoadGame);
  EXPECT_NE(app().display->backBuffer[y * kBackWidth + x], atRest);
  // A press that misses every button presses nothing.
  app().PenUp(x, y);
  app().PenDown(2, 2);
  EXPECT_EQ(title().pressed, -1);
}

// The load, best score and player list screens are other screens of the program: where
// one is not there, the button says so instead of doing nothing.
TEST_F(TitleScreenTest, EachButtonLeadsToItsScreenOrSaysItIsNotThere) {
  struct Case {
    const char* button;
    int screen;
  };
  for (const Case& c : {Case{"title_b1.txr", kGameSetupScreen}, Case{"title_b2.txr", kLoadGameScreen},
                        Case{"title_b3.txr", kBestScoreScreen}, Case{"title_b4.txr", kProListScreen}}) {
    SCOPED_TRACE(c.button);
    Start();
    Tap(c.button);
    if (app().screens[c.screen] != nullptr) {
      EXPECT_EQ(Current(), c.screen);
      EXPECT_EQ(Message(), u"");
    } else {
      EXPECT_EQ(Current(), kTitleScreen);
      EXPECT_EQ(Message(), u"It is not available");
    }
    TearDown();
  }
}

TEST_F(TitleScreenTest, QuitEndsTheProgram) {
  Start();
  Tap("title_b5.txr");
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
}

}  // namespace
}  // namespace teevale2::testing
