// The one reader of quoted texts under each file format's rules: what each format takes,
// what it refuses, and where the reading stops.
#include <gtest/gtest.h>

#include <string>

#include "text/quoted_text.h"

namespace handheld {
namespace {

// The rules of the three formats that read quoted texts.
constexpr QuotedTextRules kRegistry{.unicodeEscapes = true, .anyCodeUnit = true, .rawControls = false};
// anyCodeUnit is left unset, so an escaped surrogate or zero is refused here, while the registry's
// rules take both.
constexpr QuotedTextRules kManifest{.lineEscapes = true, .unicodeEscapes = true};
// With no further escapes named, just the quote and the backslash can be escaped; bytes that are
// not UTF-8 are replaced by U+FFFD instead of refused.
constexpr QuotedTextRules kDialog{.strictUtf8 = false};

struct Case {
  const char* name;
  QuotedTextRules rules;
  std::string line;
  QuotedTextError error;
  std::u16string text;  // when there is no error
};

class QuotedTextCases : public testing::TestWithParam<Case> {};

// Reading starts at the opening quote, and the reader moves the position on. A wrong error code
// ends the case at once, since text and position are compared just for a successful read.
TEST_P(QuotedTextCases, ReadsOrRefuses) {
  const Case& c = GetParam();
  std::size_t at = 0;
  std::u16string text;
  ASSERT_EQ(ReadQuotedText(c.line, at, c.rules, text), c.error);
  if (c.error == QuotedTextError::kNone) {
    EXPECT_EQ(text, c.text);
    // This makes it a rule of the table that every line read without error ends in " rest" after
    // its closing quote.
    EXPECT_EQ(c.line.substr(at), " rest");  // stops just past the closing quote
  }
}

// Several inputs appear under two sets of rules to show the difference: the lone byte E9 is
// refused for the registry and replaced for a dialog. The AnyCodeUnit text is given its length of
// 2, as its zero would otherwise end it early.
const Case kCases[] = {
    {"QuoteAndBackslashEverywhere", kDialog, R"("a\"b\\c" rest)", QuotedTextError::kNone, u"a\"b\\c"},
    {"Utf8Passes", kManifest, "\"caf\xC3\xA9\" rest", QuotedTextError::kNone, u"caf\u00E9"},
    {"LineEscapes", kManifest, R"("a\nb\tc\r" rest)", QuotedTextError::kNone, u"a\nb\tc\r"},
    {"LineEscapesOnlyWhereNamed", kRegistry, R"("a\n" rest)", QuotedTextError::kUnknownEscape, u""},
    {"UnicodeEscape", kManifest, R"("\u00e9\u20AC" rest)", QuotedTextError::kNone, u"\u00E9\u20AC"},
    {"UnicodeOnlyWhereNamed", kDialog, R"("\u00e9" rest)", QuotedTextError::kUnknownEscape, u""},
    {"ShortUnicode", kManifest, R"("\u12" rest)", QuotedTextError::kShortUnicode, u""},
    {"UnicodeAtTheEnd", kRegistry, R"("\u12)", QuotedTextError::kShortUnicode, u""},
    {"SurrogateIsNoCharacter", kManifest, R"("\uD800" rest)", QuotedTextError::kNoCharacter, u""},
    {"ZeroIsNoCharacter", kManifest, R"("\u0000" rest)", QuotedTextError::kNoCharacter, u""},
    {"AnyCodeUnit", kRegistry, R"("\uD800\u0000" rest)", QuotedTextError::kNone, std::u16string(u"\xD800\0", 2)},
    {"StrictRefusesLatin1", kRegistry, "\"caf\xE9\" rest", QuotedTextError::kNotUtf8, u""},
    {"StrictRefusesBeforeAnEscape", kManifest, "\"\xE9\\n\" rest", QuotedTextError::kNotUtf8, u""},
    {"LenientReplaces", kDialog, "\"caf\xE9\" rest", QuotedTextError::kNone, u"caf\uFFFD"},
    {"RawControlRefused", kRegistry, "\"a\tb\" rest", QuotedTextError::kControlCharacter, u""},
    {"RawControlTaken", kManifest, "\"a\tb\" rest", QuotedTextError::kNone, u"a\tb"},
    {"Unterminated", kManifest, R"("open)", QuotedTextError::kUnterminated, u""},
    {"BackslashAtTheEnd", kDialog, R"("open\)", QuotedTextError::kUnterminated, u""},
    {"Empty", kRegistry, R"("" rest)", QuotedTextError::kNone, u""},
};

// The case's name becomes part of the test's name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Formats, QuotedTextCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(QuotedText, StopsJustPastAnUnknownEscape) {
  // The bundler names the escape from the two characters before where reading stopped.
  const std::string line = R"("ab\q" rest)";
  std::size_t at = 0;
  std::u16string text;
  ASSERT_EQ(ReadQuotedText(line, at, kManifest, text), QuotedTextError::kUnknownEscape);
  // The escape takes up indexes 3 and 4 of the line, so reading has to stop at 5 for this to find
  // it.
  EXPECT_EQ(line.substr(at - 2, 2), "\\q");
}

}  // namespace
}  // namespace handheld
