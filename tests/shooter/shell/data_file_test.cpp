/*
 * Checks how the high scores and settings are stored as little-endian words in a file of 168
 * bytes, and what is kept when that file is missing, short, too long or full of bad values. The
 * tests place raw bytes in the device's data directory and read them into a record preset to known
 * values, or write a record and compare the bytes. Whatever cannot be read leaves the record's
 * earlier value, so the preset decides what a failed read looks like. Reading must also work when
 * nothing can be written.
 */
#include "shooter/shell/data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/system/file_system.h"
#include "support/headless_device.h"

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  // Each pair of digits makes one byte, so "1F0A" gives 0x1F and 0x0A. A single digit left at the
  // end is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The defaults as written: seven entries of score, three letters and check word, then
// Difficulty 1, Sound Quality 0, Graphic Effect 1 and four spare words.
const Bytes kDefaultFile = FromHex(
    "400D0300410000004100000041000000ACC14614"
    "20BF020042000000420000004200000070FDCA2C"
    "007102004300000043000000430000000B88A115"
    "E0220200440000004400000044000000D94DE9FA"
    "C0D4010045000000450000004500000035EB8441"
    "A08601004600000046000000460000006C1D7855"
    "80380100470000004700000047000000E3D47AD1"
    "0100000000000000010000000000000000000000"
    "0000000000000000");

void PutWord(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  // The lowest byte goes first: 1000 is stored as E8 03 00 00. The four bytes from the offset on
  // must already exist, as nothing is resized here.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes Encoded(const DataFileRecord& record) {
  const auto bytes = EncodeDataFile(record);
  return Bytes(bytes.begin(), bytes.end());
}

// Records count as equal when their encoded bytes are, which takes in the check words too.
bool SameRecord(const DataFileRecord& a, const DataFileRecord& b) { return Encoded(a) == Encoded(b); }

DataFileRecord Defaults() {
  DataFileRecord record;
  SetDataFileDefaults(record);
  return record;
}

