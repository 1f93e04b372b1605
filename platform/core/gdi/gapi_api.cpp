// The Game API over the GAPI frame buffer of the Graphics component.
#include "core/gdi/api_support.h"
#include "handheld/gapi.h"
#include "handheld/window.h"

using handheld::gdi::TheGraphics;

namespace {
// The direction pad gives the arrow keys' codes; the buttons have codes of their own,
// which the desktop backends map to keys.
constexpr SHORT kLeft = VK_LEFT;
constexpr SHORT kUp = VK_UP;
constexpr SHORT kRight = VK_RIGHT;
constexpr SHORT kDown = VK_DOWN;
constexpr SHORT kButtonA = VK_APP1;
constexpr SHORT kButtonB = VK_APP2;
constexpr SHORT kButtonC = VK_APP3;
constexpr SHORT kButtonStart = VK_APP4;
}  // namespace

int GXOpenDisplay(HWND, DWORD) { return TheGraphics().gapi().Open(); }
int GXCloseDisplay() { return TheGraphics().gapi().Close(); }
void* GXBeginDraw() { return TheGraphics().gapi().BeginDraw(); }
int GXEndDraw() {
  auto& g = TheGraphics();
  return g.gapi().EndDraw(g.NowMs());
}
int GXOpenInput() { return 1; }
int GXCloseInput() { return 1; }
int GXSuspend() { return TheGraphics().gapi().Suspend(); }
int GXResume() { return TheGraphics().gapi().Resume(); }

GXDisplayProperties GXGetDisplayProperties() {
  using handheld::gdi::Screen;
  return GXDisplayProperties{Screen::kWidth, Screen::kHeight, 2, Screen::kWidth * 2, 16, kfDirect | kfDirect565};
}

GXKeyList GXGetDefaultKeys(int) {
  // The points say where each button sits round the screen of a portrait device.
  GXKeyList keys{};
  keys.vkUp = kUp;
  keys.ptUp = {120, 330};
  keys.vkDown = kDown;
  keys.ptDown = {120, 350};
  keys.vkLeft = kLeft;
  keys.ptLeft = {100, 340};
  keys.vkRight = kRight;
  keys.ptRight = {140, 340};
  keys.vkA = kButtonA;
  keys.ptA = {20, 340};
  keys.vkB = kButtonB;
  keys.ptB = {60, 340};
  keys.vkC = kButtonC;
  keys.ptC = {180, 340};
  keys.vkStart = kButtonStart;
  keys.ptStart = {220, 340};
  return keys;
}
