/*
 * Gives window tests a class whose procedure logs each message before the test's handler or
 * DefWindowProcW answers it. A window procedure carries no test object, so a static pointer, set
 * before the class is registered and cleared at teardown, leads it to the running test. Tests pump
 * the queue themselves and then read the log.
 */
#include "window_fixture.h"

#include <algorithm>

namespace handheld::testing {

WindowTest* WindowTest::current_ = nullptr;

void WindowTest::SetUp() {
  current_ = this;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.lpszClassName = u"TestWindow";
  ASSERT_NE(RegisterClassW(&windowClass), 0);
}

void WindowTest::TearDown() { current_ = nullptr; }

LRESULT CALLBACK WindowTest::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before it is handled, so messages sent from inside a handler come after the one that
  // caused them.
  current_->received.push_back(Received{window, message, wParam, lParam});
  if (current_->handler) return current_->handler(window, message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND WindowTest::CreateMain(DWORD style, const char16_t* title) {
  return CreateWindowExW(0, u"TestWindow", title, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         nullptr, nullptr, nullptr, nullptr);
}

std::vector<UINT> WindowTest::Messages(std::vector<UINT> without) const {
  std::vector<UINT> messages;
  for (const Received& r : received) {
    if (std::find(without.begin(), without.end(), r.message) == without.end()) messages.push_back(r.message);
  }
  return messages;
}

MSG WindowTest::Take() {
  MSG message{};
  EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  return message;
}

// Messages posted during a dispatch are taken too, so a handler that always posts another would
// keep this from returning.
void WindowTest::DispatchAll() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

InputEvent WindowTest::Input(InputEvent::Kind kind, int x, int y, std::uint32_t key) {
  InputEvent input;
  input.kind = kind;
  input.x = x;
  input.y = y;
  input.key = key;
  return input;
}

}  // namespace handheld::testing