// Gives the tests raw access to the file with plain streams, so that the expected bytes do not
// depend on the reading and writing code being tested.
class DataFileTest : public handheld::testing::HeadlessDeviceTest {
 protected:
  std::filesystem::path FilePath() { return handheld_.dataDir() / "korvn.dat"; }
  Bytes FileBytes() {
    std::ifstream in(FilePath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void PutFile(const Bytes& bytes) {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(DataFileTest, FirstStartWritesTheDefaultsAndReadsThemBack) {
  DataFileRecord record = Defaults();
  EnsureDataFile(record, kDataFilePath);
  EXPECT_EQ(FileBytes(), kDefaultFile);

  DataFileRecord read;  // starts otherwise, so every word must come from the file
  // The cast to void* tells the compiler that overwriting the object's bytes is intended.
  std::memset(static_cast<void*>(&read), 0x5A, sizeof read);
  ReadDataFile(read, kDataFilePath);
  EXPECT_EQ(Encoded(read), kDefaultFile);

  // An existing file is left as it is.
  PutFile(Bytes(10, 1));
  EnsureDataFile(record, kDataFilePath);
  EXPECT_EQ(FileBytes(), Bytes(10, 1));
}

TEST_F(DataFileTest, WritingTwiceGivesTheSameBytesAndAlteredCheckWordsAreUsed) {
  DataFileRecord record = Defaults();
  WriteDataFile(record, kDataFilePath);
  const Bytes first = FileBytes();
  WriteDataFile(record, kDataFilePath);
  EXPECT_EQ(FileBytes(), first);

  Bytes altered = kDefaultFile;
  // An entry is 20 bytes: the score at 0, three letters at 4, 8 and 12, and the check word at 16.
  // This changes only the first entry's check word, and the score is still taken as stored.
  PutWord(altered, 16, 0xDEADBEEF);
  PutFile(altered);
  DataFileRecord read = Defaults();
  ReadDataFile(read, kDataFilePath);
  EXPECT_EQ(read.entries[0].check, 0xDEADBEEFu);
  EXPECT_EQ(read.entries[0].score, 200000);
}

TEST_F(DataFileTest, RoundTripOfEveryField) {
  DataFileRecord record = Defaults();
  for (int i = 0; i < kHighScoreEntries; ++i) {
    // The scores run from -5 to 6000013, all different and one negative, so swapped entries or a
    // lost sign would show. The letters stay within 0-9 and A-Z, since reading replaces others.
    record.entries[i].score = -5 + 1000003 * i;
    record.entries[i].letters[0] = '0' + i;
    record.entries[i].letters[1] = 'Z' - i;
    record.entries[i].letters[2] = '9';
  }
  record.difficulty = kHard;
  record.soundQuality = kNoSound;
  record.graphicEffect = kMediumGraphics;
  record.spare[3] = 77;
  WriteDataFile(record, kDataFilePath);
  ASSERT_EQ(FileBytes().size(), kDataFileSize);
  // Writing also renews the check words in the caller's record, which is why the record passed in
  // is not constant.
  EXPECT_EQ(record.entries[3].check, CheckWordOf(record.entries[3]));

  DataFileRecord read = Defaults();
  ReadDataFile(read, kDataFilePath);
  EXPECT_TRUE(SameRecord(read, record));
}

TEST_F(DataFileTest, WriteReplacesALongerFileWhole) {
  // 400 bytes are more than the 168 written, so a file not cut down first would keep a tail of
  // 0xEE.
  PutFile(Bytes(400, 0xEE));
  DataFileRecord record = Defaults();
  WriteDataFile(record, kDataFilePath);
  EXPECT_EQ(FileBytes(), kDefaultFile);
}

// The function receives a default record and changes just what the file should have altered. One
// that does nothing means the defaults must survive.
struct BadFileCase {
  const char* name;
  Bytes file;
  void (*expect)(DataFileRecord& expected);  // changes from the defaults
};

Bytes Prefix(std::size_t n) {
  Bytes bytes(kDefaultFile.begin(), kDefaultFile.begin() + static_cast<long>(n));
  // Scores that differ from the defaults, so that what was taken shows.
  for (std::size_t offset = 0; offset + 4 <= n && offset < 140; offset += 20) PutWord(bytes, offset, 1000 + offset);
  return bytes;
}

TEST_F(DataFileTest, ShortOversizedAndGarbageFilesKeepWhatCanBeRead) {
  auto withWords = [](std::initializer_list<std::pair<std::size_t, std::uint32_t>> words) {
    Bytes bytes = kDefaultFile;
    for (auto [offset, value] : words) PutWord(bytes, offset, value);
    return bytes;
  };
  const BadFileCase cases[] = {
      {"empty", {}, [](DataFileRecord&) {}},
      {"three bytes", Bytes{1, 2, 3}, [](DataFileRecord&) {}},
      {"half an entry: whole words only",
       Prefix(10),
       [](DataFileRecord& r) { r.entries[0].score = 1000; }},
      {"entries and one setting and a half",
       [] {
         // 146 bytes hold the seven entries, the whole difficulty word at 140 and two bytes of the
         // sound quality. Only whole words count, so the sound quality keeps its default.
         Bytes b = Prefix(146);
         PutWord(b, 140, 2);
         return b;
       }(),
       [](DataFileRecord& r) {
         for (int i = 0; i < 7; ++i) r.entries[i].score = 1000 + 20 * i;
         r.difficulty = 2;
       }},
      {"oversized: the first 168 bytes count",
       [] {
         // The graphic effect at offset 148 is changed from 1 to 0 to show that the first part is
         // really read, and the filler behind byte 168 must have no effect.
         Bytes b = kDefaultFile;
         PutWord(b, 148, 0);
         b.resize(1000, 0xFF);
         return b;
       }(),
       [](DataFileRecord& r) { r.graphicEffect = 0; }},
      {"settings out of range become defaults",
       withWords({{140, 3}, {144, 0xFFFFFFFF}, {148, 2}}),
       [](DataFileRecord&) {}},
      {"negative difficulty, huge sound quality",
       withWords({{140, 0x80000000}, {144, 0x7FFFFFFF}, {148, 1}}),
       [](DataFileRecord&) {}},
      {"letters outside A-Z and 0-9 become A, scores as stored",
       withWords({{20, 0xFFFFFFFF}, {24, 'a'}, {28, 0}, {32, '\n'}, {44, '@'}, {48, 0x10041}, {52, 'Q'}}),
       [](DataFileRecord& r) {
         // Offset 20 is the second entry's score. All bits set read as -1, and no range is
         // enforced on scores, while the bad letters after it are each replaced.
         r.entries[1].score = -1;
         for (int& letter : r.entries[1].letters) letter = 'A';
         r.entries[2].letters[0] = 'A';
         r.entries[2].letters[1] = 'A';
         r.entries[2].letters[2] = 'Q';
       }},
  };
  for (const BadFileCase& c : cases) {
    PutFile(c.file);
    // The record starts from the defaults for each case, so nothing read in an earlier case can
    // carry over.
    DataFileRecord read = Defaults();
    ReadDataFile(read, kDataFilePath);
    DataFileRecord expected = Defaults();
    // Check words are taken as stored; compare everything else.
    for (int i = 0; i < kHighScoreEntries; ++i) expected.entries[i].check = read.entries[i].check;
    c.expect(expected);
    EXPECT_TRUE(SameRecord(read, expected)) << c.name;
  }
}

TEST_F(DataFileTest, AMissingFileLeavesTheRecordAsItWas) {
  DataFileRecord read = Defaults();
  // The score differs from the default, so a reset to the defaults would be noticed as well as a
  // stray read.
  read.entries[4].score = 31337;
  ReadDataFile(read, kDataFilePath);
  EXPECT_EQ(read.entries[4].score, 31337);
  EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(DataFileTest, AFileThatCannotBeWrittenIsStillRead) {
  DataFileRecord record = Defaults();
  record.entries[0].score = 424242;
  WriteDataFile(record, kDataFilePath);
  // Nothing can be written any more, as in a read-only folder: the scores still load.
  device().files().faults().Inject(handheld::FileStep::Create, EROFS);
  DataFileRecord read = Defaults();
  ReadDataFile(read, kDataFilePath);
  EXPECT_EQ(read.entries[0].score, 424242);
  // The last entry in the file log must still be the one from the save. A read that tried to write
  // and failed would have added its own after it.
  EXPECT_TRUE(device().log().Details("file").back().starts_with("write")) << "reading is no failed save";
}

}  // namespace
}  // namespace korvane
