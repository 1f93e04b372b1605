/*
 * Runs the registry calls against headless devices whose data folder is temporary, and checks both
 * the codes the calls return and the text that reaches registry.txt. A run ends when its device
 * goes out of scope; a second device on the same folder can then know earlier settings only from
 * the file. The damage and failure tests put something in the file's place before the device
 * exists, then capture stderr around the first registry call, because the file is read there and
 * not when the device is built. The helpers at the top keep the typed reads, writes and key
 * opening in one place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "core/system/file_system.h"
#include "core/system/registry_file.h"
#include "handheld/registry.h"
#include "support/headless_device.h"
#include "support/permission_bits.h"
#include "uncreatable_folder.h"

namespace handheld {
namespace {

namespace fs = std::filesystem;

// The filler value keeps a failed query that leaves the buffer alone from passing for a real
// setting such as 0 or 3. Type and size are checked only on success, since a miss is a result some
// tests want: they pass status and look at the code themselves.
DWORD Dword(HKEY key, const WCHAR* name, LONG* status = nullptr) {
  DWORD value = 0xDEADBEEF;
  DWORD size = sizeof(value);
  DWORD type = 0;
  LONG result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  if (status != nullptr) *status = result;
  if (result == ERROR_SUCCESS) {
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
  }
  return value;
}

void SetDword(HKEY key, const WCHAR* name, DWORD value) {
  EXPECT_EQ(RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_SUCCESS);
}

// Creates the whole path in one call, or opens it when it is already there; disposition tells
// which. The caller owns the handle and closes it.
HKEY OpenGalleryKey(DWORD* disposition = nullptr) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Marnix\\Tumbalo", 0, nullptr, 0, 0, nullptr, &key,
                            disposition),
            ERROR_SUCCESS);
  return key;
}

// Binary mode keeps each byte as it is on disk, which the exact comparisons below need. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test runs devices one after another on one data folder, as successive game runs.
class RegistryTest : public ::testing::Test {
 protected:
  // Each device built from these options gets the same folder, which is what carries settings from
  // one to the next.
  Options Folder() const {
    Options options;
    options.dataDir = data_.path().string();
    return options;
  }
  fs::path File() const { return data_.path() / "registry.txt"; }
  // As a fixture member it outlives the devices, which are locals of the test bodies, so the
  // folder is still there when they shut down.
  testing::TempDir data_;
};

TEST_F(RegistryTest, SettingsWrittenInOneRunAreReadInTheNext) {
  {
    // The inner scope destroys this device before the file is examined and before the second
    // device starts on the folder.
    testing::HeadlessDevice handheld(Folder());
    DWORD disposition = 0;
    HKEY key = OpenGalleryKey(&disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // Set to success first, so the not-found code below can only have come from the query.
    LONG status = ERROR_SUCCESS;
    Dword(key, u"Level", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
    SetDword(key, u"Level", 2);
    SetDword(key, u"Sound", 0);
    SetDword(key, u"RPosition", 2);
    SetDword(key, u"level", 3);  // names match without regard to case
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first close ended the handle, so a second close is told apart from a good one.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(handheld.device().log().Details("file").empty());
  }
  std::string text = ReadText(File());
  // Setting "level" to 3 replaced the 2 stored as "Level" but kept the first spelling and the
  // first place. The values therefore stand in the order they were first set, each DWORD as eight
  // hex digits.
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo]\n\"Level\"=dword:00000003\n"
                      "\"Sound\"=dword:00000000\n\"RPosition\"=dword:00000002\n"),
            std::string::npos)
      << text;
  // A finished save leaves no temporary sibling next to the file.
  EXPECT_FALSE(fs::exists(data_.path() / "registry.txt.tmp"));

  testing::HeadlessDevice handheld(Folder());
  DWORD disposition = 0;
  HKEY key = OpenGalleryKey(&disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_EQ(Dword(key, u"LEVEL"), 3u);
  EXPECT_EQ(Dword(key, u"RPosition"), 2u);
  HKEY opened = nullptr;
  // Only the full path was ever created, yet its middle key opens by itself, in another case, and
  // then serves as the parent for a relative open that reaches the same values.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\MARNIX", 0, KEY_READ, &opened), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(opened, u"Tumbalo", 0, KEY_READ, &opened), ERROR_SUCCESS);
  EXPECT_EQ(Dword(opened, u"Sound"), 0u);
  RegCloseKey(opened);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EveryKindOfValueReadsBackExactly) {
  // Strings are given as raw UTF-16 little-endian bytes, two to a character: this one is "Tu" and
  // its NUL, six bytes. The registry has to return the very bytes it was given, not a tidied
  // string.
  const std::vector<BYTE> text = {'T', 0, 'u', 0, 0, 0};                 // a plain REG_SZ
  const std::vector<BYTE> unterminated = {'a', 0, 'b', 0};               // a REG_SZ without its NUL
  // Three bytes are one and a half characters, so this cannot be kept as whole UTF-16 units
  // without losing the last byte.
  const std::vector<BYTE> odd = {'a', 0, 'b'};                           // and one cut short
  // The bytes 0x00, 0xD8 form the unit 0xD800, half of a surrogate pair with no partner, which
  // valid UTF-8 cannot express. The quote, the backslash and the newline would each break a quoted
  // line if written bare.
  const std::vector<BYTE> tricky = {'"', 0, '\\', 0, '\n', 0, 0x00, 0xD8, 0xE9, 0, 0, 0};  // quote, newline, lone surrogate
  const std::vector<BYTE> binary = {0, 1, 0xFF};
  // Beyond the strings, the table covers data of no length, a REG_DWORD holding two bytes instead
  // of four, and a type number with no name here. A null name is the key's unnamed default value,
  // and the last name holds a quote, a backslash and a tab, so names need escaping as much as data
  // does.
  const struct {
    const WCHAR* name;
    DWORD type;
    std::vector<BYTE> data;
  } values[] = {
      {u"Title", REG_SZ, text},        {u"Cut", REG_SZ, unterminated}, {u"Odd", REG_SZ, odd},
      {u"Tricky", REG_SZ, tricky},     {u"Blob", REG_BINARY, binary},  {u"Empty", REG_BINARY, {}},
      {u"Short", REG_DWORD, {1, 2}},   {u"Other", 0x1234, {9}},        {nullptr, REG_DWORD, {7, 0, 0, 0}},
      {u"Quote\"d\\\tname", REG_SZ, text},
  };
  {
    testing::HeadlessDevice handheld(Folder());
    HKEY key = OpenGalleryKey();
    for (const auto& v : values) {
      EXPECT_EQ(RegSetValueExW(key, v.name, 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size())),
                ERROR_SUCCESS);
    }
    // Values may sit on a root too.
    SetDword(HKEY_CURRENT_USER, u"AtTheRoot", 5);
    RegCloseKey(key);
  }
  // An ordinary terminated string is stored as readable text, with its NUL left out; the read
  // below must put that NUL back.
  EXPECT_NE(ReadText(File()).find("\"Title\"=\"Tu\""), std::string::npos) << ReadText(File());

  testing::HeadlessDevice handheld(Folder());
  HKEY key = OpenGalleryKey();
  for (const auto& v : values) {
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer the call only reports the type and size. The second call then gets exactly
    // that much room, so for "Title" six bytes are asked for and six must come back. Asserting
    // stops the test before a wrong size is used.
    ASSERT_EQ(RegQueryValueExW(key, v.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    std::vector<BYTE> back(size);
    ASSERT_EQ(RegQueryValueExW(key, v.name, nullptr, &type, back.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, v.type);
    EXPECT_EQ(back, v.data);
  }
  EXPECT_EQ(Dword(HKEY_CURRENT_USER, u"AtTheRoot"), 5u);
  RegCloseKey(key);
}

TEST_F(RegistryTest, QueriesReportSizesMissesAndBadHandles) {
  testing::HeadlessDevice handheld(Folder());
  HKEY key = OpenGalleryKey();
  // Three characters and a NUL at two bytes each make the eight bytes expected below.
  const BYTE text[] = {'a', 0, 'b', 0, 'c', 0, 0, 0};
  RegSetValueExW(key, u"Name", 0, REG_SZ, text, sizeof(text));

  DWORD size = 0;
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(type, REG_SZ);
  BYTE small[4] = {1, 1, 1, 1};
  size = sizeof(small);
  // Four bytes cannot hold eight: the call reports the size needed and copies nothing, as the
  // untouched 1 in the buffer shows.
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(small[0], 1);
  // A buffer without a size is refused, since its length would be unknown.
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, nullptr, small, nullptr), ERROR_INVALID_PARAMETER);
  // Deleting ignores case as reading does. Afterwards both a query and a second delete miss.
  EXPECT_EQ(RegDeleteValueW(key, u"NAME"), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueW(key, u"Name"), ERROR_FILE_NOT_FOUND);

  HKEY other = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nobody", 0, 0, &other), ERROR_FILE_NOT_FOUND);
  // A failed open leaves the caller's handle null.
  EXPECT_EQ(other, nullptr);
  // A leading backslash and a doubled one both leave an empty name in the path, which is refused
  // as a bad parameter and not reported as a missing key. A newline inside a name is refused in
  // the same way.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\Software", 0, 0, &other), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\\\x", 0, nullptr, 0, 0, nullptr, &other, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Bad\nName", 0, nullptr, 0, 0, nullptr, &other, nullptr),
            ERROR_INVALID_PARAMETER);
  // A number that no open or create call here returned, so the calls must check a handle before
  // using it.
  HKEY bogus = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x4242));
  EXPECT_EQ(RegQueryValueExW(bogus, u"Name", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExW(bogus, u"Name", 0, REG_SZ, text, 2), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegOpenKeyExW(bogus, u"x", 0, 0, &other), ERROR_INVALID_HANDLE);
  RegCloseKey(key);
  // A handle that was good until its close is now treated just like the made-up one.
  EXPECT_EQ(RegSetValueExW(key, u"Name", 0, REG_SZ, text, 2), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, ADamagedFileLosesOnlyItsBadLinesAndIsKeptAside) {
  // Each entry is one kind of damage, placed between two good sections. Many try to set Level to 2
  // under another key, so a line credited to the wrong key would show up against the expected 3.
  // The last entry gives its length because its leading NULs would otherwise end it at once.
  const std::string bad[] = {
      "\"Level\"\n",                                                         // a name without a value
      "[HKEY_NOWHERE\\x]\n\"Lost\"=dword:00000001\n",                       // no such root: its values have no key
      "[HKEY_CURRENT_USER\\]\n",                                             // an empty name
      "[HKEY_CURRENT_USER\\x\n",                                             // unclosed
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=dword:0000002\n",                  // seven digits
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=dword:0000000g\n",
      "[HKEY_CURRENT_USER\\x]\n\"Level=dword:00000002\n",                   // unterminated name
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=\"text\n",
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=hex(zz):01\n",
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=hex:1,02\n",
      "[HKEY_CURRENT_USER\\x]\n\"Level\"=\"bad \xC0\x80 utf-8\"\n",
      "[HKEY_CURRENT_USER\\x]\n\"\"=dword:00000002\n",
      "[HKEY_CURRENT_USER\\x]\nLevel=2\n",
      std::string("\0\0\0\xFF", 4),
  };
  for (const std::string& damage : bad) {
    SCOPED_TRACE(damage);
    // The passes share one folder, and the one before left its rewritten registry here.
    fs::remove(File());
    // A value outside any key, a good key, the damage, then a good value again: both good
    // parts survive.
    const std::string text = "\"Orphan\"=dword:00000002\n[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo]\n\"Sound\"=dword:00000001\n" + damage +
                             "\n[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo]\n\"Level\"=dword:00000003\n";
    // The unnamed stream closes at the end of this statement, so all the bytes are on disk before
    // the device starts.
    std::ofstream(File(), std::ios::binary) << text;
    testing::HeadlessDevice handheld(Folder());
    ::testing::internal::CaptureStderr();
    // This first call loads the file, so the complaint about the damage falls inside the capture.
    HKEY key = OpenGalleryKey();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged line"), std::string::npos) << err;
    EXPECT_EQ(Dword(key, u"Sound"), 1u);
    EXPECT_EQ(Dword(key, u"Level"), 3u);
    LONG status = ERROR_SUCCESS;
    Dword(key, u"Lost", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND) << "a value under a bad key goes with it";
    // A change makes the registry write itself out again, now without the damaged lines.
    SetDword(key, u"Music", 1);
    RegCloseKey(key);
    // The copy holds the file as it was found, damage included. After the first pass an older copy
    // with other damage already lies there, so equality also shows that it is replaced.
    EXPECT_EQ(ReadText(data_.path() / "registry.txt.bad"), text);
    // The odd starting count means the zero below must have been set by the parser. A rewritten
    // file has to parse with no line skipped.
    std::size_t skipped = 99;
    ASSERT_TRUE(RegistryData::Parse(ReadText(File()), &skipped).has_value());
    EXPECT_EQ(skipped, 0u);
    EXPECT_NE(ReadText(File()).find("\"Level\"=dword:00000003"), std::string::npos);
  }

  // A file too large to be a registry is kept aside whole, and the registry starts empty.
  const std::string huge = "[HKEY_CURRENT_USER\\x]\n\"Level\"=dword:00000002\n" +
                           std::string(RegistryData::kMaxFileBytes, ';');
  // The padding alone is as long as the limit, so the two lines in front push the file over it,
  // whatever the limit is. Those lines are well formed, yet key x must not be found: nothing is
  // loaded from a file that is too big.
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << huge;
  testing::HeadlessDevice handheld(Folder());
  ::testing::internal::CaptureStderr();
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"x", 0, 0, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("too large"), std::string::npos);
  EXPECT_EQ(ReadText(data_.path() / "registry.txt.bad"), huge);
}

// A registry file that is there but cannot be read is never written over: the run keeps
// its settings in memory, and the player is told once why. A write that fails says why.
TEST(RegistryFailures, AnUnreadableFileIsKeptAndEveryFailureIsToldWithItsReason) {
  const std::string saved = "[HKEY_CURRENT_USER\\Software\\Marnix\\Tumbalo]\n\"Level\"=dword:00000001\n";
  // Builds a set-up step that writes the file first and takes the permissions away afterwards,
  // since a mode such as 0000 would stop the write. The returned function holds its own copy of
  // the text.
  auto savedWithMode = [saved](mode_t mode) {
    return [saved, mode](const fs::path& file) {
      std::ofstream(file, std::ios::binary) << saved;
      ::chmod(file.c_str(), mode);
    };
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> setUp;  // given the registry file's path
    std::string logged;  // how the run log tells it, every "file" line
    bool read;           // the settings in the file reach the game
    std::optional<int> diskError;  // every write of a file fails so
    bool needsPermissionBits = false;  // run where the bits bind (not as the superuser)
  };
  // Mode 0200 would allow a write but not a read, and the file must still be left alone, because
  // writing would destroy settings nobody has seen. Mode 0400 and the full disk are the opposite:
  // the settings load and only the saves fail.
  const Case cases[] = {
      {"a registry nobody may read", savedWithMode(0000), "failed read registry: Permission denied", false, {}, true},
      {"a registry that may only be written", savedWithMode(0200), "failed read registry: Permission denied", false, {},
       true},
      {"a read-only registry", savedWithMode(0400), "failed write registry: Permission denied", true, {}, true},
      {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); },
       "failed read registry: it is a folder", false, {}},
      {"a FIFO in its place", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
       "failed read registry: it is not a regular file", false, {}},
      {"a link out of the data folder",
       [saved](const fs::path& file) {
         // The file's parent is the data folder and the next one up is the scratch folder, so the
         // target lies just outside. The link's "../" counts from the folder that holds the link
         // and leads to the same place.
         std::ofstream(file.parent_path().parent_path() / "elsewhere.txt") << saved;
         fs::create_symlink("../elsewhere.txt", file);
       },
       "failed read registry: it is a link out of the data folder", false, {}},
      {"a full disk", savedWithMode(0600), "failed write registry: No space left on device", true, ENOSPC},
  };
  auto run = [&saved](const Case& c) {
    SCOPED_TRACE(c.what);
    testing::TempDir scratch;
    const fs::path data = scratch.path() / "data";
    const fs::path file = data / "registry.txt";
    fs::create_directory(data);
    c.setUp(file);
    struct stat before {};
    // lstat describes a link itself and not its target, so a link swapped for a plain file would
    // be noticed.
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    ::testing::internal::CaptureStderr();
    std::vector<std::string> log;
    {
      Options options;
      options.dataDir = data.string();
      testing::HeadlessDevice handheld(options);
      // Injected before the first registry call. Only writing is hit, so the saved Level still
      // loads as 1.
      if (c.diskError) handheld.device().files().faults().Inject(FileStep::Write, *c.diskError);
      HKEY key = OpenGalleryKey();
      LONG status = ERROR_SUCCESS;
      DWORD level = Dword(key, u"Level", &status);
      if (c.read) {
        EXPECT_EQ(level, 1u);
      } else {
        EXPECT_EQ(status, ERROR_FILE_NOT_FOUND) << "the game runs on its defaults";
      }
      SetDword(key, u"Level", 2);
      SetDword(key, u"Sound", 0);
      EXPECT_EQ(Dword(key, u"Level"), 2u) << "changes are kept for the run";
      RegCloseKey(key);
      log = handheld.device().log().Details("file");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Told each time a save is lost, a file that cannot be read once.
    ASSERT_EQ(log.size(), c.read ? 2u : 1u) << ::testing::PrintToString(log);
    for (const std::string& line : log) EXPECT_TRUE(line.starts_with(c.logged)) << line;
    // Takes what follows the first colon and space: "failed write registry: No space left on
    // device" gives "No space left on device", which stderr shows in brackets.
    const std::string reason = c.logged.substr(c.logged.find(": ") + 2);
    EXPECT_NE(err.find("(" + reason + ")"), std::string::npos) << err;
    // The first and last places of the prefix are the same only if it does not occur twice.
    EXPECT_EQ(err.find("handheld:"), err.rfind("handheld:")) << "told once a run: " << err;
    // Kept as it was.
    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode means the file was not replaced by a new one renamed over it, even one with
    // equal contents.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A FIFO is left out because opening it to read would wait for a writer, and a folder has no
    // text. The mode is opened up first so the test itself can read; both chmod and the read
    // follow a link to its target.
    if (S_ISREG(after.st_mode) || S_ISLNK(after.st_mode)) {
      ::chmod(file.c_str(), 0600);
      EXPECT_EQ(ReadText(file), saved);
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

TEST(RegistryWithoutAFolder, KeepsChangesForTheRun) {
  testing::TempDir scratch;
  // The device starts although its folder cannot be made. The message comes inside the capture
  // below, so it is given when the registry is first used and not at start-up.
  testing::HeadlessDevice handheld(testing::WithUncreatableDataFolder(scratch));
  ::testing::internal::CaptureStderr();
  HKEY key = OpenGalleryKey();
  SetDword(key, u"Level", 1);
  EXPECT_EQ(Dword(key, u"Level"), 1u);
  RegCloseKey(key);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot create the data folder"), std::string::npos);
}

}  // namespace
}  // namespace handheld
