// Every save that cannot be made is told: in the run log each time, on stderr once a run,
// whether the open refuses it or a write does, through a file handle or a stream.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "handheld/files.h"
#include "handheld/crt.h"
#include "support/headless_device.h"
#include "support/permission_bits.h"

namespace handheld {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The two ways a game saves; true when the save reported success all the way.
bool SaveThroughHandle(const char16_t* name) {
  HANDLE h = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool wrote = WriteFile(h, "new", 3, &written, nullptr) != 0;
  return CloseHandle(h) != 0 && wrote;
}

bool SaveThroughStream(const char16_t* name) {
  std::FILE* stream = crt::_wfopen(name, u"wb");
  if (stream == nullptr) return false;
  bool wrote = std::fwrite("new", 1, 3, stream) == 3;
  return std::fclose(stream) == 0 && wrote;
}

struct Case {
  const char* what;
  const char16_t* name;                    // the save, as the game names it
  std::function<void(const fs::path&)> setUp;  // given the data folder, before the device starts
  std::string logged;                      // how the run log tells the failure
  bool needsPermissionBits = false;        // run where the bits bind (not as the superuser)
};

TEST(FailedSaves, EveryWayASaveCanFailIsToldInTheLogAndOnceOnStderr) {
  const Case cases[] = {
      {"a folder in the save's place", u"\\korvn.dat", [](const fs::path& data) { fs::create_directory(data / "korvn.dat"); },
       "failed write \\korvn.dat: it is a folder"},
      {"a save nobody may read", u"\\korvn.dat",
       [](const fs::path& data) {
         Put(data / "korvn.dat", "old");
         ::chmod((data / "korvn.dat").c_str(), 0000);
       },
       "failed write \\korvn.dat: Permission denied", true},
      {"a save that may only be written", u"\\korvn.dat",
       [](const fs::path& data) {
         Put(data / "korvn.dat", "old");
         ::chmod((data / "korvn.dat").c_str(), 0200);
       },
       "failed write \\korvn.dat: Permission denied", true},
      {"a read-only save", u"\\korvn.dat",
       [](const fs::path& data) {
         Put(data / "korvn.dat", "old");
         ::chmod((data / "korvn.dat").c_str(), 0400);
       },
       "failed write \\korvn.dat: Permission denied", true},
      // The log shows the name as given, a control character in it as "?".
      {"a name the handheld refuses", u"\\kor\nvn?.dat", [](const fs::path&) {},
       "failed write \\kor?vn?.dat: the name is refused"},
      {"the name of the device's own file", u"Registry.TXT", [](const fs::path&) {},
       "failed write \\Registry.TXT: the name is kept for the device's own files"},
      {"a missing folder on the way", u"\\saves\\korvn.dat", [](const fs::path&) {},
       "failed write \\saves\\korvn.dat: its folder does not exist"},
      {"a data folder that cannot be made", u"\\korvn.dat",
       [](const fs::path& data) {
         fs::remove(data);
         Put(data, "a file where the folder should be");
       },
       "failed write \\korvn.dat: the data folder cannot be made ("},
  };
  auto run = [](const Case& c) {
    SCOPED_TRACE(c.what);
    testing::TempDir scratch;
    fs::path data = scratch.path() / "data";
    fs::create_directory(data);
    c.setUp(data);
    const bool hadSave = fs::is_regular_file(data / "korvn.dat");
    ::testing::internal::CaptureStderr();
    std::vector<std::string> log;
    {
      Options options;
      options.dataDir = data.string();
      testing::HeadlessDevice handheld(options);
      EXPECT_FALSE(SaveThroughHandle(c.name));
      EXPECT_FALSE(SaveThroughStream(c.name));
      log = handheld.device().log().Details("file");
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log);
    for (const std::string& line : log) EXPECT_TRUE(line.starts_with(c.logged)) << line;
    std::size_t told = err.find("handheld: cannot save ");
    EXPECT_NE(told, std::string::npos) << err;
    EXPECT_EQ(err.find("handheld: cannot save ", told + 1), std::string::npos) << "told once a run: " << err;
    if (hadSave) {
      ::chmod((data / "korvn.dat").c_str(), 0600);
      EXPECT_EQ(Contents(data / "korvn.dat"), "old");
    }
  };
  for (const Case& c : cases) {
    if (c.needsPermissionBits) {
      testing::WherePermissionsBind([&] { run(c); });
    } else {
      run(c);
    }
  }
}

// Opens that only read, and the answers the game asked for, are no failed saves.
TEST(FailedSaves, ReadingAndTheAnswersAskedForAreNotFailures) {
  testing::TempDir scratch;
  Options options;
  options.dataDir = scratch.path().string();
  Put(scratch.path() / "there.dat", "old");
  fs::create_directory(scratch.path() / "folder.dat");
  testing::HeadlessDevice handheld(options);
  EXPECT_EQ(CreateFileW(u"\\missing.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"\\folder.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"\\bad?.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"\\there.dat", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"\\missing.dat", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(crt::fopen("\\missing.dat", "rb"), nullptr);
  EXPECT_EQ(crt::fopen("\\missing.dat", "r+b"), nullptr);
  EXPECT_EQ(crt::fopen("\\folder.dat", "rb"), nullptr);
  EXPECT_TRUE(handheld.device().log().Details("file").empty());
}

}  // namespace
}  // namespace handheld
