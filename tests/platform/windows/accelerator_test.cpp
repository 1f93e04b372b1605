/*
 * Follows accelerator tables from their text form to the commands they send. The first tests parse
 * text into entries or an error naming the line; the next builds a table directly and runs key
 * messages through it; the last loads tables from a device's resources, where a parse error ends
 * up in the log.
 */
#include <gtest/gtest.h>

#include "core/windows/accelerators.h"
#include "handheld/resources.h"
#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

TEST(AcceleratorText, ParsesModifiersKeysAndCommands) {
  std::string error;
  // Covers both comment signs, a blank line, both line endings, modifiers in either case and
  // order, and a key given as a number (0x41 is 'A'). The quoted space shows that a line cannot
  // simply be split at blanks.
  auto entries = ParseAcceleratorTable(
      "# the golf game's table\r\n"
      "ALT '/' 40003\r\n"
      "\n"
      "alt F4 40002\n"
      "; the puzzle's\n"
      "CTRL A 40003\n"
      "shift control 0x41 7\n"
      "ALT ' ' 5\n"
      "ENTER 1",
      error);
  ASSERT_TRUE(entries) << error;
  const std::vector<std::tuple<BYTE, WORD, WORD>> expected{
      {FVIRTKEY | FALT, VK_OEM_2, 40003}, {FVIRTKEY | FALT, VK_F4, 40002},
      {FVIRTKEY | FCONTROL, 'A', 40003},  {FVIRTKEY | FSHIFT | FCONTROL, 'A', 7},
      {FVIRTKEY | FALT, VK_SPACE, 5},     {FVIRTKEY, VK_RETURN, 1}};
  // A mismatch must stop the test here, because the loop indexes entries by the expected size.
  ASSERT_EQ(entries->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(std::make_tuple((*entries)[i].fVirt, (*entries)[i].key, (*entries)[i].cmd), expected[i]) << i;
  }
}

TEST(AcceleratorText, RefusesMalformedLinesNamingThem) {
  // Lines count from 1, and a command must fit a WORD, so 70000 is refused for exceeding 65535.
  const std::pair<const char*, const char*> cases[] = {
      {"CTRL", "line 1: expected modifiers, a key and a command number"},
      {"CTRL A 1\nCTRL NOKEY 2", "line 2: unknown key \"NOKEY\""},
      {"CTRL A 70000", "line 1: bad command number \"70000\""},
      {"HYPER A 1", "line 1: unknown modifier \"HYPER\""},
      {"CTRL A -1", "line 1: bad command number \"-1\""},
      {"CTRL '\x01' 1", "line 1: unknown key \"'\x01'\""},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseAcceleratorTable(text, error)) << text;
    EXPECT_EQ(error, message);
  }
}

TEST_F(WindowTest, TranslateAcceleratorSendsTheCommandForExactlyItsModifiers) {
  HWND window = CreateMain(0);
  // The first entry matches by virtual key; the second lacks FVIRTKEY.
  ACCEL table[] = {{FVIRTKEY | FCONTROL, 'A', 40003}, {FALT, '/', 40009}};  // the second by its character
  HACCEL accelerators = CreateAcceleratorTableW(table, 2);
  ASSERT_NE(accelerators, nullptr);
  auto key = [&](std::uint32_t code, std::uint32_t modifiers) {
    InputEvent input = Input(Kind::KeyDown, 0, 0, code);
    input.modifiers = modifiers;
    Feed(input);
  };
  key('A', InputEvent::kCtrl);
  key('A', 0);
  // An extra Shift must prevent the match just as a missing Ctrl does.
  key('A', InputEvent::kCtrl | InputEvent::kShift);
  key(VK_OEM_2, InputEvent::kAlt);
  // Drops what creating the window delivered. The loop below never dispatches, so what arrives
  // afterwards comes from the translation.
  received.clear();
  std::vector<int> translated;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
      translated.push_back(TranslateAcceleratorW(window, accelerators, &message));
    }
  }
  EXPECT_EQ(translated, (std::vector<int>{1, 0, 0, 1}));
  ASSERT_EQ(Messages(), (std::vector<UINT>{WM_COMMAND, WM_COMMAND}));
  // The high word of 1 marks a command that came from an accelerator.
  EXPECT_EQ(received[0].wParam, MAKEWPARAM(40003, 1));
  EXPECT_EQ(received[1].wParam, MAKEWPARAM(40009, 1));
  EXPECT_TRUE(DestroyAcceleratorTable(accelerators));
  EXPECT_FALSE(DestroyAcceleratorTable(accelerators));
}

const char kGoodTable[] = "CTRL A 40003\nCTRL Q 1\n";
const char kBadTable[] = "CTRL A forty\n";
// The sizes leave out the literal's terminating zero, so the parser is given just the text.
const ResourceEntry kEntries[] = {
    {nullptr, 9, nullptr, 3, reinterpret_cast<const std::uint8_t*>(kGoodTable), sizeof kGoodTable - 1},
    {nullptr, 9, nullptr, 4, reinterpret_cast<const std::uint8_t*>(kBadTable), sizeof kBadTable - 1},
};
const ResourceTable kTable{kEntries, 2};

TEST(LoadAccelerators, ReadsTheTableResourceAndRefusesAMalformedOne) {
  Options options;
  options.resources = &kTable;
  HeadlessDevice handheld(options);
  HINSTANCE instance = ProgramInstance();
  EXPECT_NE(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(3)), nullptr);
  EXPECT_EQ(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(4)), nullptr);
  EXPECT_EQ(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(5)), nullptr);
  // Exactly one error is expected: the malformed table is logged, while the absent table 5 just
  // gives null.
  EXPECT_EQ(handheld.device().log().Details("error"),
            std::vector<std::string>{"accelerator table 4: line 1: bad command number \"forty\""});
}

}  // namespace
}  // namespace handheld::testing
