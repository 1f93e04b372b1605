// The screens that lead into play, driven tick by tick: when each leaves and where to.
#include "shooter/shell/opening_screens.h"

#include <gtest/gtest.h>

#include <cstring>

#include "assets/shooter/texts/screen_texts.h"
#include "handheld/clock.h"
#include "handheld/window.h"
#include "screen_fixture.h"
#include "shooter/shell/back_buffer.h"
#include "shooter/shell/play_state.h"

namespace korvane {
namespace {

using testing::ScreenTest;
using OpeningScreensTest = ScreenTest;

TEST_F(OpeningScreensTest, LogoEndsAtTick64OrOnAPressHeldAtTick23) {
  Enter(LogoScreen);
  EXPECT_EQ(TicksUntilLeaving(100), 65) << "frames 0-63 shown, frame 64 leaves";
  EXPECT_EQ(gCurrentScreen, StoryScreen);

  // A tap lifted before tick 23 does nothing; one still held then ends the logo at once.
  Enter(LogoScreen);
  Tap(100, 100);
  Tick(10);
  gInputState.stylusDown = 0;
  Tick(10);
  Tap(100, 100);
  EXPECT_EQ(TicksUntilLeaving(100), 4) << "ticks 20, 21, 22 shown, 23 leaves";
  EXPECT_EQ(gInputState.stylusDown, 0);
}

TEST_F(OpeningScreensTest, LogoSharpensOutOfAMosaic) {
  Enter(LogoScreen);
  Tick();
  EXPECT_EQ(gMosaicBlock, 19);
  // Blocks of 19: the first row repeats down to row 18.
  EXPECT_EQ(std::memcmp(gBackBuffer, gBackBuffer + 18 * kScreenWidth, kScreenWidth * 2), 0);
  Tick(17);
  EXPECT_EQ(gMosaicBlock, 2);
  Tick();
  EXPECT_EQ(gMosaicBlock, 1) << "sharp from frame 18";
}

TEST_F(OpeningScreensTest, StoryLeavesAfter1950TicksOrOnAPressAfterTick4) {
  Enter(StoryScreen);
  EXPECT_EQ(TicksUntilLeaving(3000), 1951);
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);

  Enter(StoryScreen);
  gInputState.fire = 1;
  EXPECT_EQ(TicksUntilLeaving(100), 6) << "frames 0-4 ignore it";
}

TEST_F(OpeningScreensTest, StoryTypesEachParagraphFromItsFirstFrame) {
  Enter(StoryScreen);
  Tick(3);
  EXPECT_EQ(gTextCounter, 4) << "frame 0 shows nothing, then two characters a tick";
  Tick(197);  // frame 199 shown
  EXPECT_EQ(gTextCounter, 349) << "the counter runs past the text; drawing stops at its end";
  Tick();  // frame 200: the second paragraph starts empty
  EXPECT_EQ(gTextCounter, 0);
}

TEST_F(OpeningScreensTest, TitleFirstPressBringsUpTheMenuTheNextChooses) {
  Enter(TitleMenuScreen);
  gInputState.down = 1;
  Tick();
  EXPECT_EQ(gMenuActive, 0) << "directions never bring up the menu";
  gInputState.fire = 1;
  Tick();
  EXPECT_EQ(gMenuActive, 1);
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);
  gInputState.fire = 1;
  Tick();
  EXPECT_EQ(gCurrentScreen, CraftSelectScreen);
  EXPECT_EQ(gMenuActive, 0);
}

TEST_F(OpeningScreensTest, TitleMenuTapRows) {
  struct Row {
    int y;
    ScreenFunction screen;  // where the tap leads; the title itself: nothing happens
  };
  const Row rows[] = {{120, TitleMenuScreen}, {294, TitleMenuScreen},  {121, CraftSelectScreen},
                      {148, CraftSelectScreen}, {149, OptionsScreen}, {179, HallOfFameScreen},
                      {208, CreditsScreen},   {237, HelpScreen}};
  for (const Row& row : rows) {
    Enter(TitleMenuScreen);
    Tap(120, 10);
    Tick();
    ASSERT_EQ(gMenuActive, 1) << "the first tap brings up the menu wherever it falls";
    Tap(120, row.y);
    Tick();
    EXPECT_EQ(gCurrentScreen, row.screen) << "y " << row.y;
    EXPECT_EQ(gInputState.stylusDown, 0);
    gMenuActive = 0;
  }
}

// Presses directions one a tick, as the record sees them.
void Press(std::initializer_list<int> directions) {
  for (int d : directions) {
    gInputState.left = d == 1;
    gInputState.up = d == 2;
    gInputState.right = d == 3;
    gInputState.down = d == 4;
    RunCurrentScreen();
  }
}

void PressCode() {
  for (int i = 0; i < kTitleCodeLength; ++i) Press({static_cast<int>((kPackedTitleCode >> (2 * i)) & 3u) + 1});
}

TEST_F(OpeningScreensTest, HiddenCodeCountsOnlyAsTheFirst16PressesOrAfterTheWrap) {
  Enter(TitleMenuScreen);
  PressCode();
  EXPECT_EQ(gGameProgress.bonusLives, 70);
  EXPECT_EQ(gDirectionRecordPos, 0);

  gGameProgress.bonusLives = 0;
  Enter(TitleMenuScreen);
  Press({1});
  PressCode();
  EXPECT_EQ(gGameProgress.bonusLives, 0) << "one press before it";

  // 51 presses in all bring the record back to its start.
  for (int i = 0; i < kDirectionRecordLength - 1 - kTitleCodeLength; ++i) Press({3});
  EXPECT_EQ(gDirectionRecordPos, 0);
  PressCode();
  EXPECT_EQ(gGameProgress.bonusLives, 70);
}

