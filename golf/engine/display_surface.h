// The screen side of the golf program's display: the RGB555 back buffer in which every
// frame is composed, the viewport (portrait 240 x 320, or the 320 x 240 landscape layout
// drawn turned a quarter turn into the same buffer), the panel mapping that places
// portrait-laid-out panels in the landscape layout, the saved background, the dirty
// rectangles and the present through GAPI (or GDI while the input panel is up).
//
// GolfDisplay (golf_display.h) is this plus the 3-D renderer (golf_renderer.h) and the
// pictures, text and sounds; the parts are split by file only.
#pragma once

#include <cstdint>
#include <vector>

#include "golf/engine/txr_picture.h"
#include "handheld/handheld.h"

namespace teevale2 {

inline constexpr int kBackWidth = 240;
inline constexpr int kBackHeight = 320;
// Room for the text of the largest message box (its back picture less the margins), so a
// message wrapped onto several lines shows whole in landscape as it does in portrait.
inline constexpr int kTextBitmapWidth = 232;
inline constexpr int kTextBitmapHeight = 120;
inline constexpr int kDirtyRoom = 60;

// GAPI state is program-wide: the window procedure asks for it on focus changes, which can
// come before the display exists.
extern int gapiOpen;
extern int gapiActive;
// 1 while the input panel is up: presents go through GDI.
extern int gdiFallback;

struct DirtyRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3.
std::uint16_t Rgb555(int red, int green, int blue);
// The RGB565 pixel of an RGB555 one (the new low green bit 0).
constexpr std::uint16_t Rgb555To565(std::uint16_t p) {
  return static_cast<std::uint16_t>(((p & 0x7FE0) << 1) | (p & 0x001F));
}

// Where a clipped picture lands: the viewport rectangle drawn and the source offset.
struct ClipBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int sourceX = 0;
  int sourceY = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class DisplaySurface {
 public:
  DisplaySurface(HWND window, HMODULE module);
  virtual ~DisplaySurface();
  DisplaySurface(const DisplaySurface&) = delete;
  DisplaySurface& operator=(const DisplaySurface&) = delete;

  void SetViewport(int x, int y, int width, int height);
  void SetProjectionCentre(float factorX, float factorY);
  // Portrait: unchanged. Landscape: x + 80 with the panel x shift; y - 80 when y > 140 and
  // the ball is not being drawn, or whenever the panel y shift is on.
  void MapPanelPoint(int& x, int& y) const;

  void ResetDirty();
  void MarkDirty(int x, int y, int width, int height);
  void MarkDirtyPicture(int dx, int dy, const TxrPicture* picture);
  void MarkAllDirty();
  void Present();

  void SaveBackground();
  void RestoreBackground();
  // Copies the picture's rectangle at (dx, dy) (panel-mapped, clipped) back from the saved
  // background and marks it, unless the picture is 210 pixels wide or wider (its caller
  // presents it otherwise).
  void RestoreRect(int dx, int dy, const TxrPicture* picture);
  void ClearBackBuffer();

  // The back-buffer index of viewport point (x, y), and the index steps for one column
  // right and one row down (a quarter turn in landscape mode).
  int PixelIndex(int x, int y) const;
  int ColumnStep() const { return landscape ? -kBackWidth : 1; }
  int RowStep() const { return landscape ? 1 : kBackWidth; }
  // Clips a rectangle at viewport point (x, y) to the viewport.
  ClipBox ClipToViewport(int x, int y, int width, int height) const;
  // Marks a rectangle already in viewport coordinates (what a drawer drew).
  void MarkDrawn(const ClipBox& box);

  // --- Screen access (used by Present) ---
  void BeginScreenAccess();
  void EndScreenAccess();
  void BlitToScreen(int x, int y, int width, int height);

  // --- Back-buffer state ---
  std::uint16_t* backBuffer = nullptr;     // 240 x 320 RGB555, top-down, pitch 240
  HDC backDc = nullptr;
  std::uint16_t* textBits = nullptr;       // kTextBitmapWidth x kTextBitmapHeight RGB555
  HDC textDc = nullptr;
  RECT textBox{0, 0, kBackWidth, kBackHeight};
  HWND window = nullptr;
  HMODULE module = nullptr;
  HDC screenDc = nullptr;
  std::uint16_t* gapiFrame = nullptr;
  GXDisplayProperties gapiProperties{};

  // --- Viewport and projection ---
  std::int32_t viewport[4] = {0, 0, kBackWidth, kBackHeight};  // x, y, width, height
  std::int32_t centreX = 0;
  std::int32_t centreY = 0;
  float factorX = 0.5f;   // set before the first SetViewport
  float factorY = 0.41f;

  std::vector<std::uint16_t> savedBackground;
  std::int32_t dirtyCount = 0;
  DirtyRect dirty[kDirtyRoom];
  std::int32_t fullScreen = 0;

  std::vector<float> zBuffer;  // 240 x 320 values of 1/depth; larger is nearer
  std::int32_t landscape = 0;
  std::int32_t panelXShift = 0;
  std::int32_t panelYShift = 0;
  std::int32_t placeholderMode = 0;

 protected:
  // Called when the viewport or the projection centre changes (the renderer follows them).
  virtual void ViewChanged() {}

 private:
  void OpenScreen(HWND window, HMODULE module);
  void CreateBackBuffer();
  void CloseScreen();
  void AppendDirty(int x, int y, int width, int height);

  HBITMAP backBitmap_ = nullptr;
  HGDIOBJ backOldBitmap_ = nullptr;
  HBITMAP textBitmap_ = nullptr;
  HGDIOBJ textOldBitmap_ = nullptr;
};

}  // namespace teevale2
