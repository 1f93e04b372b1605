// The score card and the finish screens: the skins money, stepping through the seats, the
// winner, and leaving the finish for the title.
#include <gtest/gtest.h>

#include "golf/front/finish_screen.h"
#include "golf/front/game_setup_screen.h"
#include "golf/front/score_card_screen.h"
#include "golf/rounds/round_rules.h"
#include "record_screens_fixture.h"

namespace teevale2::testing {
namespace {

// Seats with these strokes on hole 0 (0: the seat takes no part).
void Seats(RoundPlayer (&seats)[kSeatCount], std::initializer_list<int> strokes) {
  int seat = 0;
  for (int s : strokes) {
    seats[seat] = ClearedSeat(seat);
    seats[seat].active = s > 0;
    seats[seat].strokes[0] = s;
    ++seat;
  }
}

TEST(SkinsMoneyTest, TheBestScoreWinsWhatTheOthersLost) {
  const struct {
    std::initializer_list<int> strokes;
    long long expected[kSeatCount];
  } cases[] = {
      {{4, 5, 6, 0}, {3, -1, -2, 0}},
      {{4, 4, 6, 0}, {2, 2, -2, 0}},  // a tie for the best: both win, the tie counts nothing
      {{3, 6, 0, 6}, {6, -3, 0, -3}},
      {{5, 5, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    RoundPlayer seats[kSeatCount];
    Seats(seats, c.strokes);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seats[seat].active) {
        EXPECT_EQ(SkinsStrokes(seats, 0, seat), c.expected[seat]) << seat;
      }
    }
  }
  // Every digit of a large amount: a prize of 9999 and a lead of three strokes.
  RoundPlayer seats[kSeatCount];
  Seats(seats, {3, 6, 0, 0});
  EXPECT_EQ(NumberText(SkinsStrokes(seats, 0, 0) * 9999), u"29997");
  EXPECT_EQ(NumberText(SkinsStrokes(seats, 0, 1) * 9999), u"-29997");
}

TEST(SkinsMoneyTest, MoneyIsShownOnlyInASkinsGameOfPeople) {
  RoundPlayer seats[kSeatCount];
  Seats(seats, {4, 5, 0, 0});
  EXPECT_TRUE(ShowsSkinsMoney(seats, 1));
  EXPECT_FALSE(ShowsSkinsMoney(seats, 0));
  seats[1].cpu = 1;
  EXPECT_FALSE(ShowsSkinsMoney(seats, 1));
  Seats(seats, {4, 0, 0, 0});
  EXPECT_FALSE(ShowsSkinsMoney(seats, 1));
}

TEST(RoundWinnerTest, FewestStrokesOverTheRoundWins) {
  const struct {
    std::initializer_list<int> perHole;  // the same strokes on each of the 18 holes
    int winner;
  } cases[] = {
      {{5, 4, 6, 0}, 1},
      {{4, 4, 0, 0}, 0},
      {{0, 5, 4, 4}, 2},    // a tie: the lower seat; seat 1 takes no part
      {{40, 50, 0, 0}, 0},  // 720 and 900 strokes never win: seat 1 is named
      {{0, 40, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    RoundPlayer seats[kSeatCount];
    Seats(seats, c.perHole);
    for (RoundPlayer& seat : seats) {
      for (std::int32_t& strokes : seat.strokes) strokes = seat.strokes[0];
    }
    EXPECT_EQ(RoundWinner(seats), c.winner);
  }
}

class ScoreCardTest : public RecordScreensTest {
 protected:
  ScoreCardScreen& Card() { return *static_cast<ScoreCardScreen*>(app().scoreCardScreen); }
  static constexpr int kButtonY = 298;
  static constexpr int kPreviousX = 40, kNextX = 120, kOkX = 190;
};

TEST_F(ScoreCardTest, NextAndPreviousGoRoundTheSeatsThatPlay) {
  SetUpRound(4, 9);
  data().seats[1].active = 0;
  Show(kRoundScreen);
  Show(kScoreCardScreen);
  Shot("score-card");
  EXPECT_EQ(Card().shownSeat, 0);
  const int forward[] = {2, 3, 0, 2};
  for (int seat : forward) {
    Tap(kNextX, kButtonY);
    EXPECT_EQ(Card().shownSeat, seat);
  }
  const int backward[] = {0, 3, 2};
  for (int seat : backward) {
    Tap(kPreviousX, kButtonY);
    EXPECT_EQ(Card().shownSeat, seat);
  }
  Tap(kOkX, kButtonY);
  EXPECT_EQ(app().currentId, kRoundScreen);

  // A later round with only seat 0: the card kept on seat 2 moves to it, and stays there.
  SetUpRound(1, 3);
  Show(kScoreCardScreen);
  EXPECT_EQ(Card().shownSeat, 0);
  Tap(kNextX, kButtonY);
  Tap(kPreviousX, kButtonY);
  EXPECT_EQ(Card().shownSeat, 0);
}

TEST_F(ScoreCardTest, TheMoneyLabelComesOnlyWithASkinsGame) {
  // The prize comes from the setup screen's text.
  auto& setup = *static_cast<GameSetupScreen*>(app().gameSetupScreen);
  EXPECT_EQ(SetupSkinsPrize(), 0);
  CopyName(setup.prize, 5, u"9999");
  EXPECT_EQ(SetupSkinsPrize(), 9999);
  CopyName(setup.prize, 5, u"");
  EXPECT_EQ(SetupSkinsPrize(), 0);
  CopyName(setup.prize, 5, u"100");
  SetUpRound(3, 5);
  app().holeIndex = 4;
  Show(kScoreCardScreen);
  const int plain = Back(20, 262);
  Show(kRoundScreen);
  data().skinsOn = 1;
  Show(kScoreCardScreen);
  Shot("score-card-skins");
  EXPECT_NE(Back(20, 262), plain);
  // Not with a computer seat in the round.
  data().seats[2].cpu = 1;
  Show(kRoundScreen);
  Show(kScoreCardScreen);
  EXPECT_EQ(Back(20, 262), plain);
}

TEST_F(ScoreCardTest, FinishingSendsTheRoundToTheTitleWithEveryHoleChosenAgain) {
  SetUpRound(2, 18);
  choices().holeSkip[3] = 1;
  Show(kFinishScreen);
  Shot("finish");
  Tap(20, 20);  // not the button
  EXPECT_EQ(app().currentId, kFinishScreen);
  EXPECT_EQ(choices().holeSkip[3], 1);
  Tap(120, 266);
  EXPECT_EQ(app().currentId, kTitleScreen);
  for (std::int32_t skip : choices().holeSkip) EXPECT_EQ(skip, 0);
}

}  // namespace
}  // namespace teevale2::testing
