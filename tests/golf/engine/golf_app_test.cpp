// The application object: the screen table and going back, the message box's kinds,
// timeouts and actions, the frame counter, and the screen base's defaults.
#include "golf_fixture.h"

namespace teevale2::testing {
namespace {

// A screen that records what it is asked.
class RecordingScreen : public GolfScreen {
 public:
  // Keeps the id as passed, which on a return is kScreenBack and not the screen's own id.
  int Enter(int id) override {
    entered.push_back(id);
    return 0;
  }
  // Passes the tap on to the base so that the stylus position is still stored.
  int PenDown(int x, int y) override {
    ++downs;
    return GolfScreen::PenDown(x, y);
  }
  int Update() override {
    ++updates;
    return 0;
  }
  int Draw(GolfDisplay&) override {
    ++draws;
    return 0;
  }
  std::vector<int> entered;
  int downs = 0;
  int updates = 0;
  int draws = 0;
};

// At namespace scope because the deleteProfile hook is a lambda without captures; -1 means it has
// not been called.
int deletedProfile = -1;

class GolfAppTest : public GolfTest {
 protected:
  // Puts a recorder in each slot from 1 to kProListScreen, which must stay below the 12 places of
  // screens_. The application gets plain pointers and the fixture keeps ownership. Both ids are
  // set before ShowScreen, so each test starts on the title with the title as its previous screen
  // too.
  void SetUp() override {
    Start();
    for (int id = 1; id <= kProListScreen; ++id) {
      screens_[id] = std::make_unique<RecordingScreen>();
      app().screens[id] = screens_[id].get();
    }
    app().currentId = app().previousId = kTitleScreen;
    app().ShowScreen(kTitleScreen);
    deletedProfile = -1;
    roundLinks.deleteProfile = [](GolfApp&, int profile) { deletedProfile = profile; };
  }
  RecordingScreen& screen(int id) { return *screens_[id]; }
  // Presses and lifts at one point; tests in which the lift lands elsewhere call PenDown and PenUp
  // themselves.
  void Tap(int x, int y) {
    app().PenDown(x, y);
    app().PenUp(x, y);
  }

