// The best score, pro record and pro list screens reading the course record tables and
// the player list, and the steps through the used course slots they page with.
#include <gtest/gtest.h>

#include <vector>

#include "golf/front/best_score_screen.h"
#include "golf/front/front_parts.h"
#include "golf/front/pro_list_screen.h"
#include "golf/front/pro_record_screen.h"
#include "record_screens_fixture.h"

namespace teevale2::testing {
namespace {

TEST(ProRecordTextTest, TheRoundsCountsComeBeforeTheCareerTotals) {
  PlayerProfile profile = ClearedProfile();
  for (int category = 0; category < kScoreCategories; ++category) {
    profile.categoryCounts[category] = category;
    profile.categoryTotals[category] = 10 * category + 1;
  }
  profile.categoryTotals[4] = 123456;
  EXPECT_EQ(CategoryLine(profile, true, 0), u"Hall in one(0/1)  Eagle(2/21)  Birdie(3/31)");
  EXPECT_EQ(CategoryLine(profile, true, 1), u"Par(4/123456)  Bogey(5/51)  Double Bogey(6/61)");
  EXPECT_EQ(CategoryLine(profile, false, 0), u"Hall in one(1)  Eagle(21)  Birdie(31)");
  EXPECT_EQ(CategoryLine(profile, false, 1), u"Par(123456)  Bogey(51)  Double Bogey(61)");
}

class RecordsTest : public RecordScreensTest {
 protected:
  BestScoreScreen& Best() { return *static_cast<BestScoreScreen*>(app().bestScoreScreen); }
  ProRecordScreen& Record() { return *static_cast<ProRecordScreen*>(app().proRecordScreen); }
  ProListScreen& List() { return *static_cast<ProListScreen*>(app().proListScreen); }
  // Records of a few rounds on slot 0, pro and normal.
  void PlaySomeRounds() {
    int ada = data().CreateProfile(u"Ada", 0);
    int brook = data().CreateProfile(u"Brook", 2);
    data().CreateProfile(u"Cleo", 1);
    CourseSlot& slot = choices().slots[0];
    InsertRecord(slot.tables[kProScores], false, 78, 0, u"Ada");
    InsertRecord(slot.tables[kProScores], false, 74, 2, u"Brook");
    InsertRecord(slot.tables[kProDrives], true, 262, 2, u"Brook");
    InsertRecord(slot.tables[kNormalScores], false, 91, 0, u"player1");
    InsertRecord(slot.tables[kNormalDrives], true, 231, 0, u"player2");
    data().profiles[ada].bestScore[0] = 78;
    data().profiles[ada].bestDrive[0] = 244;
    data().profiles[brook].bestScore[0] = 74;
    data().profiles[ada].categoryTotals[4] = 31;
    data().profiles[ada].categoryCounts[4] = 7;
  }
};

TEST_F(RecordsTest, BestScoresShowTheFirstCourseAndSwitchViews) {
  PlaySomeRounds();
  Show(kTitleScreen);
  Show(kBestScoreScreen);
  EXPECT_EQ(Best().shownSlot, 0);
  Shot("best-score-pro");
  Tap(148, 300);  // the view
  EXPECT_EQ(Best().view, 0);
  Tick();
  Shot("best-score-normal");
  // One course: next and previous keep it.
  Tap(88, 300);
  EXPECT_EQ(Best().shownSlot, 0);
  Tap(34, 300);
  EXPECT_EQ(Best().shownSlot, 0);
  Tap(206, 300);
  EXPECT_EQ(app().currentId, kTitleScreen);
  Show(kBestScoreScreen);
  EXPECT_EQ(Best().view, 0);  // kept between visits
}

TEST_F(RecordsTest, ThePlayerListOpensAPlayersRecordAndOnlyTheTapRedrawsIt) {
  PlaySomeRounds();
  Show(kTitleScreen);
  Show(kProListScreen);
  Shot("pro-list");
  // An unused row: only a redraw.
  Tap(50, 76 + 20 * 5 + 8);
  EXPECT_EQ(app().currentId, kProListScreen);
  EXPECT_EQ(List().redraw, 1);
  Tick();
  EXPECT_EQ(List().redraw, 0);
  // A repaint of the window does not draw the list again.
  FillBack();
  app().redrawFlags |= kRedrawFrame;
  Tick();
  EXPECT_EQ(Back(120, 160), 0x1234);
  // The second player's row opens the record from the list.
  data().proRecordFromRound = 1;
  Tap(96, 96 + 1);
  EXPECT_EQ(app().currentId, kProRecordScreen);
  EXPECT_EQ(data().proRecordProfile, 1);
  EXPECT_EQ(data().proRecordFromRound, 0);
  Tick();
  Shot("pro-record-from-list");
  Tap(120, 300);  // back
  EXPECT_EQ(app().currentId, kProListScreen);
  Tap(120, 290);  // back to the title
  EXPECT_EQ(app().currentId, kTitleScreen);
}

// A course name too wide for the record's column keeps its first word whole and shortens
// the later ones to initials, from the last; only a name that still does not fit is cut.
TEST_F(RecordsTest, ALongCourseNameIsShortenedWordByWord) {
  GolfDisplay& display = *app().display;
  struct Case {
    std::u16string name, fitsIn, shown;
  };
  for (const Case& c : {Case{u"Larkspur Downs", u"Larkspur Downs", u"Larkspur Downs"},
                        Case{u"Larkspur Downs", u"Larkspur D.", u"Larkspur D."},
                        Case{u"Old Larkspur Downs", u"Old Larkspur D.", u"Old Larkspur D."},
                        Case{u"Old Larkspur Downs", u"Old L. D.", u"Old L. D."},
                        Case{u"Larkspur", u"Larks", u"Larks"}}) {
    SCOPED_TRACE(::testing::Message() << std::string(c.fitsIn.begin(), c.fitsIn.end()));
    EXPECT_EQ(ShortenedName(display, c.name, TextWidth(display, c.fitsIn)), c.shown);
  }
}

TEST_F(RecordsTest, ThePlayerRecordScrollsThroughMoreCoursesThanItsRows) {
  PlaySomeRounds();
  data().proRecordFromRound = 1;
  Show(kProRecordScreen);
  Shot("pro-record-from-round");
  // One course: no scroll bar, and its places do not answer.
  Tap(220, 270);
  EXPECT_EQ(Record().pressedCode, -1);
  EXPECT_EQ(Record().firstShown, 0);
  // Seven courses, not side by side: the rows scroll by used course, two steps at most.
  for (int slot : {3, 4, 9, 12, 20, 22}) {
    choices().slots[slot] = choices().slots[0];
    choices().slots[slot].name[0] = static_cast<WCHAR>(u'A' + slot);
  }
  Show(kProRecordScreen);
  for (int expected : {1, 2, 2}) {
    Tap(220, 270);
    EXPECT_EQ(Record().firstShown, expected);
  }
  Tick();
  Shot("pro-record-scrolled");
  for (int expected : {1, 0, 0}) {
    Tap(220, 188);
    EXPECT_EQ(Record().firstShown, expected);
  }
}

}  // namespace
}  // namespace teevale2::testing
