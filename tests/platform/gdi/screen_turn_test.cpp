// The screen shown turned upright for a game laid out sideways: the window's shape and
// pixels, and stylus points turned back into screen coordinates.
#include "core/device.h"
#include "gdi_fixture.h"
#include "handheld/gapi.h"
#include "handheld/screen_turn.h"
#include "handheld/window.h"

namespace handheld::testing {
namespace {

class ScreenTurnTest : public GdiTest {
 protected:
  std::uint32_t Shown(int x, int y) {
    return backend().Frame()[static_cast<std::size_t>(y * backend().FrameWidth() + x)];
  }
  // Draws the landscape point (x, y) into the GAPI frame as the game would, and shows it.
  void DrawLandscapePoint(int x, int y, std::uint16_t colour) {
    auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
    frame[(319 - x) * 240 + y] = colour;
    GXEndDraw();
  }
};

TEST_F(ScreenTurnTest, TurnedScreenIsShownUprightAndBackAgain) {
  ASSERT_TRUE(GXOpenDisplay(nullptr, GX_FULLSCREEN));
  EXPECT_FALSE(ScreenTurned());
  SetScreenTurned(true);
  EXPECT_TRUE(ScreenTurned());
  DrawLandscapePoint(0, 0, 0xF800);
  DrawLandscapePoint(319, 239, 0x001F);
  DrawLandscapePoint(300, 10, 0x07E0);
  EXPECT_EQ(backend().FrameWidth(), 320);
  EXPECT_EQ(backend().FrameHeight(), 240);
  EXPECT_EQ(Shown(0, 0), 0xFF0000u);
  EXPECT_EQ(Shown(319, 239), 0x0000FFu);
  EXPECT_EQ(Shown(300, 10), 0x00FF00u);

  SetScreenTurned(false);  // shown as it is at once
  EXPECT_EQ(backend().FrameWidth(), 240);
  EXPECT_EQ(backend().FrameHeight(), 320);
  EXPECT_EQ(Shown(0, 319), 0xFF0000u);
}

LPARAM lastDown = -1;

LRESULT RecordStylus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) lastDown = lParam;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(ScreenTurnTest, StylusPointsTurnBackIntoScreenCoordinates) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = RecordStylus;
  windowClass.lpszClassName = u"TurnTest";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, u"TurnTest", u"", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  auto tap = [&](int x, int y) {
    lastDown = -1;
    InputEvent down{.kind = InputEvent::Kind::StylusDown, .x = x, .y = y, .text = {}};
    backend().Schedule(backend().NowMs() + 1, down);
    MSG message{};
    for (int i = 0; i < 5 && lastDown == -1; ++i) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return std::pair{static_cast<int>(static_cast<std::int16_t>(lastDown & 0xFFFF)),
                     static_cast<int>(static_cast<std::int16_t>((lastDown >> 16) & 0xFFFF))};
  };
  EXPECT_EQ(tap(10, 300), (std::pair{10, 300}));
  SetScreenTurned(true);
  // Shown point (X, Y) is screen point (Y, 319 - X).
  EXPECT_EQ(tap(19, 10), (std::pair{10, 300}));
  EXPECT_EQ(tap(319, 239), (std::pair{239, 0}));
  SetScreenTurned(false);
  DestroyWindow(window);
}

}  // namespace
}  // namespace handheld::testing
