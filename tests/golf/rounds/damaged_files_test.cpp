// The program itself started on missing, garbage, short and oversized files: it runs,
// creates what is missing and leaves the files it found as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/headless_device.h"
#include "support/program_run.h"

namespace teevale2::testing {
namespace {

namespace fs = std::filesystem;

// Put and Bytes work in the same data folder that Run hands to the program, so a test can plant
// files, start the program on them and compare what is left. The folders belong to the fixture
// object, so each test starts with its own.
class DamagedFilesTest : public ::testing::Test {
 protected:
  handheld::testing::ProgramRun Run() {
    return handheld::testing::RunProgram(TEEVALE2_PROGRAM, folders_, "300 tap 120 230\n600 tap 10 10\n", 1000);
  }
  std::vector<char> Bytes(const char* name) const {
    std::ifstream in(folders_.data() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The folder is created first because an ofstream does not make missing directories.
  void Put(const char* name, const std::vector<char>& bytes) const {
    fs::create_directories(folders_.data());
    std::ofstream out(folders_.data() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // Must stay declared before folders_, whose initializer calls temp_.path(): members are built in
  // declaration order.
  handheld::testing::TempDir temp_;
  handheld::testing::ProgramRunFolders folders_{temp_.path()};
};

TEST_F(DamagedFilesTest, AFirstStartCreatesTheThreeFiles) {
  ASSERT_EQ(Run().status, 0);
  EXPECT_EQ(Bytes("golfdm.sav").size(), 4680u);
  EXPECT_EQ(Bytes("demo.sav").size(), 7296u);
  EXPECT_EQ(Bytes("demo.lst").size(), 34560u);
}

TEST_F(DamagedFilesTest, DamagedFilesAreReadWithoutHarmAndKeptAsTheyAre) {
  std::vector<char> garbage(50000);
  unsigned seed = 7;
  // The fixed seed gives the same garbage on each run. Unsigned arithmetic wraps by definition,
  // and the shift takes higher bits because the low bits of such a generator repeat quickly.
  for (char& c : garbage) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  // The lengths are 0, 3, 1000, 50000 and 8000 bytes. 50000 exceeds all three real file sizes,
  // while 8000 exceeds the first two but falls short of the 34560 of demo.lst.
  const std::vector<std::vector<char>> files = {
      {}, std::vector<char>(garbage.begin(), garbage.begin() + 3), std::vector<char>(garbage.begin(), garbage.begin() + 1000),
      garbage, std::vector<char>(8000, '\xFF')};
  for (const auto& bytes : files) {
    SCOPED_TRACE(bytes.size());
    for (const char* name : {"golfdm.sav", "demo.sav", "demo.lst"}) Put(name, bytes);
    ASSERT_EQ(Run().status, 0);
    for (const char* name : {"golfdm.sav", "demo.sav", "demo.lst"}) EXPECT_EQ(Bytes(name), bytes) << name;
  }
}

}  // namespace
}  // namespace teevale2::testing
