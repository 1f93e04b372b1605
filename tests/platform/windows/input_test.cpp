/*
 * Feeds made-up input events to the headless backend and checks which window messages come out, in
 * what order and with what parameters. Each test creates a window, feeds events or schedules them
 * on the virtual clock, then either takes messages off the queue one at a time or dispatches them
 * all and reads what the window procedure recorded. Tests that read that record clear it first, so
 * that messages from creating the window are not counted.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

// Negative coordinates must survive the packing into 16-bit halves: -5 travels as 0xFFFB, which
// would come out as 65531 if it were read unsigned.
TEST_F(WindowTest, StylusBecomesMouseMessagesWithSignedClientCoordinates) {
  HWND window = CreateMain(0);
  struct Case {
    Kind kind;
    int x, y;
    UINT message;
    // The button state once the event has happened: still MK_LBUTTON on a move, but 0 on the
    // release itself.
    WPARAM buttons;
  };
  const Case cases[] = {
      {Kind::StylusDown, 12, 34, WM_LBUTTONDOWN, MK_LBUTTON},
      {Kind::StylusMove, -5, 300, WM_MOUSEMOVE, MK_LBUTTON},
      {Kind::StylusUp, 239, -1, WM_LBUTTONUP, 0},
  };
  for (const Case& c : cases) Feed(Input(c.kind, c.x, c.y));
  for (const Case& c : cases) {
    MSG message = Take();
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.message, c.message);
    EXPECT_EQ(message.wParam, c.buttons);
    EXPECT_EQ(GET_X_LPARAM(message.lParam), c.x);
    EXPECT_EQ(GET_Y_LPARAM(message.lParam), c.y);
  }
}

// All the key events are waiting before the first message is dispatched, so the character 8 for
// Backspace has to get in ahead of the key up already behind it. The letter A gives no character
// from its key, since letters arrive as separate text events.
TEST_F(WindowTest, TranslateMessageTypesControlCharactersBeforeLaterInput) {
  HWND window = CreateMain(0);
  for (std::uint32_t key : {std::uint32_t{VK_BACK}, std::uint32_t{'A'}, std::uint32_t{VK_RETURN}}) {
    Feed(Input(Kind::KeyDown, 0, 0, key));
    Feed(Input(Kind::KeyUp, 0, 0, key));
  }
  InputEvent typed = Input(Kind::Text);
  typed.text = u"b\U0001F600";  // a character outside the basic plane comes as two units
  Feed(typed);
  received.clear();
  DispatchAll();
  std::vector<std::pair<UINT, WPARAM>> got;
  for (const Received& r : received) {
    EXPECT_EQ(r.window, window);
    got.emplace_back(r.message, r.wParam);
  }
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00.
  std::vector<std::pair<UINT, WPARAM>> expected{
      {WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8},    {WM_KEYUP, VK_BACK},    {WM_KEYDOWN, 'A'}, {WM_KEYUP, 'A'},
      {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}, {WM_KEYUP, VK_RETURN}, {WM_CHAR, 'b'},    {WM_CHAR, 0xD83D},
      {WM_CHAR, 0xDE00}};
  EXPECT_EQ(got, expected);
}

TEST_F(WindowTest, PanelTextTypesEachCharacterWithItsKeyAsAPersonWould) {
  HWND window = CreateMain(0);
  InputEvent typed = Input(Kind::PanelText);
  typed.text = u"Ze!\u00e9";  // a key of its own for Z and e; none for ! and é
  Feed(typed);
  received.clear();
  DispatchAll();
  std::vector<std::pair<UINT, WPARAM>> got;
  for (const Received& r : received) {
    EXPECT_EQ(r.window, window);
    got.emplace_back(r.message, r.wParam);
  }
  std::vector<std::pair<UINT, WPARAM>> expected{
      {WM_KEYDOWN, 'Z'}, {WM_CHAR, 'Z'}, {WM_KEYUP, 'Z'}, {WM_KEYDOWN, 'E'}, {WM_CHAR, 'e'},
      {WM_KEYUP, 'E'},   {WM_CHAR, '!'}, {WM_CHAR, 0xE9}};
  EXPECT_EQ(got, expected);

  // A long text arrives whole and in order, one step at a time.
  typed.text.assign(50000, u'a');
  // The one different letter marks the end, so a lost or reordered tail would show.
  typed.text.back() = u'b';
  Feed(typed);
  received.clear();
  DispatchAll();
  // Each letter makes a key down, a character and a key up, so the last character stands just
  // before the final key up.
  ASSERT_EQ(received.size(), 3u * 50000u);
  EXPECT_EQ(received[received.size() - 2].message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(received[received.size() - 2].wParam, static_cast<WPARAM>('b'));
}

// Default handling turns the system key down into WM_CLOSE, and the default answer to that
// destroys the window.
TEST_F(WindowTest, AltKeysAreSystemKeysAndAltF4Closes) {
  CreateMain();
  InputEvent altF4 = Input(Kind::KeyDown, 0, 0, VK_F4);
  altF4.modifiers = InputEvent::kAlt;
  Feed(altF4);
  received.clear();
  DispatchAll();
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_SYSKEYDOWN, WM_CLOSE, WM_DESTROY}));
}

TEST_F(WindowTest, DesktopFocusBecomesFocusMessagesOnlyWhenItChanges) {
  HWND window = CreateMain();
  DispatchAll();
  received.clear();
  for (Kind kind : {Kind::FocusLost, Kind::FocusLost, Kind::FocusGained, Kind::FocusGained}) Feed(Input(kind));
  MSG message;
  // The peek is what makes the fed focus changes take effect, though it has no message to return.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));  // focus messages are sent, not queued
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS}));

  Feed(Input(Kind::FocusLost));
  PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  Feed(Input(Kind::FocusGained));
  PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(GetForegroundWindow(), window);
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(WindowTest, TheCloseButtonSendsCloseToTheGameWindow) {
  HWND window = CreateMain(0);
  Feed(Input(Kind::Close));
  MSG message = Take();
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.message, WM_CLOSE);
}

// The queue keeps input that falls due during the sleep, in order, and the window procedure sees
// none of it until the game asks for messages.
TEST_F(WindowTest, SleepTakesInputIntoTheQueueWithoutDispatchingIt) {
  CreateMain(0);
  backend().Schedule(300, Input(Kind::StylusDown, 1, 2));
  backend().Schedule(700, Input(Kind::StylusUp, 1, 2));
  backend().Schedule(700, Input(Kind::FocusLost));
  received.clear();
  Sleep(1000);
  EXPECT_EQ(backend().NowMs(), 1000u);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(GetForegroundWindow() != nullptr, true);  // the focus change waits too
  EXPECT_EQ(Take().message, WM_LBUTTONDOWN);
  EXPECT_EQ(Take().message, WM_LBUTTONUP);
  MSG message;
  // With the stylus messages taken, this peek finds nothing to return, and the focus loss has
  // taken effect by the time it comes back.
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

}  // namespace
}  // namespace handheld::testing
