/*
 * Checks resource lookup against tables that are linked into the test: finding an entry by type
 * and name, loading its bytes, and reading strings and icons. The fixture hands the program's
 * table to the device through its options, and a module's table is reached through a handle of its
 * own. A lookup that misses gives a null resource, which the later calls accept and turn into null
 * or zero, so hits and misses can share one path.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "handheld/resources.h"
#include "support/headless_device.h"

namespace handheld::testing {
// Built by the bundler from resources/manifest.txt and resources/module.txt.
extern const ResourceTable kBundledProgram;
extern const ResourceTable kBundledModule;
}  // namespace handheld::testing

namespace handheld {
namespace {

// Goes through the usual chain of load, lock and size. The length is passed on explicitly, because
// resource bytes may contain NULs; a miss ends as an empty string.
std::string Bytes(HMODULE module, HRSRC resource) {
  const void* data = LockResource(LoadResource(module, resource));
  return data == nullptr ? std::string() : std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}

class ResourcesTest : public ::testing::Test {
 protected:
  static Options WithTable() {
    Options options;
    options.resources = &testing::kBundledProgram;
    return options;
  }
  // Built anew for each test with the table in place, before the body makes its first call.
  testing::HeadlessDevice handheld_{WithTable()};
};

TEST_F(ResourcesTest, FindsByNumberedOrNamedTypeAndIdAndMissesTheRest) {
  HINSTANCE self = ProgramInstance();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), self);
  // The length of 10 counts six letters and four bytes; without it the string would stop at the
  // first NUL.
  const std::string gif("GIF89a\x01\x00\x01\x00", 10);
  // Text such as "#491" means the same as the number 491, names match without regard to case, and
  // a null module is the program. Among the misses are a right id under the wrong type, "#2x",
  // which is no number, and a module handle that was never given out.
  const struct {
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    std::string bytes;  // empty: a miss
  } cases[] = {
      {self, MAKEINTRESOURCE(491), u"GIF", gif},
      {self, MAKEINTRESOURCE(491), u"gif", gif},
      {nullptr, MAKEINTRESOURCE(491), u"GIF", gif},
      {self, u"#491", u"GIF", gif},
      {self, MAKEINTRESOURCE(12), MAKEINTRESOURCE(55), std::string("RIFF\x04\x00\x00\x00WAVE", 12)},
      {self, MAKEINTRESOURCE(12), u"#55", std::string("RIFF\x04\x00\x00\x00WAVE", 12)},
      {self, MAKEINTRESOURCE(205), RT_BITMAP, std::string("BM\x00\x01\x02\x03", 6)},
      {self, u"course", u"FILE", "hole 1 par 4\n"},
      {self, MAKEINTRESOURCE(7), u"File", "hole 1 par 4\n"},
      {self, MAKEINTRESOURCE(3), RT_ACCELERATOR, "# Alt+/ opens the About box\nALT / 40003\n"},
      {self, MAKEINTRESOURCE(103), RT_DIALOG, "CAPTION \"About\"\n"},
      {self, MAKEINTRESOURCE(8), u"WAVE", "made by a generator\n"},
      {self, MAKEINTRESOURCE(492), u"GIF", ""},
      {self, MAKEINTRESOURCE(491), u"WAVE", ""},
      {self, MAKEINTRESOURCE(491), u"GIFS", ""},
      {self, MAKEINTRESOURCE(12), MAKEINTRESOURCE(56), ""},
      {self, MAKEINTRESOURCE(205), RT_DIALOG, ""},
      {self, MAKEINTRESOURCE(205), u"#2x", ""},
      {self, MAKEINTRESOURCE(0), u"FILE", ""},
      {self, u"COURSE2", u"FILE", ""},
      {self, nullptr, u"GIF", ""},
      {reinterpret_cast<HMODULE>(0x1234), MAKEINTRESOURCE(491), u"GIF", ""},
  };
  for (const auto& c : cases) {
    HRSRC found = FindResourceW(c.module, c.name, c.type);
    EXPECT_EQ(found != nullptr, !c.bytes.empty()) << c.bytes;
    EXPECT_EQ(Bytes(c.module, found), c.bytes);
  }
  EXPECT_EQ(SizeofResource(self, nullptr), 0u);
  EXPECT_EQ(LoadResource(self, nullptr), nullptr);
}

TEST_F(ResourcesTest, BundledBytesAreAlignedAndEndInANulThatTheSizeLeavesOut) {
  for (std::size_t i = 0; i < testing::kBundledProgram.count; ++i) {
    const ResourceEntry& entry = testing::kBundledProgram.entries[i];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entry.data) % 16, 0u) << i;
    // Two zero bytes follow the counted ones, so text ends properly when read as one-byte
    // characters and also as two-byte ones.
    EXPECT_EQ(entry.data[entry.size], 0) << i;
    EXPECT_EQ(entry.data[entry.size + 1], 0) << i;
  }
}

TEST_F(ResourcesTest, AModuleHandleStandsForItsOwnTableOnly) {
  HMODULE module = ModuleHandle(testing::kBundledModule);
  EXPECT_NE(module, ProgramInstance());
  // Asking again for the same table gives the same handle. The module has its own FILE 7, but the
  // program's GIF 491 is not found through it.
  EXPECT_EQ(ModuleHandle(testing::kBundledModule), module);
  EXPECT_EQ(Bytes(module, FindResourceW(module, MAKEINTRESOURCE(7), u"FILE")), "hole 1 par 4\n");
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCE(491), u"GIF"), nullptr);
}

TEST_F(ResourcesTest, LoadStringCopiesWhatFitsWithANulAndReturnsItsLength) {
  HINSTANCE self = ProgramInstance();
  WCHAR buffer[100];
  EXPECT_EQ(LoadStringW(self, 1, buffer, 100), 8);
  EXPECT_EQ(std::u16string(buffer), u"Teevale2");
  // The count is in characters without the NUL: the accented letter, each quote, the backslash and
  // the tab are one each, which makes 23.
  EXPECT_EQ(LoadStringW(self, 3, buffer, 100), 23);
  EXPECT_EQ(std::u16string(buffer), u"Caf\u00e9 \"quoted\" \\ tab\tend");

  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  // Room for five takes four characters and the NUL; room for one takes only the NUL.
  EXPECT_EQ(LoadStringW(self, 1, small, 5), 4);
  EXPECT_EQ(std::u16string(small), u"Teev");
  WCHAR one[1] = {u'x'};
  EXPECT_EQ(LoadStringW(self, 1, one, 1), 0);
  EXPECT_EQ(one[0], 0);

  // Missing, empty and out-of-range ids leave an empty string.
  for (UINT id : {2u, 4u, 0x10001u}) {
    buffer[0] = u'x';
    EXPECT_EQ(LoadStringW(self, id, buffer, 100), 0) << id;
    EXPECT_EQ(buffer[0], 0) << id;
  }

  // With no room given, the string's own read-only characters.
  const WCHAR* direct = nullptr;
  // A size of zero makes the buffer argument a place to store a pointer. The text there need not
  // end in a NUL, so the returned 8 is its only length.
  EXPECT_EQ(LoadStringW(self, 1, reinterpret_cast<LPWSTR>(&direct), 0), 8);
  EXPECT_EQ(std::u16string(direct, 8), u"Teevale2");
}

TEST_F(ResourcesTest, IconsLoadAsHandlesOfTheirResource) {
  HINSTANCE self = ProgramInstance();
  EXPECT_NE(LoadIconW(self, MAKEINTRESOURCE(101)), nullptr);
  EXPECT_EQ(LoadImageW(self, MAKEINTRESOURCE(101), IMAGE_ICON, 16, 16, 0), LoadIconW(self, MAKEINTRESOURCE(101)));
  EXPECT_EQ(LoadIconW(self, MAKEINTRESOURCE(148)), nullptr);
  // 205 is found as a bitmap resource above, yet loading it as an image gives null.
  EXPECT_EQ(LoadImageW(self, MAKEINTRESOURCE(205), IMAGE_BITMAP, 0, 0, 0), nullptr);
}

TEST(ResourcesWithoutATable, EveryLookUpMissesButTheProgramStillHasAHandle) {
  testing::HeadlessDevice handheld;
  EXPECT_NE(ProgramInstance(), nullptr);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCE(1), u"GIF"), nullptr);
  WCHAR buffer[4] = {u'x'};
  EXPECT_EQ(LoadStringW(nullptr, 1, buffer, 4), 0);
  EXPECT_EQ(buffer[0], 0);
}

}  // namespace
}  // namespace handheld
