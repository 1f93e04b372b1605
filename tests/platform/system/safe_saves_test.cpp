// Saves are all or nothing, failures are told, and the data folder is the boundary.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "core/system/file_system.h"
#include "handheld/files.h"
#include "handheld/registry.h"
#include "support/headless_device.h"
#include "text/utf_codec.h"

namespace handheld {
namespace {

namespace fs = std::filesystem;

// Each test gets a device on a "data" folder one level below the scratch folder, so things can be
// placed outside the data folder and still be cleaned up with it.
class SafeSavesTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so scratch_ has to stay above handheld_: its
  // path is needed to make the options.
  SafeSavesTest() : handheld_(MakeOptions(scratch_)) {}

  static Options MakeOptions(const testing::TempDir& scratch) {
    Options options;
    options.dataDir = (scratch.path() / "data").string();
    fs::create_directories(options.dataDir);
    return options;
  }

  fs::path Data() const { return scratch_.path() / "data"; }
  FileFaults& Faults() { return handheld_.device().files().faults(); }
  std::vector<std::string> FileLog() { return handheld_.device().log().Details("file"); }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  // A set, since a folder lists its entries in no fixed order.
  std::set<std::string> DataEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data())) names.insert(entry.path().filename());
    return names;
  }

  // The two ways a game saves: a file handle and a run-time stream. True when the save
  // reported success all the way.
  using Saver = std::function<bool(const char16_t* name, const std::string& bytes)>;
  static bool SaveThroughHandle(const char16_t* name, const std::string& bytes) {
    HANDLE h = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool wrote = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
    // The close comes first in the condition so that it runs even after a failed write. Its result
    // counts too, because the save reaches the real file only at the close.
    return CloseHandle(h) != 0 && wrote;
  }
  static bool SaveThroughStream(const char16_t* name, const std::string& bytes) {
    std::FILE* stream = crt::_wfopen(name, u"wb");
    if (stream == nullptr) return false;
    bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // As above, the close must run whatever the write did. The stream buffers, so a full disk may
    // show only when fclose flushes it.
    return std::fclose(stream) == 0 && wrote;
  }

  testing::TempDir scratch_;
  testing::HeadlessDevice handheld_;
};

TEST_F(SafeSavesTest, ASaveEitherLandsWholeOrLeavesTheOldFile) {
  const struct {
    const char* name;
    Saver save;
  } savers[] = {{"handle", SaveThroughHandle}, {"stream", SaveThroughStream}};
  // The faults strike at three stages: making the new file, filling it, and putting it in the old
  // one's place. The old save must survive each of them.
  const struct {
    const char* name;
    FileStep step;
    int error;  // 0: no fault
  } faults[] = {
      {"no fault", FileStep::Write, 0},
      {"read-only folder", FileStep::Create, EROFS},
      {"disk full while writing", FileStep::Write, ENOSPC},
      {"flush or rename refused", FileStep::Commit, EIO},
  };
  for (const auto& saver : savers) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(saver.name) + ", " + fault.name);
      // Puts the old contents back for every pass, since a pass without a fault has replaced them.
      Put(Data() / "save.dat", "the old save");
      Faults().Inject(fault.step, fault.error);
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(saver.save(u"\\save.dat", "new"), fault.error == 0);
      ::testing::internal::GetCapturedStderr();
      // An injected fault stays until it is set to 0, and all eight passes use the same device.
      Faults().Inject(fault.step, 0);
      EXPECT_EQ(Contents(Data() / "save.dat"), fault.error == 0 ? "new" : "the old save");
      // Checked after failures as well, so a save that breaks off has to clear up its own partial
      // file.
      EXPECT_EQ(DataEntries(), std::set<std::string>{"save.dat"}) << "no temporary file left behind";
    }
  }
}

TEST_F(SafeSavesTest, AProgramKilledBeforeTheCloseLeavesTheOldFileAndTheNextSaveWorks) {
  Put(Data() / "save.dat", "the old save");
  // Nothing is really killed here: the file is read from disk while the handle is still open,
  // which is the state a killed program would leave.
  HANDLE h = CreateFileW(u"\\save.dat", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(h, "ne", 2, &written, nullptr));
  // Emptied and half written as far as the handle goes; on the disk, untouched until the close.
  EXPECT_EQ(Contents(Data() / "save.dat"), "the old save");
  // The handle answers for its own pending contents, two bytes so far, and not for the 12 of the
  // file on disk.
  EXPECT_EQ(GetFileSize(h, nullptr), 2u);
  ASSERT_TRUE(WriteFile(h, "w", 1, &written, nullptr));
  ASSERT_TRUE(CloseHandle(h));
  EXPECT_EQ(Contents(Data() / "save.dat"), "new");

  // What a killed run leaves behind is taken over by the next save.
  for (const auto& entry : fs::directory_iterator(Data())) EXPECT_EQ(entry.path().filename(), "save.dat");
  // Plants a leftover under the temporary name. The next save must neither fail on it nor mix its
  // bytes in, and the name must be gone afterwards.
  Put(Data() / "save.dat:saving", "half a save");
  ASSERT_TRUE(SaveThroughHandle(u"\\save.dat", "newer"));
  EXPECT_EQ(Contents(Data() / "save.dat"), "newer");
  EXPECT_EQ(DataEntries(), std::set<std::string>{"save.dat"});
}

