// A headless device with one registered window class whose procedure records every
// message and hands it to the test's handler (DefWindowProcW when there is none).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "handheld/clock.h"
#include "handheld/window.h"
#include "support/headless_device.h"

namespace handheld::testing {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class WindowTest : public HeadlessDeviceTest {
 protected:
  using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

  void SetUp() override;
  void TearDown() override;

  // A top-level window of the test class at the handheld's default place.
  HWND CreateMain(DWORD style = WS_VISIBLE, const char16_t* title = u"Test");
  // The messages received so far, leaving out the ones listed.
  std::vector<UINT> Messages(std::vector<UINT> without = {}) const;
  // Takes the next message, which must be there.
  MSG Take();
  // Dispatches everything waiting, then returns.
  void DispatchAll();
  InputEvent Input(InputEvent::Kind kind, int x = 0, int y = 0, std::uint32_t key = 0);
  // Input that arrives now.
  void Feed(const InputEvent& input) { backend().Schedule(backend().NowMs(), input); }

  std::vector<Received> received;
  Handler handler;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static WindowTest* current_;
};

}  // namespace handheld::testing