TEST_F(OpeningScreensTest, CarouselTurnsAndConfirmsToTheBriefing47TicksLater) {
  Enter(CraftSelectScreen);
  Tick();
  EXPECT_EQ(gDisplayCraft[0].x, 75);
  EXPECT_EQ(gDisplayCraft[0].z, 600);
  for (int turn = 0; turn < 2; ++turn) {
    gInputState.right = 1;  // pressed for one tick
    Tick();
    gInputState.right = 0;
    Tick(7);
    EXPECT_EQ(gCarouselTurn, 0) << "a turn takes 8 ticks from the press";
  }
  EXPECT_EQ(gGameProgress.craftType, 2);
  EXPECT_EQ(gDisplayCraft[0].angle, 30);
  EXPECT_EQ(gDisplayCraft[1].angle, 150);
  EXPECT_EQ(gDisplayCraft[2].angle, 270);

  gInputState.fire = 1;
  Tick();
  EXPECT_EQ(gConfirmCounter, 2);
  Tick(46);
  EXPECT_EQ(gCurrentScreen, CraftSelectScreen);
  Tick();
  EXPECT_EQ(gCurrentScreen, BriefingScreen);
  EXPECT_EQ(gGameProgress.craftType, 2);
  EXPECT_EQ(gGameProgress.stageIndex, 0);
}

TEST_F(OpeningScreensTest, APressTurnsOnceAndTheKeysRepeatsKeepTheCarouselTurning) {
  Enter(CraftSelectScreen);
  gInputState.left = 1;
  Tick(20);
  EXPECT_EQ(gInputState.left, 0) << "the turn takes the press";
  EXPECT_EQ(gGameProgress.craftType, 2) << "one turn for one press";

  // A held key's repeats set the flag again every other tick: turns start on ticks 0, 8
  // and 16 of the hold.
  Enter(CraftSelectScreen);
  for (int tick = 0; tick < 20; ++tick) {
    if (tick % 2 == 0) gInputState.left = 1;
    Tick();
  }
  EXPECT_EQ(gGameProgress.craftType, 0) << "three turns to the left, round to the first craft";
  EXPECT_NE(gCarouselTurn, 0);
  gInputState.left = 0;  // released mid-turn: that turn finishes, no other starts
  Tick(12);
  EXPECT_EQ(gCarouselTurn, 0);
  EXPECT_EQ(gGameProgress.craftType, 0);
  EXPECT_EQ(gDisplayCraft[0].angle, 270);
}

TEST_F(OpeningScreensTest, CarouselTapZonesAndAFireHeldFromTheStartConfirmsAtTick17) {
  Enter(CraftSelectScreen);
  Tap(40, 150);  // the left arrow turns, however early
  Tick();
  EXPECT_EQ(gCarouselTurn, 30);
  EXPECT_EQ(gGameProgress.craftType, 2);
  Tick(7);

  Enter(CraftSelectScreen);
  gInputState.fire = 1;
  Tick(17);
  EXPECT_EQ(gConfirmCounter, 0);
  Tick();
  EXPECT_EQ(gConfirmCounter, 2) << "confirmed on tick 17";
}

void PlayStandIn() { ++gFrameCounter; }

TEST_F(OpeningScreensTest, BriefingShowsLoadingAndLeavesForPlay) {
  gGameProgress.stageIndex = 5;
  Enter(BriefingScreen);
  gInputState.fire = 1;
  Tick(6);
  EXPECT_EQ(gCurrentScreen, BriefingScreen) << "frames 0-5 ignore fire";
  EXPECT_EQ(MissionOfStage(5), 2);

  // Without play the briefing returns to the title.
  Tick();
  EXPECT_EQ(gCurrentScreen, TitleMenuScreen);

  gScreenLinks.play = PlayStandIn;
  Enter(BriefingScreen);
  Tick(6);
  Tap(10, 10);
  Tick();
  EXPECT_EQ(gCurrentScreen, PlayStandIn);
  EXPECT_EQ(gBackBuffer[0], 0x0808) << "every byte 8 behind \"Loading\"";
  EXPECT_EQ(gInputState.stylusDown, 0);
}

using ScreenFlowTest = testing::ShellTest;

TEST_F(ScreenFlowTest, ExitFromTheTitleMenuClosesTheProgram) {
  gScreenLinks = {LogoScreen, nullptr, TitleMenuScreen, HallOfFameScreen, BriefingScreen, EndingScreen};
  // The whole loop: the logo ends by itself, fire skips the story, fire brings up the
  // menu, five presses down reach "exit", and fire ends the program.
  const std::uint32_t keys[] = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN};
  KeyDown(5000, VK_APP2);
  KeyUp(5100, VK_APP2);
  KeyDown(6000, VK_APP2);
  KeyUp(6100, VK_APP2);
  for (std::uint64_t i = 0; i < 5; ++i) {
    KeyDown(6500 + 300 * i, keys[i]);
    KeyUp(6600 + 300 * i, keys[i]);
  }
  KeyDown(8500, VK_APP2);
  KeyUp(8600, VK_APP2);
  EXPECT_EQ(RunUntil(60000), 0);
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_LT(GetTickCount() - 1000000u, 10000u) << "closed by the menu, not at the run's end";
}

}  // namespace
}  // namespace korvane
