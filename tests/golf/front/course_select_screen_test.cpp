// The course select screen: the course database it builds at start-up (descriptor, slot
// walks, records), stepping through courses, the hole page and OK.
#include "front_fixture.h"

namespace teevale2::testing {
namespace {

using CourseSelectTest = FrontTest;

TEST_F(CourseSelectTest, LoadsTheProgramsCourseIntoTheSlotItsDescriptorNames) {
  Start(CourseDescriptor(5, u"Heath Links", u"Gorse and sand."));
  const CourseSlot& slot = choices().slots[5];
  EXPECT_EQ(slot.used, 1);
  EXPECT_EQ(std::u16string(slot.name), u"Heath Links");
  EXPECT_EQ(std::u16string(slot.description), u"Gorse and sand.");
  EXPECT_EQ(slot.par[2], 5);
  EXPECT_EQ(slot.yards[17], 270);
  EXPECT_EQ(slot.module, handheld::ProgramInstance());
  ASSERT_NE(slot.coursePicture, nullptr);
  EXPECT_EQ(slot.coursePicture->x, 11);
  EXPECT_NE(slot.titlePicture, nullptr);
  EXPECT_EQ(slot.sky, nullptr);  // this module has none
  EXPECT_EQ(courseSelect().usedSlots, 1);
  EXPECT_EQ(choices().slots[0].used, 0);
  EXPECT_EQ(std::u16string(choices().slots[0].name), u"-NONE-");
}

TEST_F(CourseSelectTest, RefusesADescriptorThatIsShortOrNamesASlotOutsideTheTable) {
  for (int slot : {-1, 24, 1000}) {
    SCOPED_TRACE(slot);
    Start(CourseDescriptor(slot, u"Nowhere", u""));
    EXPECT_EQ(courseSelect().usedSlots, 0);
    TearDown();
  }
  std::vector<std::uint8_t> shortDescriptor = CourseDescriptor(0, u"Short", u"");
  shortDescriptor.resize(851);
  Start(shortDescriptor);
  EXPECT_EQ(courseSelect().usedSlots, 0);
  TearDown();
  // A description without its terminator is cut to fit, terminated.
  Start(CourseDescriptor(0, std::u16string(40, u'N'), std::u16string(320, u'd')));
  EXPECT_EQ(std::u16string(choices().slots[0].name), std::u16string(31, u'N'));
  EXPECT_EQ(std::u16string(choices().slots[0].description), std::u16string(319, u'd'));
}

TEST_F(CourseSelectTest, SlotWalksWrapRoundTheTable) {
  Start();
  CourseSelectScreen& screen = courseSelect();
  for (CourseSlot& slot : choices().slots) slot.used = 0;
  EXPECT_EQ(screen.FirstUsedSlot(), -1);
  EXPECT_EQ(screen.NextUsedSlot(0), -1);
  EXPECT_EQ(screen.PreviousUsedSlot(0), -1);
  choices().slots[7].used = 1;
  EXPECT_EQ(screen.NextUsedSlot(7), 7);  // the only one
  EXPECT_EQ(screen.PreviousUsedSlot(7), 7);
  choices().slots[2].used = 1;
  choices().slots[20].used = 1;
  struct Case {
    int from, next, previous, after;
  };
  for (const Case& c : {Case{2, 7, 20, 7}, Case{7, 20, 2, 20}, Case{20, 2, 7, -1}, Case{10, 20, 7, 20}, Case{23, 2, 20, -1}}) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(screen.NextUsedSlot(c.from), c.next);
    EXPECT_EQ(screen.PreviousUsedSlot(c.from), c.previous);
    EXPECT_EQ(screen.NextUsedSlotAfter(c.from), c.after);
  }
  EXPECT_EQ(screen.FirstUsedSlot(), 2);
}

TEST_F(CourseSelectTest, PreviousAndNextKeepASingleCourse) {
  Start();
  Tap("title_b1.txr");
  Tap("gsetup_course_on.txr");
  ASSERT_EQ(Current(), kCourseSelectScreen);
  Tap("cselect_next_on.txr");
  EXPECT_EQ(choices().currentSlot, 0);
  Tap("cselect_prev_on.txr");
  EXPECT_EQ(choices().currentSlot, 0);
}

TEST_F(CourseSelectTest, TheHolePageChoosesTheHolesToPlay) {
  Start();
  Tap("title_b1.txr");
  Tap("gsetup_course_on.txr");
  CourseSelectScreen& screen = courseSelect();
  // Holes chosen before are forgotten: the page opens on hole 1 alone.
  choices().holeSkip[0] = 1;
  choices().holeSkip[5] = 0;
  Tap("cselect_hole_sel_on.txr");
  ASSERT_EQ(screen.holePageOpen, 1);
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(choices().holeSkip[i], i == 0 ? 0 : 1) << i;
  // Cells: hole 12 lies in the right column's third row; the cell's top row hits too.
  Tap(10 + 60 + 5, 159 + 20);
  EXPECT_EQ(choices().holeSkip[11], 0);
  Tap(10 + 2, 159);
  EXPECT_EQ(choices().holeSkip[0], 1);
  // Reset: some holes skipped, so all are played; then all are skipped.
  Tap("course_hole_reset.txr");
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(choices().holeSkip[i], 0) << i;
  Tap("course_hole_reset.txr");
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(choices().holeSkip[i], 1) << i;
  // OK with no hole: the message, and the screen stays.
  Tap("cselect_ok_on.txr");
  EXPECT_EQ(Message(), u"Select a hall");
  EXPECT_EQ(Current(), kCourseSelectScreen);
  Answer(true);
  Tap(10 + 60 + 5, 159 + 80);  // hole 18
  // OK goes back to the setup screen without its set-up: the choice stays.
  Tap("cselect_ok_on.txr");
  EXPECT_EQ(Current(), kGameSetupScreen);
  EXPECT_EQ(choices().holeSkip[17], 0);
  EXPECT_EQ(choices().holeSkip[0], 1);
  // The page closes again on its button; cells are then not there.
  Tap("gsetup_course_on.txr");
  Tap("cselect_hole_sel_on.txr");
  EXPECT_EQ(screen.holePageOpen, 0);
  EXPECT_EQ(screen.FindHit(12, 165), -1);
}

TEST_F(CourseSelectTest, TheResetButtonDoesNotOverlapAnyHoleCell) {
  Start();
  const TxrPicture& reset = Picture("course_hole_reset.txr");
  EXPECT_GE(reset.x, 10 + 120);
  const TxrPicture& mark = Picture("course_hole_menu_on.txr");
  EXPECT_LE(mark.width, 60);
  EXPECT_LE(mark.height, 10);
}

TEST_F(CourseSelectTest, AMissingRecordFileIsCreatedAndAnExistingOneRead) {
  Start();
  EXPECT_EQ(std::filesystem::file_size(DataFile("demo.lst")), 34560u);
  // A record written by an earlier run is read back into its slot's table.
  choices().slots[0].tables[kNormalScores].entries[0].value = 68;
  WriteRecords(choices());
  TearDown();
  Start();
  EXPECT_EQ(choices().slots[0].tables[kNormalScores].entries[0].value, 68);
  EXPECT_EQ(choices().slots[0].used, 1);
}

// Records a damaged file holds are read as far as they are whole and safe: the course
// stays loaded, the screens work, and the file is left as it was.
TEST_F(CourseSelectTest, ADamagedRecordFileKeepsTheCourseAndIsLeftAsItWas) {
  std::vector<std::uint8_t> garbage(1000);
  unsigned seed = 11;
  for (std::uint8_t& b : garbage) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  for (std::size_t size : {std::size_t{5}, std::size_t{1000}}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> bytes(garbage.begin(), garbage.begin() + static_cast<std::ptrdiff_t>(size));
    PutDataFile("demo.lst", bytes);
    Start();
    EXPECT_EQ(choices().slots[0].used, 1);
    EXPECT_EQ(std::u16string(choices().slots[0].name), u"Test Links");
    for (const RecordTable& table : choices().slots[0].tables) {
      for (const CourseRecordEntry& entry : table.entries) {
        EXPECT_GE(entry.value, 0);
        EXPECT_GE(entry.character, 0);
        EXPECT_LE(entry.character, 2);
      }
    }
    Tap("title_b1.txr");
    Tap("gsetup_course_on.txr");
    Tap("cselect_hole_sel_on.txr");
    Tap("cselect_ok_on.txr");
    EXPECT_EQ(Current(), kGameSetupScreen);
    EXPECT_EQ(DataFileBytes("demo.lst"), bytes);
    TearDown();
  }
}

}  // namespace
}  // namespace teevale2::testing
