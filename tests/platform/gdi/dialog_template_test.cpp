// The readable dialog template format: what a template reads as, and what is refused.
#include <gtest/gtest.h>

#include "core/gdi/dialog_template.h"

namespace handheld::gdi {
namespace {

// Also covers what the reader tolerates: comments on their own line or after a statement, CRLF
// line ends and a lower-case keyword.
TEST(DialogTemplate, ReadsTheAboutBoxOfAGame) {
  auto result = ParseDialogTemplate(
      "# About box\n"
      "DIALOG 0 0 140 57\r\n"
      "caption \"About Conduo\"\n"
      "FONT 8 \"System\"\n"
      "ICON 101 11 17 20 20\n"
      "LTEXT \"Conduo Version 1.0\" 40 10 70 8\n"
      "LTEXT \"Say \\\"hi\\\" \\\\ caf\xC3\xA9\" 40 25 70 8   # a comment\n"
      "DEFPUSHBUTTON \"OK\" 1 45 40 50 14\n");
  ASSERT_TRUE(result.dialog) << result.error;
  const DialogTemplate& d = *result.dialog;
  EXPECT_EQ(d.width, 140);
  EXPECT_EQ(d.height, 57);
  EXPECT_EQ(d.caption, u"About Conduo");
  // ICON, two LTEXT and DEFPUSHBUTTON; the FONT line is accepted but makes no control.
  ASSERT_EQ(d.controls.size(), 4u);
  EXPECT_EQ(d.controls[0].kind, DialogControl::Kind::Icon);
  EXPECT_EQ(d.controls[0].id, 101);
  EXPECT_EQ(d.controls[0].x, 11);
  EXPECT_EQ(d.controls[1].text, u"Conduo Version 1.0");
  // An LTEXT line carries no id, only its text and four numbers, so the id reads as -1.
  EXPECT_EQ(d.controls[1].id, -1);
  EXPECT_EQ(d.controls[2].text, u"Say \"hi\" \\ caf\u00e9");
  EXPECT_EQ(d.controls[3].kind, DialogControl::Kind::DefaultButton);
  EXPECT_EQ(d.controls[3].id, 1);
  EXPECT_EQ(d.controls[3].height, 14);
}

TEST(DialogTemplate, RefusesMalformedTemplatesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Lines count from 1, and only the empty template is listed without one. The value -4 reads as a
  // number and fails as a size, while 99999 and 1x are not accepted as numbers at all.
  const Case cases[] = {
      {"", "no DIALOG"},
      {"CAPTION \"x\"\nDIALOG 0 0 1 1", "line 1: DIALOG must come first"},
      {"DIALOG 0 0 10", "line 1: missing a number"},
      {"DIALOG 0 0 10 -4", "line 1: negative size"},
      {"DIALOG 0 0 10 99999", "line 1: expected a number"},
      {"DIALOG 0 0 10 1x", "line 1: expected a number"},
      {"DIALOG 0 0 10 10 11", "line 1: unexpected"},
      {"DIALOG 0 0 1 1\nDIALOG 0 0 1 1", "line 2: a second DIALOG"},
      {"DIALOG 0 0 1 1\nLTEXT \"open 1 2 3 4", "line 2: unterminated string"},
      {"DIALOG 0 0 1 1\nLTEXT \"\\n\" 1 2 3 4", "line 2: unknown escape"},
      {"DIALOG 0 0 1 1\nLTEXT 5 1 2 3 4", "line 2: expected a quoted text"},
      {"DIALOG 0 0 1 1\nCOMBOBOX 1 2 3 4", "line 2: unknown statement"},
      {"DIALOG 0 0 1 1\n\"x\"", "line 2: a statement starts with a keyword"},
      {"DIALOG 0 0 1 1\nPUSHBUTTON \"OK\" 1 2 3", "line 2: missing a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto result = ParseDialogTemplate(c.text);
    EXPECT_FALSE(result.dialog);
    // Looks for a part of the message, so its wording may go on after the expected text.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
}

TEST(DialogTemplate, LimitsTextLengthAndControlCount) {
  // One character over the limit, with the rest of the template well formed, so that the length is
  // the only ground for refusal.
  std::string longText = "DIALOG 0 0 1 1\nLTEXT \"" + std::string(kMaxDialogText + 1, 'a') + "\" 0 0 1 1\n";
  EXPECT_FALSE(ParseDialogTemplate(longText).dialog);
  std::string many = "DIALOG 0 0 1 1\n";
  // The <= makes one control more than the limit allows.
  for (std::size_t i = 0; i <= kMaxDialogControls; ++i) many += "LTEXT \"a\" 0 0 1 1\n";
  auto result = ParseDialogTemplate(many);
  EXPECT_FALSE(result.dialog);
  EXPECT_NE(result.error.find("more than"), std::string::npos);
}

}  // namespace
}  // namespace handheld::gdi
