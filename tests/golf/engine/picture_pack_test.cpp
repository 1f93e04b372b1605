// The picture pack: lookups by name, a missing or damaged entry ending the program with
// its log line, and the pack builder's round trip.
#include <fstream>
#include <sstream>

#include "golf_fixture.h"

namespace teevale2::testing {
namespace {

class PicturePackTest : public GolfTest {};

// A file that can't be opened leaves the string empty, so a log that was never written shows as a
// failed comparison in the caller.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(PicturePackTest, FindsNamesWithoutRegardToCase) {
  // The stored name and the one asked for differ in case in both stem and extension, so neither
  // part may be compared exactly.
  Start({{"NUM_Q.txr", toolkit::EncodeTxr(FilledPicture(3, 4, 5, 6, 9))}});
  const TxrPicture* picture = display().FindPicture("num_q.TXR");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->x, 3);
  EXPECT_EQ(picture->y, 4);
  EXPECT_EQ(picture->width, 5);
  EXPECT_EQ(picture->height, 6);
  EXPECT_EQ(picture->pixels[0], 9);
}

TEST_F(PicturePackTest, MissingNameWritesTheLogAndEndsTheProgram) {
  Start();
  try {
    // The end of the program arrives here as a ProgramEnded exception carrying the exit code. If
    // the lookup returns instead, FAIL leaves the test at once and the log is not checked.
    display().FindPicture("tree9.txr");
    FAIL() << "the program went on";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.code, -1);
  }
  EXPECT_EQ(ReadText(dataDir() / "texture.exl"), "file tree9.txr not found\n");
}

TEST_F(PicturePackTest, DamagedEntriesCountAsMissing) {
  std::vector<std::uint8_t> cut = toolkit::EncodeTxr(FilledPicture(0, 0, 4, 4, 1));
  cut.resize(100);  // shorter than a header, and the last record of the pack
  std::vector<std::uint8_t> wide = toolkit::EncodeTxr(FilledPicture(0, 0, 4, 4, 1));
  // The picture is 4 wide, so a stride of 2 can't hold a row. The record keeps its full length,
  // which leaves the stride as its only damage.
  wide[16] = 2;  // stride below width
  Start({{"wide.txr", wide}, {"cut.txr", cut}});
  EXPECT_THROW(display().FindPicture("wide.txr"), ProgramEnded);
  EXPECT_THROW(display().FindPicture("cut.txr"), ProgramEnded);
}

TEST(PicturePackBuilder, RoundTripsNamesAndRecords) {
  toolkit::TxrImage plain = CraftedPicture(1, 2, {{1, 2, 3}, {4, 5, 6}});
  toolkit::TxrImage keyed = CraftedPicture(0, 0, {{0, 0, 7, 0}, {8, 0, 0, 0}});
  std::vector<toolkit::PackItem> items{{"a.txr", toolkit::EncodeTxr(plain)}, {"B.TXR", toolkit::EncodeTxrRle(keyed)}};
  std::vector<std::uint8_t> pack = toolkit::BuildPicturePack(items);
  // An entry takes 64 bytes and the two items fill entries 0 and 1, so byte 128 is the first one
  // of entry 2.
  EXPECT_EQ(pack[64 * 2], 0xCD);  // unused entries
  auto read = toolkit::ReadPicturePack(pack);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[1].name, "B.TXR");
  auto a = toolkit::DecodeTxr((*read)[0].record);
  auto b = toolkit::DecodeTxr((*read)[1].record, true);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->image, plain.image);
  EXPECT_EQ(b->image, keyed.image);
  EXPECT_EQ(a->x, 1);
  EXPECT_EQ(a->y, 2);

  // A lookup that ignores case could not tell these two names apart.
  EXPECT_THROW(toolkit::BuildPicturePack({{"a.txr", {}}, {"A.txr", {}}}), std::runtime_error);
  EXPECT_THROW(toolkit::BuildPicturePack({{"picture.bmp", {}}}), std::runtime_error);
  // 60 letters and the 4 of the extension make 64 characters, the length of a whole entry.
  EXPECT_THROW(toolkit::BuildPicturePack({{std::string(60, 'x') + ".txr", {}}}), std::runtime_error);
}

}  // namespace
}  // namespace teevale2::testing