TEST_F(SafeSavesTest, AHandleThatChangesNothingLeavesTheFileAlone) {
  Put(Data() / "save.dat", "kept");
  struct stat before {};
  ::stat((Data() / "save.dat").c_str(), &before);
  // Opened for writing too, but only read from, so the close has nothing to save.
  HANDLE h = CreateFileW(u"\\save.dat", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  char buffer[8] = {};
  DWORD read = 0;
  ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &read, nullptr));
  EXPECT_EQ(std::string(buffer, read), "kept");
  ASSERT_TRUE(CloseHandle(h));
  struct stat after {};
  ::stat((Data() / "save.dat").c_str(), &after);
  // A save puts a new file in place, which would change the inode; the same number means none took
  // place.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_TRUE(FileLog().empty());

  // Emptying is a change the handheld made at once: it lands at the close.
  HANDLE empties = CreateFileW(u"\\save.dat", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_TRUE(CloseHandle(empties));
  EXPECT_EQ(Contents(Data() / "save.dat"), "");
}

TEST_F(SafeSavesTest, AFailedSaveIsLoggedEachTimeAndToldOnStderrOnce) {
  ASSERT_TRUE(SaveThroughHandle(u"\\save.dat", "first"));
  ::testing::internal::CaptureStderr();
  Faults().Inject(FileStep::Create, EROFS);
  EXPECT_FALSE(SaveThroughHandle(u"\\save.dat", "second"));
  Faults().Inject(FileStep::Create, 0);
  // Left in force to the end of the test, so the registry's own write fails for the same reason as
  // the stream's.
  Faults().Inject(FileStep::Write, ENOSPC);
  EXPECT_FALSE(SaveThroughStream(u"\\other.dat", "third"));
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Test", 0, nullptr, 0, 0, nullptr, &key, nullptr);
  RegCloseKey(key);
  std::string err = ::testing::internal::GetCapturedStderr();
  // The log has the one success and all three failures in order, while stderr below has only the
  // first failure.
  EXPECT_EQ(FileLog(), (std::vector<std::string>{"write \\save.dat", "failed write \\save.dat: Read-only file system",
                                                 "failed write \\other.dat: No space left on device",
                                                 "failed write registry: No space left on device"}));
  EXPECT_NE(err.find("cannot save \\save.dat in " + Data().string() + " (Read-only file system)"), std::string::npos)
      << err;
  // The only line break is the last character, so exactly one line was printed.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line a run: " << err;
}

TEST_F(SafeSavesTest, NothingOutsideTheDataFolderIsReachedThroughLinks) {
  fs::path outside = scratch_.path() / "secret";
  Put(outside, "outside");
  fs::create_directory(scratch_.path() / "elsewhere");
  fs::create_symlink(outside, Data() / "link.sav");
  // This link's target does not exist. Following it for a save would create a file outside the
  // folder, which the check on "ghost" below would catch.
  fs::create_symlink(scratch_.path() / "ghost", Data() / "ghost.sav");
  // Here the link is a folder on the way to the name and not the last part, so the whole path has
  // to be checked.
  fs::create_directory_symlink(scratch_.path() / "elsewhere", Data() / "dir");
  ::testing::internal::CaptureStderr();
  for (const char16_t* name : {u"\\link.sav", u"\\ghost.sav", u"\\dir\\x.sav"}) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_FALSE(SaveThroughHandle(name, "overwritten"));
    EXPECT_FALSE(SaveThroughStream(name, "overwritten"));
    EXPECT_EQ(CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    WIN32_FIND_DATAW found{};
    // A search must not reveal that the target is there, either.
    EXPECT_EQ(FindFirstFileW(name, &found), INVALID_HANDLE_VALUE);
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Contents(outside), "outside");
  EXPECT_FALSE(fs::exists(scratch_.path() / "ghost"));
  EXPECT_TRUE(fs::is_empty(scratch_.path() / "elsewhere"));
  EXPECT_EQ(FileLog().front(), "failed write \\link.sav: it is a link out of the data folder");

  // A link that stays inside is the file it names: the save lands there, the link stays.
  Put(Data() / "real.sav", "old");
  fs::create_symlink("real.sav", Data() / "alias.sav");
  ASSERT_TRUE(SaveThroughHandle(u"\\alias.sav", "new"));
  // Had the save replaced the name it was given, the link would now be a plain file and real.sav
  // would still hold the old text.
  EXPECT_TRUE(fs::is_symlink(Data() / "alias.sav"));
  EXPECT_EQ(Contents(Data() / "real.sav"), "new");
}

TEST_F(SafeSavesTest, AFifoInASavesOrTheRegistrysPlaceIsRefusedAtOnce) {
  // Opening a FIFO in the ordinary way waits for the other end, so a call that failed to refuse it
  // would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((Data() / "pipe.sav").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((Data() / "registry.txt").c_str(), 0600), 0);
  fs::create_directory(Data() / "folder.sav");
  ::testing::internal::CaptureStderr();
  for (const char16_t* name : {u"\\pipe.sav", u"\\folder.sav"}) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_EQ(CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(crt::_wfopen(name, u"rb"), nullptr);
    EXPECT_FALSE(SaveThroughHandle(name, "x"));
    EXPECT_FALSE(SaveThroughStream(name, "x"));
  }
  HKEY key = nullptr;
  // The key is still created although its file cannot be read; the registry then works from
  // memory.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Test", 0, nullptr, 0, 0, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("registry.txt cannot be read (it is not a regular file)"), std::string::npos) << err;
  // Both are still FIFOs, so no save was renamed over them.
  EXPECT_TRUE(fs::is_fifo(Data() / "pipe.sav"));
  EXPECT_TRUE(fs::is_fifo(Data() / "registry.txt"));
}

}  // namespace
}  // namespace handheld
