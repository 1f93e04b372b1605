// Presenting: GAPI frames at each GXEndDraw; GDI pictures when changed, at most once a
// refresh, of the game window's area, with dialog overlays above.
#include <cstring>

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "gdi_fixture.h"
#include "handheld/gapi.h"
#include "handheld/window.h"

namespace handheld::testing {
namespace {

std::uint32_t Xrgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST(GapiProperties, PortraitRgb565WithTheButtonCodes) {
  HeadlessDevice handheld;
  GXDisplayProperties p = GXGetDisplayProperties();
  EXPECT_EQ(p.cxWidth, 240u);
  EXPECT_EQ(p.cyHeight, 320u);
  EXPECT_EQ(p.cbxPitch, 2);
  EXPECT_EQ(p.cbyPitch, 480);
  EXPECT_EQ(p.cBPP, 16);
  EXPECT_NE(p.ffFormat & kfDirect565, 0u);
  GXKeyList k = GXGetDefaultKeys(GX_NORMALKEYS);
  EXPECT_EQ((std::vector<int>{k.vkUp, k.vkDown, k.vkLeft, k.vkRight, k.vkA, k.vkB, k.vkC, k.vkStart}),
            (std::vector<int>{38, 40, 37, 39, 0xC1, 0xC2, 0xC3, 0xC4}));
}

class PresentTest : public GdiTest {
 protected:
  std::uint32_t Shown(int x, int y) {
    return backend().Frame()[static_cast<std::size_t>(y * backend().FrameWidth() + x)];
  }
};

TEST_F(PresentTest, GapiFrameIsShownAtEachEndDrawAndKeepsItsContents) {
  EXPECT_EQ(GXBeginDraw(), nullptr);  // not open
  ASSERT_TRUE(GXOpenDisplay(nullptr, GX_FULLSCREEN));
  auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
  ASSERT_NE(frame, nullptr);
  frame[0] = 0xF800;
  frame[319 * 240 + 239] = 0x001F;
  EXPECT_EQ(GXEndDraw(), 1);
  EXPECT_EQ(backend().PresentCount(), 1);
  EXPECT_EQ(backend().FrameWidth(), 240);
  EXPECT_EQ(backend().FrameHeight(), 320);
  EXPECT_EQ(Shown(0, 0), 0xFF0000u);
  EXPECT_EQ(Shown(239, 319), 0x0000FFu);

  // The next frame still holds the last one's pixels: left as it is, it is not shown again;
  // a GXEndDraw without a begun frame shows nothing.
  frame = static_cast<std::uint16_t*>(GXBeginDraw());
  EXPECT_EQ(frame[0], 0xF800);
  GXEndDraw();
  EXPECT_EQ(GXEndDraw(), 0);
  EXPECT_EQ(backend().PresentCount(), 1);
  frame = static_cast<std::uint16_t*>(GXBeginDraw());
  frame[160 * 240] = 0x07E0;
  GXEndDraw();
  EXPECT_EQ(backend().PresentCount(), 2);
  EXPECT_EQ(Shown(0, 160), 0x00FF00u);
  EXPECT_EQ(Shown(0, 0), 0xFF0000u);

  GXSuspend();
  EXPECT_EQ(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXEndDraw(), 0);
  GXResume();
  EXPECT_NE(GXBeginDraw(), nullptr);
  GXEndDraw();
  GXCloseDisplay();
  EXPECT_EQ(GXBeginDraw(), nullptr);
}

TEST_F(PresentTest, GapiFrameTakesOverWhatGdiDrewOnTheScreen) {
  // The golf game shows its back buffer through GDI while the input panel is up, then
  // goes back to drawing only changed rectangles into the frame buffer.
  GXOpenDisplay(nullptr, GX_FULLSCREEN);
  GXBeginDraw();
  GXEndDraw();
  HDC screen = GetDC(nullptr);
  RECT r{10, 10, 20, 20};
  FillRect(screen, &r, CreateSolidBrush(RGB(0, 255, 0)));
  auto* frame = static_cast<std::uint16_t*>(GXBeginDraw());
  EXPECT_EQ(frame[10 * 240 + 10], 0x07E0);
  GXEndDraw();
  EXPECT_EQ(Shown(15, 15), 0x00FF00u);
}

TEST_F(PresentTest, GdiPictureIsShownWhenChangedAtMostOncePerRefresh) {
  HWND window = reinterpret_cast<HWND>(0x5000);
  device().graphics().OnWindowGeometry(window, RECT{0, 26, 240, 320});
  HDC dc = GetDC(window);
  RECT r{0, 0, 1, 1};
  auto& g = device().graphics();

  FillRect(dc, &r, CreateSolidBrush(RGB(255, 0, 0)));
  g.PresentIfChanged();
  EXPECT_EQ(backend().PresentCount(), 1);
  EXPECT_EQ(backend().FrameWidth(), 240);
  EXPECT_EQ(backend().FrameHeight(), 294);  // the window's area only
  EXPECT_EQ(Shown(0, 0), 0xFF0000u);
  EXPECT_FALSE(g.PresentDueMs().has_value());

  g.PresentIfChanged();  // nothing changed
  EXPECT_EQ(backend().PresentCount(), 1);

  backend().Advance(5);
  FillRect(dc, &r, CreateSolidBrush(RGB(0, 0, 255)));
  g.PresentIfChanged();  // within the same refresh: held back
  EXPECT_EQ(backend().PresentCount(), 1);
  ASSERT_TRUE(g.PresentDueMs().has_value());
  EXPECT_EQ(*g.PresentDueMs(), backend().NowMs() + 11);

  backend().Advance(11);
  g.PresentIfChanged();
  EXPECT_EQ(backend().PresentCount(), 2);
  EXPECT_EQ(Shown(0, 0), 0x0000FFu);

  // Drawn again the same: nothing new to show.
  backend().Advance(16);
  FillRect(dc, &r, CreateSolidBrush(RGB(0, 0, 255)));
  g.PresentIfChanged();
  EXPECT_EQ(backend().PresentCount(), 2);
  EXPECT_FALSE(g.PresentDueMs().has_value());
}

TEST_F(PresentTest, DialogOverlaysShowAboveTheGameWithoutChangingIt) {
  auto& g = device().graphics();
  HWND game = reinterpret_cast<HWND>(0x5000);
  HWND dialog = reinterpret_cast<HWND>(0x6000);
  g.OnWindowGeometry(game, RECT{0, 0, 240, 320});
  g.MarkOverlay(dialog);
  g.OnWindowGeometry(dialog, RECT{20, 30, 60, 50});
  HDC gameDc = GetDC(game);
  HDC dialogDc = GetDC(dialog);
  RECT all{0, 0, 240, 320};
  FillRect(gameDc, &all, CreateSolidBrush(ColourOfChar('A')));
  RECT box{0, 0, 40, 20};
  FillRect(dialogDc, &box, CreateSolidBrush(ColourOfChar('B')));
  g.PresentIfChanged();
  EXPECT_EQ(Shown(19, 30), Xrgb(ColourOfChar('A')));
  EXPECT_EQ(Shown(20, 30), Xrgb(ColourOfChar('B')));
  EXPECT_EQ(Shown(59, 49), Xrgb(ColourOfChar('B')));
  EXPECT_EQ(Shown(60, 49), Xrgb(ColourOfChar('A')));
  // The dialog's device context has its own origin; the game's surface is untouched.
  EXPECT_EQ(GetPixel(gameDc, 20, 30), ColourOfChar('A'));

  // Closing the dialog shows the game again.
  backend().Advance(16);
  g.OnWindowDestroyed(dialog);
  g.PresentIfChanged();
  EXPECT_EQ(Shown(20, 30), Xrgb(ColourOfChar('A')));
}

}  // namespace
}  // namespace handheld::testing

namespace handheld::testing {
namespace {

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// A game that draws twice in quick succession and then waits long for a timer must still
// have its last picture shown within a refresh, not only when the timer comes.
TEST_F(PresentTest, ALongWaitStillShowsThePictureHeldBackByTheRefreshLimit) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = PlainProc;
  windowClass.lpszClassName = u"Plain";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, u"Plain", u"Plain", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  HDC dc = GetDC(window);
  RECT r{0, 0, 1, 1};
  FillRect(dc, &r, CreateSolidBrush(RGB(255, 0, 0)));
  device().graphics().PresentIfChanged();
  FillRect(dc, &r, CreateSolidBrush(RGB(0, 0, 255)));  // within the same refresh
  SetTimer(window, 1, 500, nullptr);
  std::uint64_t start = backend().NowMs();
  ASSERT_EQ(GetMessageW(&message, nullptr, 0, 0), 1);
  EXPECT_EQ(message.message, WM_TIMER);
  EXPECT_GE(backend().NowMs(), start + 500);
  EXPECT_EQ(Shown(0, 0), 0x0000FFu);
}

}  // namespace
}  // namespace handheld::testing
