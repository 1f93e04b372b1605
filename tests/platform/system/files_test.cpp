/*
 * Drives the handheld's file calls and its stdio opens against a real folder on the host, then
 * looks at that folder directly to see what they did. Names are first tested as pure text, through
 * the split into parts; the later tests pass them through a running device to opens, deletes and
 * searches. Host-side helpers plant and read files without the device, so its answers are checked
 * against independent evidence. The last tests start devices of their own, because they need a
 * data folder that cannot be made or one chosen from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/system/file_system.h"
#include "core/system/path_mapping.h"
#include "handheld/files.h"
#include "support/headless_device.h"
#include "support/scoped_env.h"
#include "text/utf_codec.h"
#include "uncreatable_folder.h"

namespace handheld {
namespace {

namespace fs = std::filesystem;

// A device whose data folder lies one level inside a scratch folder, so a test can see
// that nothing lands beside it.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : handheld_(MakeOptions(scratch_)) {}

  // Static, because it runs while the fixture is still being built. It only names the data folder
  // and does not make it, so a test that plants nothing starts without one.
  static Options MakeOptions(const testing::TempDir& scratch) {
    Options options;
    options.dataDir = (scratch.path() / "data").string();
    return options;
  }

  fs::path Data() const { return scratch_.path() / "data"; }

  // Gives an empty string for a file that cannot be opened as well as for an empty one, so compare
  // with non-empty contents or check that the file exists.
  std::string HostContents(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Makes the folder first, since an output stream creates a file but not the folders above it.
  // The device takes no part, so nothing planted here appears in its log.
  void PutHost(const std::string& name, const std::string& bytes) {
    fs::create_directories(Data());
    std::ofstream(Data() / name, std::ios::binary) << bytes;
  }

  // Opens, writes `bytes` at the start, closes; false when the open fails.
  static bool Write(const char16_t* name, DWORD disposition, const std::string& bytes) {
    // Shares nothing, so this open also fails while another handle holds the file with sharing
    // that rules out a writer.
    HANDLE h = CreateFileW(name, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A failed or short write is recorded as a test failure but still returns true; false stands
    // for a refused open alone.
    EXPECT_TRUE(WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
    EXPECT_TRUE(CloseHandle(h));
    return true;
  }

  // By default other readers may join but no writer. The caller has to close the handle, or later
  // writes to the same file are refused.
  static HANDLE OpenRead(const char16_t* name, DWORD share = FILE_SHARE_READ) {
    return CreateFileW(name, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  // Must stay declared before handheld_: members are built in this order and destroyed in reverse,
  // so the folder exists when the options are made and outlives the device that uses it.
  testing::TempDir scratch_;
  testing::HeadlessDevice handheld_;
};

TEST(HandheldPaths, SplitIntoNamesOrRefused) {
  using Names = std::vector<std::string>;
  // One leading separator of either kind is dropped, while a doubled or trailing one leaves an
  // empty part and refuses the path. Parts come out as UTF-8, so U+00E9 becomes the bytes C3 A9,
  // and a lone surrogate, which has no such form, is refused. A part of 255 letters passes and one
  // of 256 does not. The path with a null in it carries its length, 5, because a plain literal
  // would end at "nul".
  const struct {
    std::u16string path;
    std::optional<Names> names;
  } cases[] = {
      {u"\\conduo.sav", Names{"conduo.sav"}},
      {u"Tmbl.dat", Names{"Tmbl.dat"}},
      {u"\\dir\\name", Names{"dir", "name"}},
      {u"/dir/name", Names{"dir", "name"}},
      {u"/etc/passwd", Names{"etc", "passwd"}},  // the handheld's \etc\passwd, inside the folder
      {u"\\caf\u00e9.sav", Names{"caf\xc3\xa9.sav"}},
      {u"...", Names{"..."}},
      {u"", std::nullopt},
      {u"\\", std::nullopt},
      {u"..\\..\\x", std::nullopt},
      {u"\\..\\x", std::nullopt},
      {u"dir\\..\\..\\x", std::nullopt},
      {u"dir\\.\\x", std::nullopt},
      {u"C:\\x", std::nullopt},
      {u"COM1:", std::nullopt},
      {u"\\\\server\\share\\x", std::nullopt},
      {u"dir\\\\x", std::nullopt},
      {u"dir\\", std::nullopt},
      {u"a*b", std::nullopt},
      {u"a?b", std::nullopt},
      {u"<x>", std::nullopt},
      {u"a|b", std::nullopt},
      {u"tab\there", std::nullopt},
      {std::u16string(u"nul\0x", 5), std::nullopt},
      {u"lone\xD800", std::nullopt},
      {std::u16string(260, u'a'), std::nullopt},
      {u"\\" + std::u16string(256, u'a'), std::nullopt},
      {std::u16string(255, u'a'), Names{std::string(255, 'a')}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitHandheldPath(c.path), c.names) << ToUtf8(c.path);
  }
}

TEST_F(FilesTest, EscapeAttemptsNeverTouchAnythingOutsideTheDataFolder) {
  PutHost("keep", "x");
  std::ofstream(scratch_.path() / "secret", std::ios::binary) << "outside";
  // Most of these are refused for their form or as the device's own names. "/etc/passwd" is a
  // valid name that fails because the data folder has no "etc" in it.
  const char16_t* attempts[] = {u"..\\secret", u"..\\..\\x", u"\\..\\secret", u"C:\\secret", u"/etc/passwd",
                                u"\\\\host\\share\\secret", u"\\registry.txt", u"REGISTRY.TXT.tmp"};
  // Each path goes through all four routes, since a refusal in one of them proves nothing about
  // the others.
  for (const char16_t* path : attempts) {
    EXPECT_EQ(OpenRead(path), INVALID_HANDLE_VALUE) << ToUtf8(path);
    EXPECT_FALSE(Write(path, CREATE_ALWAYS, "overwritten")) << ToUtf8(path);
    EXPECT_FALSE(DeleteFileW(path)) << ToUtf8(path);
    EXPECT_EQ(crt::_wfopen(path, u"wb"), nullptr) << ToUtf8(path);
  }
  EXPECT_EQ(HostContents(scratch_.path() / "secret"), "outside");
  // Listing both folders catches stray files under names the test did not foresee, which checking
  // the secret's contents alone would miss.
  std::set<std::string> outside;
  for (const auto& entry : fs::directory_iterator(scratch_.path())) outside.insert(entry.path().filename());
  EXPECT_EQ(outside, (std::set<std::string>{"data", "secret"}));
  std::set<std::string> inside;
  for (const auto& entry : fs::directory_iterator(Data())) inside.insert(entry.path().filename());
  EXPECT_EQ(inside, std::set<std::string>{"keep"});
}

TEST_F(FilesTest, DispositionsCreateKeepOrEmptyTheFile) {
  EXPECT_EQ(OpenRead(u"\\save.dat"), INVALID_HANDLE_VALUE);
  // Emptying needs a file that is already there, and the refused attempt must not leave an empty
  // one behind.
  EXPECT_FALSE(Write(u"\\save.dat", TRUNCATE_EXISTING, "x"));
  EXPECT_FALSE(fs::exists(Data() / "save.dat"));

  // The first CREATE_NEW finds no file and makes it; the same call again fails because the file
  // now exists.
  ASSERT_TRUE(Write(u"\\save.dat", CREATE_NEW, "ABCDEFGH"));
  EXPECT_FALSE(Write(u"\\save.dat", CREATE_NEW, "x"));
  // OPEN_ALWAYS writes over the start and leaves an older, longer tail behind.
  ASSERT_TRUE(Write(u"\\save.dat", OPEN_ALWAYS, "xyz"));
  EXPECT_EQ(HostContents(Data() / "save.dat"), "xyzDEFGH");
  ASSERT_TRUE(Write(u"\\save.dat", CREATE_ALWAYS, "12"));
  EXPECT_EQ(HostContents(Data() / "save.dat"), "12");
  ASSERT_TRUE(Write(u"\\save.dat", TRUNCATE_EXISTING, "3"));
  EXPECT_EQ(HostContents(Data() / "save.dat"), "3");
  ASSERT_TRUE(Write(u"\\new.dat", OPEN_ALWAYS, "n"));
  EXPECT_EQ(HostContents(Data() / "new.dat"), "n");
  // A folder that does not exist is not made for a file.
  EXPECT_FALSE(Write(u"\\nodir\\x.dat", CREATE_ALWAYS, "x"));
}

TEST_F(FilesTest, ReadsStopAtTheEndAndHandlesKeepTheirAccess) {
  PutHost("data.bin", "0123456789");
  HANDLE h = CreateFileW(u"data.bin", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_ARCHIVE, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  char buffer[16] = {};
  // The odd starting value shows that the call itself stores the count, here 4.
  DWORD read = 99;
  ASSERT_TRUE(ReadFile(h, buffer, 4, &read, nullptr));
  EXPECT_EQ(std::string(buffer, read), "0123");
  // Asks for 16 bytes with 6 left of the 10: a short read succeeds and reports what it got.
  ASSERT_TRUE(ReadFile(h, buffer, 16, &read, nullptr));
  EXPECT_EQ(std::string(buffer, read), "456789");
  // At the end a read still succeeds, with a count of 0, so a game has to test the count and not
  // the result.
  ASSERT_TRUE(ReadFile(h, buffer, 16, &read, nullptr));
  EXPECT_EQ(read, 0u);
  EXPECT_TRUE(CloseHandle(h));
  // A closed handle is dead for closing and for reading alike; null and the invalid value are
  // refused in the same way.
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_FALSE(ReadFile(h, buffer, 1, &read, nullptr));
  EXPECT_FALSE(CloseHandle(nullptr));
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));

  HANDLE readOnly = OpenRead(u"data.bin");
  // Starts at 7 so that the 0 below shows a refused write clearing the count.
  DWORD written = 7;
  EXPECT_FALSE(WriteFile(readOnly, "x", 1, &written, nullptr));
  EXPECT_EQ(written, 0u);
  CloseHandle(readOnly);
  HANDLE writeOnly = CreateFileW(u"data.bin", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(ReadFile(writeOnly, buffer, 1, &read, nullptr));
  CloseHandle(writeOnly);
}

TEST_F(FilesTest, SharingFlagsDecideWhetherASecondOpenSucceeds) {
  PutHost("shared.dat", "s");
  HANDLE readers = OpenRead(u"shared.dat", FILE_SHARE_READ);
  ASSERT_NE(readers, INVALID_HANDLE_VALUE);
  // The name in capitals reaches the same file, so sharing is decided per file and not per
  // spelling. Both opens only read and both allow readers, so they can stand together.
  HANDLE secondReader = OpenRead(u"SHARED.DAT", FILE_SHARE_READ);
  EXPECT_NE(secondReader, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Write(u"shared.dat", OPEN_ALWAYS, "w"));
  // Both readers have to go before the next open, which wants to write and would be refused as the
  // one above was.
  CloseHandle(readers);
  CloseHandle(secondReader);

  HANDLE exclusive = CreateFileW(u"shared.dat", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  // Offering to share everything does not help: the handle already open shares nothing, and its
  // terms count too.
  EXPECT_EQ(OpenRead(u"shared.dat", FILE_SHARE_READ | FILE_SHARE_WRITE), INVALID_HANDLE_VALUE);
  // Emptying is refused as well, and leaves the contents alone.
  EXPECT_FALSE(Write(u"shared.dat", CREATE_ALWAYS, ""));
  EXPECT_EQ(HostContents(Data() / "shared.dat"), "s");
  CloseHandle(exclusive);
  // Closing the exclusive handle lifts its hold, so the same file opens again.
  HANDLE again = OpenRead(u"shared.dat");
  EXPECT_NE(again, INVALID_HANDLE_VALUE);
  CloseHandle(again);
}

TEST_F(FilesTest, SetFilePointerMovesFromEachOriginAndRefusesBeforeTheStart) {
  PutHost("seek.bin", "abcdefghij");
  HANDLE h = OpenRead(u"seek.bin");
  char c = 0;
  DWORD read = 0;
  // The position goes to 3, then 3 + 2 = 5, where the letter is 'f'; reading it moves on to 6.
  EXPECT_EQ(SetFilePointer(h, 3, nullptr, FILE_BEGIN), 3u);
  EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_CURRENT), 5u);
  ReadFile(h, &c, 1, &read, nullptr);
  EXPECT_EQ(c, 'f');
  // One before the end of 10 bytes is 9, the last letter. Reading it leaves the position at 10, so
  // going back 20 would land at -10 and is refused.
  EXPECT_EQ(SetFilePointer(h, -1, nullptr, FILE_END), 9u);
  ReadFile(h, &c, 1, &read, nullptr);
  EXPECT_EQ(c, 'j');
  EXPECT_EQ(SetFilePointer(h, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  // With a high half given, the distance is 64 bits wide, and the same variable receives the upper
  // half of the new position.
  LONG high = 0;
  EXPECT_EQ(SetFilePointer(h, 2, &high, FILE_BEGIN), 2u);
  EXPECT_EQ(high, 0);
  // 7 is none of the three origins, so the move is refused.
  EXPECT_EQ(SetFilePointer(h, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
  DWORD sizeHigh = 5;
  EXPECT_EQ(GetFileSize(h, &sizeHigh), 10u);
  EXPECT_EQ(sizeHigh, 0u);
  CloseHandle(h);
}

TEST_F(FilesTest, NamesMatchWithoutRegardToCase) {
  ASSERT_TRUE(Write(u"\\Conduo.SAV", CREATE_ALWAYS, "first"));
  // "FIRST" is as long as "first", so writing over the start replaces the whole text. The file
  // keeps the spelling it was created with, and no second one appears beside it.
  ASSERT_TRUE(Write(u"\\conduo.sav", OPEN_ALWAYS, "FIRST"));
  EXPECT_EQ(HostContents(Data() / "Conduo.SAV"), "FIRST");
  EXPECT_EQ(std::distance(fs::directory_iterator(Data()), fs::directory_iterator()), 1);

  WIN32_FIND_DATAW found{};
  // The search ignores case but reports the name as stored. Without a wildcard there is one match,
  // so asking for the next fails, and a search handle closes just once.
  HANDLE find = FindFirstFileW(u"\\CONDUO.sav", &found);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(std::u16string(found.cFileName), u"Conduo.SAV");
  EXPECT_EQ(found.nFileSizeLow, 5u);
  EXPECT_FALSE(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(FindNextFileW(find, &found));
  EXPECT_TRUE(FindClose(find));
  EXPECT_FALSE(FindClose(find));

  EXPECT_EQ(FindFirstFileW(u"\\missing.sav", &found), INVALID_HANDLE_VALUE);
  EXPECT_TRUE(DeleteFileW(u"CONDUO.SAV"));
  EXPECT_FALSE(DeleteFileW(u"CONDUO.SAV"));
  EXPECT_EQ(FindFirstFileW(u"\\conduo.sav", &found), INVALID_HANDLE_VALUE);
}

TEST_F(FilesTest, StdioOpensRealStreamsOnHandheldPaths) {
  std::FILE* out = crt::fopen("\\golfdm.sav", "wb");
  ASSERT_NE(out, nullptr);
  const int record[3] = {1, -2, 3};
  EXPECT_EQ(std::fwrite(record, sizeof(record), 1, out), 1u);
  // Closing flushes the stream's buffer; the reopening below, by the wide call and in capitals,
  // then finds the whole record.
  std::fclose(out);

  std::FILE* in = crt::_wfopen(u"\\GOLFDM.SAV", u"rb");
  ASSERT_NE(in, nullptr);
  int back[3] = {};
  EXPECT_EQ(std::fread(back, sizeof(back), 1, in), 1u);
  std::fclose(in);
  EXPECT_EQ(std::vector<int>(back, back + 3), std::vector<int>(record, record + 3));

  std::FILE* text = crt::fopen("texture.exl", "wt");
  ASSERT_NE(text, nullptr);
  std::fprintf(text, "file %s not found\n", "sky");
  std::fclose(text);
  // Text mode leaves the line end as a single newline on the host.
  EXPECT_EQ(HostContents(Data() / "texture.exl"), "file sky not found\n");

  EXPECT_EQ(crt::fopen("\\missing.sav", "rb"), nullptr);
  // Malformed modes give null like a missing file does: an empty one, an unknown letter, or a plus
  // sign in front.
  for (const char* mode : {"", "x", "rw", "wq", "+r"}) EXPECT_EQ(crt::fopen("\\m.sav", mode), nullptr) << mode;
  EXPECT_EQ(crt::fopen(nullptr, "rb"), nullptr);
}

TEST_F(FilesTest, EveryFileWrittenIsLoggedOncePerOpening) {
  PutHost("read.dat", "r");
  // Opened with write access but never written through, so this handle adds no line to the log.
  HANDLE reader = CreateFileW(u"\\read.dat", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
  CloseHandle(reader);
  HANDLE writer = CreateFileW(u"\\conduo.sav", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  DWORD written = 0;
  // Two writes through one handle make a single line.
  WriteFile(writer, "ab", 2, &written, nullptr);
  WriteFile(writer, "cd", 2, &written, nullptr);
  CloseHandle(writer);
  // A stream opened for writing gets its line even though no byte is put into it; reopening it to
  // read adds none.
  std::fclose(crt::fopen("\\demo.lst", "wb"));
  std::fclose(crt::fopen("\\demo.lst", "rb"));
  DeleteFileW(u"\\demo.lst");
  EXPECT_EQ(handheld_.device().log().Details("file"),
            (std::vector<std::string>{"write \\conduo.sav", "write \\demo.lst", "delete \\demo.lst"}));
}

TEST(DataFolder, OneThatCannotBeCreatedIsReportedOnceAndEveryOpenFails) {
  testing::TempDir scratch;
  testing::HeadlessDevice handheld(testing::WithUncreatableDataFolder(scratch));
  ::testing::internal::CaptureStderr();
  // Four calls of different kinds each run into the missing folder, so a message per call would
  // show up as repeats.
  EXPECT_EQ(CreateFileW(u"\\a.sav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileW(u"\\a.sav", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(crt::fopen("\\a.sav", "wb"), nullptr);
  WIN32_FIND_DATAW found{};
  EXPECT_EQ(FindFirstFileW(u"\\a.sav", &found), INVALID_HANDLE_VALUE);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot create the data folder"), std::string::npos) << err;
  // The second search starts one character past the first hit, so finding nothing means the
  // message came once.
  EXPECT_EQ(err.find("cannot create", err.find("cannot create") + 1), std::string::npos) << err;
}

TEST(DataFolder, DefaultsToThePerGameFolderUnderXdgDataHomeAndIsMadeOnFirstUse) {
  testing::TempDir xdg;
  // Set before the device starts, as the default folder is worked out from it.
  testing::ScopedEnv dataHome("XDG_DATA_HOME", xdg.path().c_str());
  {
    Options options;
    options.gameName = "conduo";
    options.dataDir = "";
    // The test device fills in a temporary folder when none is given, so start it directly.
    Device::Start(options, std::make_unique<HeadlessBackend>());
    fs::path folder = xdg.path() / "handheld-games" / "conduo";
    EXPECT_EQ(Device::Get().files().DataFolder(), folder);
    // Starting the device and asking for its folder must not create it; the first save below does.
    EXPECT_FALSE(fs::exists(folder));
    HANDLE h = CreateFileW(u"\\conduo.sav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_TRUE(fs::exists(folder / "conduo.sav"));
    // Started by hand, so it is stopped by hand, while the temporary folder and the variable are
    // still in place.
    Device::Stop();
  }
}

}  // namespace
}  // namespace handheld
