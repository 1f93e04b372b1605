/*
 * Checks the wide-string functions the games call: formatting into a buffer, copying, comparing,
 * searching, reading numbers and splitting into tokens. Expected results are written out as
 * literals, so each case fixes an exact text or return value. Most tests need no device; the
 * two-argument wcstok, which takes no context pointer, runs under the headless device fixture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "handheld/strings.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

// The buffer is larger than the 1023 characters wsprintfW stops at. Comparing the returned length
// with wcslen means every formatting case also checks the return value.
std::u16string Format(const WCHAR* format, auto... arguments) {
  WCHAR buffer[1100];
  int length = wsprintfW(buffer, format, arguments...);
  EXPECT_EQ(length, static_cast<int>(wcslen(buffer)));
  return buffer;
}

TEST(WsprintfW, FormatsTheHandheldSubset) {
  const WCHAR* name = u"GAMER";
  const char* narrow = "abc";
  EXPECT_EQ(Format(u"%s,%d,%d,", name, 100000, 100), u"GAMER,100000,100,");
  EXPECT_EQ(Format(u"%d %i %d", -5, 7, INT_MIN), u"-5 7 -2147483648");
  // The -1 is read as the same 32 bits unsigned: 2^32 - 1 = 4294967295.
  EXPECT_EQ(Format(u"%u %u", 4000000000u, -1), u"4000000000 4294967295");
  // With # a zero gets no prefix, so the last value prints as a bare 0.
  EXPECT_EQ(Format(u"%x %X %#x %#X %#x", 0xBEEFu, 0xBEEFu, 255u, 255u, 0u), u"beef BEEF 0xff 0XFF 0");
  EXPECT_EQ(Format(u"%ld %lu %lx", LONG{-12}, DWORD{12}, DWORD{0xFFFFFFFF}), u"-12 12 ffffffff");
  // The h keeps the low 16 bits: 0x1FFFF becomes 0xFFFF, which is -1 signed and 65535 unsigned.
  EXPECT_EQ(Format(u"%hd %hu", 0x1FFFF, 0x1FFFF), u"-1 65535");
  // The sign counts towards the width (-42 in five places is -0042), a precision pads with zeros,
  // and - overrides 0.
  EXPECT_EQ(Format(u"%02d:%02d %5d|%-5d|%05d|%.3d|%-05d|", 7, 30, 42, 42, -42, 5, 3), u"07:30    42|42   |-0042|005|3    |");
  EXPECT_EQ(Format(u"%c%c%hc", u'O', u'\u00e9', 'k'), u"O\u00e9k");
  EXPECT_EQ(Format(u"[%5s][%-5s][%.2s][%hs][%S][%ls]", u"ab", u"ab", u"abcdef", narrow, narrow, u"w"),
            u"[   ab][ab   ][ab][abc][abc][w]");
  EXPECT_EQ(Format(u"%s", static_cast<const WCHAR*>(nullptr)), u"(null)");
  // An unknown conversion loses its percent sign but keeps its letter, and a lone percent sign at
  // the end is dropped.
  EXPECT_EQ(Format(u"100%% %q %"), u"100% q ");
}

TEST(WsprintfW, NeverWritesPastItsLimitOrASizedBuffer) {
  std::u16string longName(2000, u'x');
  WCHAR big[1100];
  std::fill(std::begin(big), std::end(big), u'#');
  // 1023 characters and the terminator at index 1023 fill 1024 units, so the marker at index 1024
  // must survive.
  EXPECT_EQ(wsprintfW(big, u"%s", longName.c_str()), 1023);
  EXPECT_EQ(big[1023], 0);
  EXPECT_EQ(big[1024], u'#');
  // A width is bounded too, so a huge one cannot run on.
  EXPECT_EQ(wsprintfW(big, u"%999999999d", 1), 1023);

  WCHAR small[6];
  // The size counts the terminator: five digits and a zero fill six units, while six digits would
  // need seven and give -1.
  EXPECT_EQ(swprintf(small, 6, u"%d", 12345), 5);
  EXPECT_EQ(std::u16string(small), u"12345");
  EXPECT_EQ(swprintf(small, 6, u"%d", 123456), -1);
  EXPECT_EQ(std::u16string(small), u"12345");
  EXPECT_EQ(swprintf(small, 0, u"x"), -1);
}

TEST(WideStrings, CopyCompareAndSearch) {
  WCHAR buffer[16];
  EXPECT_EQ(std::u16string(wcscpy(buffer, u"Con")), u"Con");
  EXPECT_EQ(std::u16string(wcscat(buffer, u"duo")), u"Conduo");
  EXPECT_EQ(wcslen(buffer), 6u);

  // Filled with x so that a write past the given count shows up at the last index.
  WCHAR padded[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
  wcsncpy(padded, u"ab", 5);
  EXPECT_EQ(std::u16string(padded, 6), std::u16string(u"ab\0\0\0x", 6));
  // The count ends the copy before any terminator is written; the zero after "abc" is left from
  // the padding of the call before.
  wcsncpy(padded, u"abcdefgh", 3);
  EXPECT_EQ(std::u16string(padded, 6), std::u16string(u"abc\0\0x", 6));

  EXPECT_EQ(wcscmp(u"abc", u"abc"), 0);
  EXPECT_LT(wcscmp(u"abc", u"abd"), 0);
  EXPECT_GT(wcscmp(u"abc", u"ab"), 0);
  EXPECT_LT(wcscmp(u"a", u"\u00e9"), 0);  // code units compare unsigned
  EXPECT_EQ(wcsncmp(u"abcX", u"abcY", 3), 0);
  EXPECT_EQ(_wcsicmp(u"hp,jornada 540", u"HP,Jornada 540"), 0);
  EXPECT_NE(_wcsicmp(u"HP,Jornada 545", u"HP,Jornada 540"), 0);
  EXPECT_EQ(_wcsnicmp(u"ABCx", u"abcy", 3), 0);
  EXPECT_EQ(lstrcmpiW(u"Level", u"LEVEL"), 0);
  EXPECT_EQ(lstrlenW(nullptr), 0);

  const WCHAR* text = u"a,b,c";
  EXPECT_EQ(wcschr(text, u','), text + 1);
  // Searching for zero finds the terminator, here just past the five characters.
  EXPECT_EQ(wcschr(text, u'\0'), text + 5);
  EXPECT_EQ(wcschr(text, u'x'), nullptr);
  EXPECT_EQ(wcsrchr(text, u','), text + 3);
  EXPECT_EQ(wcsstr(text, u"b,c"), text + 2);
  EXPECT_EQ(wcsstr(text, u"c,"), nullptr);
}

TEST(WideStrings, WtolReadsDecimalsAndStopsAtTheLimits) {
  // Values past either end of a LONG stick at that end: 2147483648 gives 2147483647. A space
  // between the sign and the digits leaves no number, hence 0.
  const struct {
    const WCHAR* text;
    LONG value;
  } cases[] = {
      {u"100000", 100000}, {u"  -42,", -42},         {u"+7x", 7},
      {u"", 0},            {u"GAMER", 0},            {u"- 5", 0},
      {u"2147483647", INT32_MAX},                    {u"2147483648", INT32_MAX},
      {u"-2147483648", INT32_MIN},                   {u"-99999999999999999999", INT32_MIN},
      {u"99999999999999999999", INT32_MAX},          {u"\t\n 12", 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_wtol(c.text), c.value) << std::string(c.text, c.text + wcslen(c.text));
    EXPECT_EQ(_wtoi(c.text), c.value);
  }
}

TEST(WideStrings, WcstokSkipsRunsOfDelimitersAndKeepsItsPlace) {
  // An array and not a pointer to a literal, because wcstok writes terminators into the text it
  // splits.
  WCHAR text[] = u",,GAMER,100,,90,";
  WCHAR* context = nullptr;
  std::vector<std::u16string> tokens;
  for (WCHAR* token = wcstok(text, u",", &context); token != nullptr; token = wcstok(nullptr, u",", &context)) {
    tokens.emplace_back(token);
  }
  EXPECT_EQ(tokens, (std::vector<std::u16string>{u"GAMER", u"100", u"90"}));
  EXPECT_EQ(wcstok(nullptr, u",", &context), nullptr);

  WCHAR blank[] = u",,,";
  EXPECT_EQ(wcstok(blank, u",", &context), nullptr);
}

using WcstokInTheDevice = testing::HeadlessDeviceTest;

TEST_F(WcstokInTheDevice, TwoArgumentWcstokKeepsItsPlaceInTheDevice) {
  // A score book written piece by piece and read back as the puzzle game reads its save file.
  WCHAR file[200] = {};
  WCHAR piece[64];
  const WCHAR* names[] = {u"GAMER", u"ANNA"};
  for (int row = 0; row < 2; ++row) {
    wsprintfW(piece, u"%s,%d,%d,", names[row], 100000 - row * 10000, 100 - row * 10);
    // wcscat appends at the terminator it finds, so the first piece relies on the file starting
    // out zeroed.
    wcscat(file, piece);
  }
  // Compared before the splitting below, which cuts the text up in place.
  EXPECT_EQ(std::u16string(file), u"GAMER,100000,100,ANNA,90000,90,");

  std::vector<std::u16string> fields;
  for (WCHAR* token = wcstok(file, u","); token != nullptr; token = wcstok(nullptr, u",")) fields.emplace_back(token);
  EXPECT_EQ(fields, (std::vector<std::u16string>{u"GAMER", u"100000", u"100", u"ANNA", u"90000", u"90"}));
  // Once the text is used up, further calls keep returning null; the trailing comma yields no
  // empty field.
  EXPECT_EQ(wcstok(nullptr, u","), nullptr);
  EXPECT_EQ(wcstok(nullptr, u","), nullptr);
}

}  // namespace
}  // namespace handheld
