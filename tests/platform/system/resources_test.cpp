#include <gtest/gtest.h>

#include <cstring>

#include "handheld/resources.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

// Bytes as the bundler lays them out: aligned, with a NUL after each resource.
alignas(16) const std::uint8_t kGif[] = {'G', 'I', 'F', '8', '9', 'a', 0};
alignas(16) const std::uint8_t kSound[] = {1, 2, 3, 0};
alignas(16) const std::uint8_t kBitmap[] = {40, 0, 0, 0, 0};
alignas(16) const std::uint8_t kCourse[] = {'h', 'o', 'l', 'e', 0};
alignas(16) const std::uint8_t kIcon[] = {0, 0, 1, 0, 0};
alignas(16) const char16_t kTitle[] = u"Teevale2";
alignas(16) const char16_t kEmpty[] = u"";

const ResourceEntry kProgramEntries[] = {
    {u"GIF", 0, nullptr, 491, kGif, 6},
    {nullptr, 55, nullptr, 12, kSound, 3},
    {nullptr, 2, nullptr, 205, kBitmap, 4},
    {u"FILE", 0, u"COURSE", 0, kCourse, 4},
    {nullptr, 14, nullptr, 101, kIcon, 4},
    {nullptr, 6, nullptr, 1, reinterpret_cast<const std::uint8_t*>(kTitle), 16},
    {nullptr, 6, nullptr, 2, reinterpret_cast<const std::uint8_t*>(kEmpty), 0},
};
const ResourceTable kProgram = {kProgramEntries, std::size(kProgramEntries)};

const ResourceEntry kModuleEntries[] = {
    {u"FILE", 0, nullptr, 7, kCourse, 4},
};
const ResourceTable kModule = {kModuleEntries, std::size(kModuleEntries)};

class ResourcesTest : public ::testing::Test {
 protected:
  static Options WithTable() {
    Options options;
    options.resources = &kProgram;
    return options;
  }
  testing::HeadlessDevice handheld_{WithTable()};
};

TEST_F(ResourcesTest, FindsByNumberedOrNamedTypeAndIdAndMissesTheRest) {
  HINSTANCE self = ProgramInstance();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), self);
  const struct {
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    const std::uint8_t* data;  // null: a miss
  } cases[] = {
      {self, MAKEINTRESOURCE(491), u"GIF", kGif},
      {self, MAKEINTRESOURCE(491), u"gif", kGif},
      {nullptr, MAKEINTRESOURCE(491), u"GIF", kGif},
      {self, u"#491", u"GIF", kGif},
      {self, MAKEINTRESOURCE(12), MAKEINTRESOURCE(55), kSound},
      {self, MAKEINTRESOURCE(12), u"#55", kSound},
      {self, MAKEINTRESOURCE(205), RT_BITMAP, kBitmap},
      {self, u"course", u"FILE", kCourse},
      {self, MAKEINTRESOURCE(492), u"GIF", nullptr},
      {self, MAKEINTRESOURCE(491), u"WAVE", nullptr},
      {self, MAKEINTRESOURCE(491), u"GIFS", nullptr},
      {self, MAKEINTRESOURCE(12), MAKEINTRESOURCE(56), nullptr},
      {self, MAKEINTRESOURCE(205), RT_DIALOG, nullptr},
      {self, MAKEINTRESOURCE(205), u"#2x", nullptr},
      {self, MAKEINTRESOURCE(0), u"FILE", nullptr},
      {self, u"COURSE2", u"FILE", nullptr},
      {self, nullptr, u"GIF", nullptr},
      {reinterpret_cast<HMODULE>(0x1234), MAKEINTRESOURCE(491), u"GIF", nullptr},
  };
  for (const auto& c : cases) {
    HRSRC found = FindResourceW(c.module, c.name, c.type);
    EXPECT_EQ(found != nullptr, c.data != nullptr);
    EXPECT_EQ(LockResource(LoadResource(c.module, found)), c.data);
  }
  HRSRC gif = FindResourceW(self, MAKEINTRESOURCE(491), u"GIF");
  EXPECT_EQ(SizeofResource(self, gif), 6u);
  EXPECT_EQ(SizeofResource(self, nullptr), 0u);
  EXPECT_EQ(LoadResource(self, nullptr), nullptr);
}

TEST_F(ResourcesTest, AModuleHandleStandsForItsOwnTableOnly) {
  HMODULE module = ModuleHandle(kModule);
  EXPECT_NE(module, ProgramInstance());
  EXPECT_EQ(ModuleHandle(kModule), module);
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCE(7), u"FILE"), nullptr);
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCE(491), u"GIF"), nullptr);
  EXPECT_EQ(FindResourceW(ProgramInstance(), MAKEINTRESOURCE(7), u"FILE"), nullptr);
}

TEST_F(ResourcesTest, LoadStringCopiesWhatFitsWithANulAndReturnsItsLength) {
  HINSTANCE self = ProgramInstance();
  WCHAR buffer[100];
  EXPECT_EQ(LoadStringW(self, 1, buffer, 100), 8);
  EXPECT_EQ(std::u16string(buffer), u"Teevale2");

  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  EXPECT_EQ(LoadStringW(self, 1, small, 5), 4);
  EXPECT_EQ(std::u16string(small), u"Teev");

  WCHAR one[1] = {u'x'};
  EXPECT_EQ(LoadStringW(self, 1, one, 1), 0);
  EXPECT_EQ(one[0], 0);

  buffer[0] = u'x';
  EXPECT_EQ(LoadStringW(self, 3, buffer, 100), 0);
  EXPECT_EQ(buffer[0], 0);
  buffer[0] = u'x';
  EXPECT_EQ(LoadStringW(self, 2, buffer, 100), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(LoadStringW(self, 0x10001, buffer, 100), 0);

  // With no room given, the string's own read-only characters.
  const WCHAR* direct = nullptr;
  EXPECT_EQ(LoadStringW(self, 1, reinterpret_cast<LPWSTR>(&direct), 0), 8);
  EXPECT_EQ(std::u16string(direct, 8), u"Teevale2");
}

TEST_F(ResourcesTest, IconsLoadAsHandlesOfTheirResource) {
  HINSTANCE self = ProgramInstance();
  EXPECT_NE(LoadIconW(self, MAKEINTRESOURCE(101)), nullptr);
  EXPECT_EQ(LoadImageW(self, MAKEINTRESOURCE(101), IMAGE_ICON, 16, 16, 0), LoadIconW(self, MAKEINTRESOURCE(101)));
  EXPECT_EQ(LoadIconW(self, MAKEINTRESOURCE(148)), nullptr);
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