  std::unique_ptr<RecordingScreen> screens_[12];
};

TEST_F(GolfAppTest, GoingBackSwapsCurrentAndPrevious) {
  app().ShowScreen(kRoundScreen);
  app().ShowScreen(kScoreCardScreen);
  // Current and previous are now the round and the score card. The swap keeps no deeper history,
  // so a second return leads forward to the score card again.
  app().ShowScreen(kScreenBack);
  EXPECT_EQ(app().currentId, kRoundScreen);
  EXPECT_EQ(app().currentScreen, &screen(kRoundScreen));
  EXPECT_EQ(screen(kRoundScreen).entered, (std::vector<int>{kRoundScreen, kScreenBack}));
  app().ShowScreen(kScreenBack);  // back twice returns to where it started
  EXPECT_EQ(app().currentId, kScoreCardScreen);
  EXPECT_TRUE(app().redrawFlags & kRedrawFrame);
}

// The refusal depends on the screen being left: the same request from the title goes through.
TEST_F(GolfAppTest, SetupIsNotEnteredFromCourseSelect) {
  app().ShowScreen(kCourseSelectScreen);
  app().ShowScreen(kGameSetupScreen);
  EXPECT_TRUE(screen(kGameSetupScreen).entered.empty());
  app().ShowScreen(kTitleScreen);
  app().ShowScreen(kGameSetupScreen);
  EXPECT_EQ(screen(kGameSetupScreen).entered, (std::vector<int>{kGameSetupScreen}));
}

// The layout flag takes effect when a screen is shown, so the round is shown again after the flag
// is cleared.
TEST_F(GolfAppTest, OnlyTheRoundScreenGetsTheLandscapeViewport) {
  app().landscapeLayout = 1;
  app().ShowScreen(kRoundScreen);
  EXPECT_EQ(display().landscape, 1);
  EXPECT_EQ(display().viewport[2], 320);
  app().ShowScreen(kScoreCardScreen);
  EXPECT_EQ(display().landscape, 0);
  EXPECT_EQ(display().viewport[2], 240);
  app().landscapeLayout = 0;
  app().ShowScreen(kRoundScreen);
  EXPECT_EQ(display().landscape, 0);
}

TEST_F(GolfAppTest, UnknownIdsAndMissingScreensAreIgnored) {
  for (int id : {0, 12, 20, 22, -1}) app().ShowScreen(id);
  app().screens[kFinishScreen] = nullptr;
  app().ShowScreen(kFinishScreen);
  EXPECT_EQ(app().currentId, kTitleScreen);
}

TEST_F(GolfAppTest, InformationMessageHoldsTheScreenForItsTicksPlusTwo) {
  app().ShowMessage(u"Bunker", kMessageInfo, 70);
  for (int tick = 1; tick <= 72; ++tick) {
    app().Update();
    // With 70 ticks asked for, updates 1 to 71 leave the box up and the 72nd closes it. That
    // closing update does not reach the screen either; the 73rd is the first that does.
    EXPECT_EQ(app().message.shown, tick < 72 ? 1 : 0) << tick;
    if (app().message.shown) Tap(120, 160);  // taps do nothing to it
  }
  EXPECT_EQ(screen(kTitleScreen).updates, 0);
  EXPECT_EQ(screen(kTitleScreen).downs, 0);
  app().Update();
  EXPECT_EQ(screen(kTitleScreen).updates, 1);
}

TEST_F(GolfAppTest, OkBoxClosesWhenItsButtonWasPressed) {
  app().ShowMessage(u"Saved", kMessageOk, 0);
  app().Update();
  Tap(10, 10);  // outside the button
  EXPECT_EQ(app().message.shown, 1);
  // The press alone picks the button and the lift carries it out, so a lift at (0, 0) still closes
  // the box.
  app().PenDown(100, 230);
  EXPECT_EQ(app().message.button, 1);
  app().PenUp(0, 0);  // the lift may be anywhere
  EXPECT_EQ(app().message.shown, 0);
  EXPECT_EQ(screen(kTitleScreen).downs, 0);
  EXPECT_EQ(screen(kTitleScreen).updates, 0);
}

TEST_F(GolfAppTest, YesNoAnswersCarryOutTheAction) {
  struct Case {
    int action;
    int x, y;  // yes (40..99, 220..241) or no (140..199)
    int answer;
  };
  const Case cases[] = {{kActionSound, 150, 230, 0}, {kActionSound, 50, 230, 1}, {24, 50, 230, 1},
                        {kActionToTitle, 50, 230, 1}, {kActionToTitle, 150, 230, 0}};
  for (const Case& c : cases) {
    app().ShowScreen(kRoundScreen);
    // Primed to the opposite of the expected result, so the later check proves that the answer
    // changed the switch. For the sound question, no switches the sound off; it does not cancel.
    display().soundOn = c.answer == 1 ? 0 : 1;
    app().ShowMessage(u"Sure?", kMessageYesNo, c.action);
    Tap(120, 300);  // neither button
    ASSERT_EQ(app().message.shown, 1);
    app().PenDown(c.x, c.y);
    app().PenUp(230, 10);
    EXPECT_EQ(app().message.shown, 0);
    EXPECT_EQ(app().message.lastAnswer, c.answer);
    EXPECT_EQ(app().message.value, 0);
    if (c.action == kActionSound) {
      EXPECT_EQ(display().soundOn, c.answer);
    } else if (c.action == 24) {
      EXPECT_EQ(deletedProfile, 3);
    } else {
      // Here no does cancel: the round stays on show, while yes leads to the title.
      EXPECT_EQ(app().currentId, c.answer ? kTitleScreen : kRoundScreen);
    }
  }
}

TEST_F(GolfAppTest, LandscapeMessagesTakeTapsFortyPixelsRight) {
  app().landscapeLayout = 1;
  app().ShowScreen(kRoundScreen);
  app().ShowMessage(u"Saved", kMessageOk, 0);
  // The OK button (90..149, 220..241 portrait) is drawn 40 right and, being low, 80 up.
  app().PenDown(95, 150);
  EXPECT_EQ(app().message.button, 0);
  // The button now covers x 130..189 and y 140..161. The press at x 95 would have fit the portrait
  // columns 90..149 but misses these; 135 hits.
  app().PenDown(135, 150);
  EXPECT_EQ(app().message.button, 1);
}

TEST_F(GolfAppTest, AboutBoxClosesOnAnyTap) {
  app().ShowMessage(u"", kMessageAbout, 0);
  Tap(3, 3);
  EXPECT_EQ(app().message.shown, 0);
}

TEST_F(GolfAppTest, OverlongTextIsCutAtTheBoxRoom) {
  std::u16string text(400, u'x');
  app().ShowMessage(text.c_str(), kMessageOk, 0);
  // Building the string from the stored text reads up to its terminator, so this checks both the
  // cut and that the copy is ended right after kMessageRoom characters.
  EXPECT_EQ(std::u16string(app().message.text), std::u16string(kMessageRoom, u'x'));
}

TEST_F(GolfAppTest, FrameCounterCountsUpdatedTicksAndWraps) {
  app().frameCounter = 65535;
  app().Update();
  EXPECT_EQ(app().FrameCounter(), 0);
  app().ShowMessage(u"Wait", kMessageOk, 0);
  // An open message holds the counter as well as the screen, so it stays at the 0 it wrapped to.
  app().Update();
  EXPECT_EQ(app().FrameCounter(), 0);
}

TEST_F(GolfAppTest, RenderDrawsPresentsThenPutsTheMessageOver) {
  app().ShowMessage(u"Hello", kMessageInfo, 10);
  display().ResetDirty();
  app().Render();
  EXPECT_EQ(screen(kTitleScreen).draws, 1);
  EXPECT_EQ(app().redrawFlags, 0);
  // The box's back (index 42) is blended in and the whole viewport waits for the next present.
  EXPECT_NE(Back(60, 150), Frame(60, 150));
  // The first Render presents before it blends the box, so the box is so far only in the back
  // buffer; the second Render brings it to the frame.
  EXPECT_EQ(display().fullScreen, 1);
  app().Render();
  EXPECT_EQ(Frame(60, 150), Rgb555To565(Back(60, 150)));
  // While it stays up the screen is not drawn, so nothing it moves paints over the box;
  // once it closes the screen draws again under a redrawn frame.
  EXPECT_EQ(screen(kTitleScreen).draws, 1);
  // Ten ticks plus two: the twelfth update closes the box, and the Render right after it gives the
  // one extra draw.
  for (int tick = 0; tick < 12; ++tick) {
    app().Update();
    app().Render();
  }
  EXPECT_EQ(app().message.shown, 0);
  EXPECT_EQ(screen(kTitleScreen).draws, 2);
}

TEST(GolfScreenBase, DefaultsStoreTheStylusAndTakeNothing) {
  GolfScreen base;
  EXPECT_EQ(base.PenDown(12, 34), 0);
  EXPECT_EQ(base.downX, 12);
  EXPECT_EQ(base.penY, 34);
  base.PenMove(50, 60);
  EXPECT_EQ(base.downX, 12);
  EXPECT_EQ(base.penX, 50);
  // The results are joined with a bitwise or, which is 0 only if each default returned 0.
  EXPECT_EQ(base.PenUp(1, 1) | base.KeyDown(37) | base.KeyUp(37) | base.Char('a') | base.Reserved() | base.Update() |
                base.Enter(3) | base.Init(),
            0);
}

}  // namespace
}  // namespace teevale2::testing
