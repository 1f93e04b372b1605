// The Game API: direct access to the display frame buffer and the hardware buttons.
//
// The frame buffer is the 240 x 320 screen, 16-bit RGB565, x pitch 2 bytes, y pitch 480
// bytes. It keeps what was drawn in it; GXEndDraw shows it.
#pragma once

#include "handheld/types.h"

#define GX_FULLSCREEN 0x01
#define GX_NORMALKEYS 0x02
#define GX_LANDSCAPEKEYS 0x03

// Display format flags.
#define kfLandscape 0x0008
#define kfPalette 0x0010
#define kfDirect 0x0020
#define kfDirect555 0x0040
#define kfDirect565 0x0080
#define kfDirect888 0x0100
#define kfDirect444 0x0200
#define kfDirectInverted 0x0400

struct GXDisplayProperties {
  DWORD cxWidth;
  DWORD cyHeight;
  LONG cbxPitch;  // bytes from one pixel to the next on a row (signed)
  LONG cbyPitch;  // bytes from one row to the next (signed)
  LONG cBPP;
  DWORD ffFormat;
};

// The hardware buttons as virtual-key codes, with where each sits on the device. The
// direction pad gives the arrow codes 37-40, buttons A, B, C and Start 0xC1-0xC4.
struct GXKeyList {
  SHORT vkUp;
  POINT ptUp;
  SHORT vkDown;
  POINT ptDown;
  SHORT vkLeft;
  POINT ptLeft;
  SHORT vkRight;
  POINT ptRight;
  SHORT vkA;
  POINT ptA;
  SHORT vkB;
  POINT ptB;
  SHORT vkC;
  POINT ptC;
  SHORT vkStart;
  POINT ptStart;
};

int GXOpenDisplay(HWND window, DWORD flags);
int GXCloseDisplay();
// The frame buffer, or nullptr while the display is closed or suspended.
void* GXBeginDraw();
// Shows the frame buffer (after a GXBeginDraw that returned it).
int GXEndDraw();
int GXOpenInput();
int GXCloseInput();
GXDisplayProperties GXGetDisplayProperties();
GXKeyList GXGetDefaultKeys(int options);
// While suspended the display belongs to the rest of the system: GXBeginDraw gives nothing.
int GXSuspend();
int GXResume();
