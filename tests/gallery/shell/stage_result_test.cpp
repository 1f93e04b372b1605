// The stage result: the accuracy bonus once, the pauses and sounds of the first showing
// only, closing stages and worlds, losing a life, and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "gallery/shell/gallery_state.h"
#include "gallery/shell/sheet_drawing.h"
#include "gallery/shell/stage_frame.h"
#include "gallery/shell/stage_result.h"
#include "handheld/clock.h"
#include "handheld/gdi.h"
#include "support/gallery_fixture.h"

namespace tumbalo::testing {
namespace {

using namespace common_sheet;

int Count(const std::vector<int>& sounds, int id) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

class StageResultTest : public GalleryTest {
 protected:
  StageResultTest() {
    StartAndPlay(1);  // requirement 30 at the default level
    TakeSounds();
  }
  void Play(int shots, int hits, int misses) {
    g.shots = shots;
    g.hits = hits;
    g.misses = misses;
  }
  // Ends the stage; returns the virtual milliseconds its paint (the result) took.
  DWORD EndAndTime() {
    const DWORD before = GetTickCount();
    EndStage();
    return GetTickCount() - before;
  }
  DWORD RepaintAndTime() {
    const DWORD before = GetTickCount();
    RepaintNow();
    return GetTickCount() - before;
  }
  // Every stage closed but `code`.
  void OnlyOpen(int code) {
    g.stageOpen.fill(0);
    g.worldOpen.fill(0);
    g.stageOpen[static_cast<std::size_t>(OpenFlagIndex(code))] = 1;
    g.worldOpen[static_cast<std::size_t>(code / 10)] = 1;
  }
};

TEST_F(StageResultTest, TheAccuracyBonusIsAddedOnceOnTheFirstShowing) {
  struct Case {
    int shots, hits, misses, bonus;
  };
  for (const Case& c : std::vector<Case>{{20, 15, 3, 870}, {0, 2, 0, 20}, {10, 0, 5, -50}, {3, 3, 0, 1030}}) {
    g.resultShown = 0;
    g.stageOver = 0;
    g.score = 1000;
    g.lives = 3;
    Play(c.shots, c.hits, c.misses);
    EndAndTime();
    EXPECT_EQ(g.score, 1000 + c.bonus) << c.shots << "/" << c.hits << "/" << c.misses;
    RepaintNow();  // a later showing changes nothing
    EXPECT_EQ(g.score, 1000 + c.bonus);
  }
}

TEST_F(StageResultTest, AFirstShowingPausesOnEveryLineAndALaterOneIsSilent) {
  OnlyOpen(1);
  g.stageOpen[1] = 1;  // another stage of world 1 still open
  Play(40, 35, 0);
  EXPECT_EQ(EndAndTime(), 4 * kResultPauseMs);
  EXPECT_EQ(g.stagePassed, 1);
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(Count(sounds, SoundId::ResultLine), 4);
  EXPECT_EQ(Count(sounds, SoundId::Bonus), 1);
  EXPECT_TRUE(ShowsCommon(kStagePass, 16, 245));
  EXPECT_EQ(g.stageOpen[0], 0);
  EXPECT_EQ(g.worldOpen[0], 1);
  EXPECT_EQ(g.scene, 1);
  EXPECT_EQ(RepaintAndTime(), 0u);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(StageResultTest, PassingTheWorldsLastOpenStageClosesTheWorld) {
  OnlyOpen(1);
  g.worldOpen[5] = 1;  // some other world is still to play
  Play(40, 35, 0);
  EndAndTime();
  EXPECT_EQ(g.worldOpen[0], 0);
  EXPECT_EQ(g.scene, 1);
}

TEST_F(StageResultTest, PassingTheLastOpenStageWinsTheGameAfterAPause) {
  OnlyOpen(1);
  Play(40, 35, 0);
  EXPECT_EQ(EndAndTime(), 4 * kResultPauseMs + kGameEndPauseMs);
  EXPECT_EQ(g.scene, SceneCode::AllCleared);
}

TEST_F(StageResultTest, AFailedStageCostsALifeAndTheLastLifeEndsTheGame) {
  g.lives = 2;
  Play(10, 5, 0);
  EXPECT_EQ(EndAndTime(), 4 * kResultPauseMs);
  EXPECT_EQ(g.lives, 1);
  EXPECT_EQ(g.scene, 1);
  EXPECT_TRUE(ShowsCommon(kStageFail, 16, 245));
  EXPECT_TRUE(ShowsCommon(kLifeLostNote, 66, 268));
  EXPECT_EQ(Count(TakeSounds(), SoundId::StageFail), 1);
  RepaintNow();
  EXPECT_EQ(g.lives, 1);

  g.resultShown = 0;
  g.stageOver = 0;
  g.stageFailed = 1;  // lost outright: the card flashes red six times
  EXPECT_EQ(EndAndTime(), 4 * kResultPauseMs + 6 * kFlashPauseMs + kGameEndPauseMs);
  EXPECT_EQ(g.lives, 0);
  EXPECT_EQ(g.scene, SceneCode::GameOver);
}

TEST_F(StageResultTest, ALaterShowingOfALostStageDrawsTheRedCardAtOnce) {
  g.stageFailed = 1;
  Play(10, 5, 0);
  EndAndTime();
  EXPECT_EQ(RepaintAndTime(), 0u);
  EXPECT_TRUE(ShowsCommon({kRedCard.x, kRedCard.y, 240, 10}, 0, 0));
}

TEST_F(StageResultTest, NumberLinesSkipLeadingZerosAndNeverNameAGlyphPastNine) {
  auto digit = [](int d) { return SheetRect{kLargeDigitW * d, kLargeDigitsY, kLargeDigitW, kLargeDigitH}; };
  EraseFromScene(0, 0, 240, 295);
  DrawNumberLine(12, 3, 143, 210);
  EXPECT_TRUE(ShowsBackground(143, 210, 11, 15));  // all but the next figure's plate edge
  EXPECT_TRUE(ShowsCommon(digit(1), 155, 210));
  EXPECT_TRUE(ShowsCommon(digit(2), 167, 210));
  EraseFromScene(0, 0, 240, 295);
  DrawNumberLine(1234, 3, 131, 83);  // a thousand shots and more: the line stays 999
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ShowsCommon(digit(9), 131 + 12 * i, 83));
  EXPECT_EQ(DigitAt(-7, 0, 3), 0);
  EXPECT_EQ(DigitAt(1234, 3, 4), 1);
}

TEST_F(StageResultTest, CardFiguresSitOnASolidPlateOfTheCardsColour) {
  // The row just above a figure's cell is all its plate's, where the see-through card
  // would let every other pixel of the stage through; the figure is drawn over it.
  struct Place {
    int x, y, digit;
  };
  auto plateShown = [this](const SheetRect& plate, const Place& p) {
    for (int x = p.x - 1; x <= p.x + kLargeDigitW; ++x) {
      if (WindowPixel(x, p.y - 1) != GetPixel(g.commonSheetDc, plate.x, plate.y)) return false;
    }
    return ShowsCommon({kLargeDigitW * p.digit, kLargeDigitsY, kLargeDigitW, kLargeDigitH}, p.x, p.y);
  };
  StartStage(61);  // the rules card: its time (30) and its requirement (20 at the default level)
  for (const Place& p : {Place{100, 74, 3}, Place{113, 74, 0}, Place{138, 233, 2}, Place{150, 233, 0}}) {
    EXPECT_TRUE(plateShown(kFigurePlate, p)) << p.x << "," << p.y;
  }
  for (const int failed : {0, 1}) {
    StartAndPlay(1);
    g.stageFailed = failed;
    Play(25, 20, 3);
    EndAndTime();
    for (const Place& p : {Place{143, 83, 2}, Place{155, 83, 5}, Place{143, 115, 2}, Place{143, 146, 8}, Place{155, 179, 3}}) {
      EXPECT_TRUE(plateShown(failed != 0 ? kRedFigurePlate : kFigurePlate, p)) << failed << ": " << p.x << "," << p.y;
    }
  }
}

}  // namespace
}  // namespace tumbalo::testing
