/*
 * Checks how `ParseScript` turns the text of an input script into a time-ordered list of
 * `ScriptEvent`s, or refuses it with a message. A script that parses gives a list the tests
 * dereference and compare with tables; a refused one gives a false result and fills the `error`
 * string. One line can yield two events, because a tap or key brings its own release, so the
 * tables list events and not script lines.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "handheld/window.h"
#include "headless/script.h"

namespace handheld {
namespace {

using Kind = InputEvent::Kind;

// The script also mixes in a comment, a blank line, a CRLF ending and key names in either case;
// none of these may add an event or change one.
TEST(HeadlessScript, TurnsEachLineIntoTimedEvents) {
  std::string error;
  auto events = ParseScript(
      "# a comment\n"
      "100 tap 10 -3\n"
      "  \n"
      "150 down 1 2\r\n"
      "160 move 3 4\n"
      "170 up 5 6\n"
      "200 key ctrl+A\n"
      "210 keydown start\n"
      "220 keyup LEFT\n"
      "230 text Hi  there\n"
      "240 answer cancel\n"
      "250 focus lost\n"
      "260 close\n",
      "run.txt", error);
  ASSERT_TRUE(events) << error;
  struct Expected {
    std::uint64_t at;
    Kind kind;
    int x, y;
    std::uint32_t key, modifiers;
  };
  // The tap at 100 is let go at 150, when `down` needs the stylus, and `key ctrl+A` at 200 is let
  // go at 210 by `keydown start`. That release still carries kCtrl.
  const Expected expected[] = {
      // A tap or key is held until just before the next event of its device.
      {100, Kind::StylusDown, 10, -3, 0, 0}, {150, Kind::StylusUp, 10, -3, 0, 0},
      {150, Kind::StylusDown, 1, 2, 0, 0},   {160, Kind::StylusMove, 3, 4, 0, 0},
      {170, Kind::StylusUp, 5, 6, 0, 0},     {200, Kind::KeyDown, 0, 0, 'A', InputEvent::kCtrl},
      {210, Kind::KeyUp, 0, 0, 'A', InputEvent::kCtrl}, {210, Kind::KeyDown, 0, 0, VK_APP4, 0},
      {220, Kind::KeyUp, 0, 0, VK_LEFT, 0},  {230, Kind::PanelText, 0, 0, 0, 0},
  };
  // Ten rows plus the answer, focus and close events checked by index below make 13. A wrong count
  // must stop the test here, since those indexes would run past the end.
  ASSERT_EQ(events->size(), std::size(expected) + 3);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ScriptEvent& e = (*events)[i];
    // An answer event has no input, so this has to hold before the fields are read through it.
    ASSERT_TRUE(e.input) << i;
    EXPECT_EQ(e.atMs, expected[i].at) << i;
    EXPECT_EQ(e.input->kind, expected[i].kind) << i;
    EXPECT_EQ(e.input->x, expected[i].x) << i;
    EXPECT_EQ(e.input->y, expected[i].y) << i;
    EXPECT_EQ(e.input->key, expected[i].key) << i;
    EXPECT_EQ(e.input->modifiers, expected[i].modifiers) << i;
  }
  // Both spaces between the words survive: the text is taken as written, not split into words and
  // rejoined.
  EXPECT_EQ((*events)[9].input->text, u"Hi  there");
  // An answer travels in `answer` and leaves `input` empty, so code walking the list must test
  // `input` first.
  EXPECT_FALSE((*events)[10].input);
  EXPECT_EQ((*events)[10].answer, IDCANCEL);
  EXPECT_EQ((*events)[11].input->kind, Kind::FocusLost);
  EXPECT_EQ((*events)[12].input->kind, Kind::Close);
}

// A polled game reads its input once per tick, so a tap or key is held as long as a
// person's press unless the script's next press of that device comes first; down/up and
// keydown/keyup stay exact.
TEST(HeadlessScript, HoldsTapsAndKeysLongEnoughForAPolledGameToSee) {
  // The expected times give a full hold of 100 ms: a key at 1000 is released at 1100. With another
  // key at 1040 the release moves to 1040 and is listed before the new press, whose own release
  // falls at 1140.
  struct Case {
    const char* script;
    std::vector<std::pair<std::uint64_t, Kind>> events;
  };
  const Case cases[] = {
      {"1000 key left\n", {{1000, Kind::KeyDown}, {1100, Kind::KeyUp}}},
      {"1000 tap 5 5\n", {{1000, Kind::StylusDown}, {1100, Kind::StylusUp}}},
      {"1000 key left\n1040 key right\n",
       {{1000, Kind::KeyDown}, {1040, Kind::KeyUp}, {1040, Kind::KeyDown}, {1140, Kind::KeyUp}}},
      {"1000 tap 5 5\n1000 tap 6 6\n",
       {{1000, Kind::StylusDown}, {1000, Kind::StylusUp}, {1000, Kind::StylusDown}, {1100, Kind::StylusUp}}},
      // Another device's events do not cut the hold short, and fall in time order.
      {"1000 tap 5 5\n1050 key enter\n",
       {{1000, Kind::StylusDown}, {1050, Kind::KeyDown}, {1100, Kind::StylusUp}, {1150, Kind::KeyUp}}},
      {"1000 keydown left\n1001 keyup left\n", {{1000, Kind::KeyDown}, {1001, Kind::KeyUp}}},
      {"1000 down 1 1\n1000 up 1 1\n", {{1000, Kind::StylusDown}, {1000, Kind::StylusUp}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto events = ParseScript(c.script, "s", error);
    ASSERT_TRUE(events) << error;
    std::vector<std::pair<std::uint64_t, Kind>> got;
    // Reads `input` unchecked, so a script with an `answer` line can't be added to these cases.
    for (const ScriptEvent& e : *events) got.emplace_back(e.atMs, e.input->kind);
    EXPECT_EQ(got, c.events) << c.script;
  }
}

TEST(HeadlessScript, RefusesMalformedLinesNamingThem) {
  // Messages start with the name passed to ParseScript and a line number counted from 1. Blank
  // lines count, so the bad key after two of them is reported at `s:3`.
  const std::pair<const char*, const char*> cases[] = {
      {"tap 1 2", "s:1: expected a time in milliseconds, found \"tap\""},
      {"10 tapp 1 2", "s:1: unknown event \"tapp\""},
      {"10 tap 1", "s:1: tap: expected two whole numbers X Y"},
      {"10 tap 1 2 3", "s:1: tap: expected two whole numbers X Y"},
      {"10 move 1 99999", "s:1: move: expected two whole numbers X Y"},
      {"\n\n10 key FOO", "s:3: key: unknown key \"FOO\""},
      {"10 answer maybe", "s:1: answer: expected ok, cancel, yes or no"},
      {"10 focus away", "s:1: focus: expected lost or gained"},
      {"10 close now", "s:1: close: close takes no arguments"},
      {"10 text", "s:1: text: expected the text to type"},
      {"-5 close", "s:1: expected a time in milliseconds, found \"-5\""},
      {"10", "s:1: expected an event after the time"},
      // A time near the end of the clock would wrap the run's own sums (its close after
      // the last event): refused, with the latest time a run can reach.
      {"18446744073709551615 key enter",
       "s:1: 18446744073709551615 is past the latest time a run can reach (10000000000 ms)"},
      {"10 tap 1 2\n10000000001 close", "s:2: 10000000001 is past the latest time a run can reach (10000000000 ms)"},
      {"99999999999999999999 close", "s:1: expected a time in milliseconds, found \"99999999999999999999\""},
  };
  for (const auto& [text, message] : cases) {
    // Fresh for each case, so a message left by the previous one can't satisfy the comparison.
    std::string error;
    EXPECT_FALSE(ParseScript(text, "s", error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST(HeadlessScript, TakesTimesUpToTheLatestARunCanReach) {
  std::string error;
  auto events = ParseScript("10000000000 key enter\n", "s", error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 2u);
  EXPECT_EQ((*events)[0].atMs, kLatestRunMs);
  // The limit applies to the time written in the script, not to the release derived from it, which
  // may fall one hold later.
  EXPECT_EQ((*events)[1].atMs, kLatestRunMs + kPressHoldMs);
}

}  // namespace
}  // namespace handheld
