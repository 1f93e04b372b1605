// The screens' words fit where they are typed: the limits on characters and lines, the
// small font's glyphs only, and broken words hyphenated on both lines.
#include "assets/shooter/texts/screen_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shooter/shell/bitmap_font.h"

namespace korvane {
namespace {

struct Limit {
  const char* what;
  const char16_t* text;
  std::size_t characters;
  std::size_t lines;
};

std::vector<std::u16string> Lines(const char16_t* text) {
  std::vector<std::u16string> lines(1);
  for (const char16_t* c = text; *c != 0; ++c) {
    if (*c == u'\n') {
      lines.emplace_back();
    } else {
      lines.back() += *c;
    }
  }
  return lines;
}

TEST(ScreenTexts, FitTheirLimitsInTheSmallFont) {
  std::vector<Limit> limits;
  for (const char16_t* text : kStoryTexts) limits.push_back({"story", text, 344, 9});
  for (const char16_t* text : kMissionTexts) limits.push_back({"mission", text, 242, 7});
  limits.push_back({"ending 1", kEndingTexts[0], 240, 8});
  limits.push_back({"ending 2", kEndingTexts[1], 161, 7});
  limits.push_back({"credits notice", kCreditsNotice, 80, 2});
  for (const Limit& limit : limits) {
    const std::u16string text(limit.text);
    EXPECT_LE(text.size(), limit.characters) << limit.what;
    const std::vector<std::u16string> lines = Lines(limit.text);
    EXPECT_LE(lines.size(), limit.lines) << limit.what;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // 38 characters from x 7 or 10 stay inside the 240 pixels.
      EXPECT_LE(lines[i].size(), 38u) << limit.what << " line " << i;
      for (char16_t c : lines[i]) EXPECT_TRUE(c == u' ' || GlyphIndex(c) >= 0) << limit.what << " " << char(c);
      // A line ending in a broken word is followed by one that starts with a hyphen.
      if (!lines[i].empty() && lines[i].back() == u'-' && i + 1 < lines.size()) {
        EXPECT_EQ(lines[i + 1].front(), u'-') << limit.what << " line " << i;
      }
    }
  }
}

TEST(ScreenTexts, NamesFitTheStaffRollAndTheCredits) {
  // Names from x 100-120 in the 8-pixel normal font, letters and digits only.
  for (const StaffCredit& credit : kStaffRoll) {
    EXPECT_LE(std::u16string(credit.name).size(), 15u);
    EXPECT_LE(std::u16string(credit.title).size() * 14, 230u);
  }
  // The web address: full stops drawn as dots in character cells 3 and 11.
  const std::u16string address(kCreditsWebAddress);
  EXPECT_EQ(address[3], u' ');
  EXPECT_EQ(address[11], u' ');
  EXPECT_LE(address.size() * 8 + 60, 240u);
}

TEST(ScreenTexts, TheHiddenCodeIsSixteenDirections) {
  int changes = 0;
  for (int i = 0; i < kTitleCodeLength; ++i) {
    const std::uint32_t code = (kPackedTitleCode >> (2 * i)) & 3u;
    if (i > 0 && code != ((kPackedTitleCode >> (2 * (i - 1))) & 3u)) ++changes;
  }
  EXPECT_GE(changes, 10) << "a mixed pattern, hard to enter by accident";
}

}  // namespace
}  // namespace korvane
