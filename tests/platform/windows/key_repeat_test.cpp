// Held keys repeat headless on the virtual clock, as the handheld's keyboard driver sent
// them: a key down with the previous-state bit after 500 ms, then every 100 ms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace handheld::testing {
namespace {

using Kind = InputEvent::Kind;

// One scheduled event, timed from the start of its case; focus steps leave the key at 0.
struct Step {
  std::uint64_t atMs;
  Kind kind;
  std::uint32_t key = 0;
};

// The fallback works for letter keys because their virtual-key codes equal the capital letter's
// character code.
std::string KeyName(WPARAM key) {
  switch (key) {
    case VK_LEFT: return "left";
    case VK_RIGHT: return "right";
    case VK_APP2: return "b";
    case VK_APP4: return "start";
    case VK_RETURN: return "enter";
    default: return std::string(1, static_cast<char>(key));
  }
}

TEST_F(WindowTest, HeldKeysRepeatAfterADelayAtASteadyRateUntilReleased) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> expected;  // "<ms> down|repeat|up <key>"
  };
  // Each new press starts its own 500 ms delay: Right pressed at 300 first repeats at 800, then at
  // 900. A release due at the same moment as a repeat wins, so nothing but the key up comes at
  // 1000, and Left, though held until 1400, does not take up repeating again.
  const Case cases[] = {
      {"a short press does not repeat",
       {{0, Kind::KeyDown, VK_LEFT}, {499, Kind::KeyUp, VK_LEFT}},
       {"0 down left", "499 up left"}},
      {"held past the delay it repeats ten times a second",
       {{0, Kind::KeyDown, VK_LEFT}, {760, Kind::KeyUp, VK_LEFT}},
       {"0 down left", "500 repeat left", "600 repeat left", "700 repeat left", "760 up left"}},
      {"a release at a repeat's time stops it",
       {{0, Kind::KeyDown, VK_APP2}, {600, Kind::KeyUp, VK_APP2}},
       {"0 down b", "500 repeat b", "600 up b"}},
      {"a second key held takes over, and its release ends the repeat",
       {{0, Kind::KeyDown, VK_LEFT},
        {300, Kind::KeyDown, VK_RIGHT},
        {1000, Kind::KeyUp, VK_RIGHT},
        {1400, Kind::KeyUp, VK_LEFT}},
       {"0 down left", "300 down right", "800 repeat right", "900 repeat right", "1000 up right", "1400 up left"}},
      {"releasing the first key leaves the second repeating",
       {{0, Kind::KeyDown, VK_LEFT},
        {200, Kind::KeyDown, VK_RIGHT},
        {300, Kind::KeyUp, VK_LEFT},
        {750, Kind::KeyUp, VK_RIGHT}},
       {"0 down left", "200 down right", "300 up left", "700 repeat right", "750 up right"}},
      {"Start asks its question once however long it is held",
       {{0, Kind::KeyDown, VK_APP4}, {900, Kind::KeyUp, VK_APP4}},
       {"0 down start", "900 up start"}},
      {"keys that type do not repeat, and a press of one stops the repeat",
       {{0, Kind::KeyDown, VK_LEFT},
        {650, Kind::KeyDown, 'A'},
        {1500, Kind::KeyUp, 'A'},
        {1600, Kind::KeyUp, VK_LEFT},
        {2000, Kind::KeyDown, VK_RETURN},
        {2800, Kind::KeyUp, VK_RETURN}},
       {"0 down left", "500 repeat left", "600 repeat left", "650 down A", "1500 up A", "1600 up left", "2000 down enter",
        "2800 up enter"}},
      {"losing the focus stops the repeat",
       {{0, Kind::KeyDown, VK_LEFT}, {550, Kind::FocusLost}, {600, Kind::FocusGained}, {900, Kind::KeyUp, VK_LEFT}},
       {"0 down left", "500 repeat left", "900 up left"}},
  };
  // The cases share this window and the running clock, so each one must release every key it
  // presses and regain any focus it loses, or the next would start with leftover state.
  HWND window = CreateMain(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The extra millisecond keeps a step at 0 ahead of the current time when it is scheduled.
    const std::uint64_t base = backend().NowMs() + 1;
    for (const Step& step : c.steps) backend().Schedule(base + step.atMs, Input(step.kind, 0, 0, step.key));
    // Waiting for messages: the clock jumps from one happening to the next.
    const UINT_PTR done = SetTimer(window, 1, 3000, nullptr);
    std::vector<std::string> got;
    MSG message;
    // The timer ends the loop. The latest step lies 2800 ms after the base and the timer fires at
    // 2999, which leaves 199 ms, enough for a wrongly continued 100 ms repeat to show up. Messages
    // are read here without being translated or dispatched, so keys that type add no character
    // messages.
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) {
      if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) continue;
      // Bit 30 is the key's state before the message. It is set on a key up as well, so the
      // message type has to be tested first when choosing the word below.
      const bool previouslyDown = (message.lParam & (1 << 30)) != 0;
      // The low 16 bits hold the repeat count; repeats merged into one message would make it
      // larger than 1.
      EXPECT_EQ(message.lParam & 0xFFFF, 1) << "one press a message";
      const char* what = message.message == WM_KEYUP ? "up" : previouslyDown ? "repeat" : "down";
      // Message times include the device's tick base, so taking off that and the case's base gives
      // times on the scale of the steps: a stamp of tick base + base + 500 reads as 500.
      got.push_back(std::to_string(message.time - device().options().tickBase - base) + " " + what + " " +
                    KeyName(message.wParam));
    }
    // A timer keeps firing every 3000 ms until it is killed, so each case ends its own before the
    // next sets one.
    KillTimer(window, done);
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace handheld::testing
