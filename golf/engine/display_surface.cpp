/*
 * Composes frames in a memory bitmap and sends the changed parts to the screen. Drawing marks
 * rectangles in viewport coordinates; Present turns them into buffer coordinates when the layout
 * is landscape, clips them, copies them through the frame buffer or GDI and empties the list. A
 * second copy of the buffer holds the background, from which rectangles are put back under moving
 * pictures. The landscape flag set with the viewport steers the mapping, the pixel indexing and
 * the present alike, so these must agree on the same quarter turn.
 */
#include "golf/engine/display_surface.h"

#include <algorithm>
#include <cstring>

#include "golf/engine/golf_app.h"
#include "handheld/screen_turn.h"

namespace teevale2 {

int gapiOpen = 0;
int gapiActive = 0;
int gdiFallback = 0;

namespace {

// The masks must follow the header directly: CreateSection passes this as a BITMAPINFO, whose
// colour table is where BI_BITFIELDS looks for them.
struct DibInfo {
  BITMAPINFOHEADER header;
  DWORD masks[3];
};

// A top-down RGB555 DIB section header of w x h.
DibInfo MakeDibInfo(int w, int h) {
  DibInfo info{};
  info.header.biSize = 40;
  info.header.biWidth = w;
  // A negative height puts row 0 first in memory, which indexing by row * kBackWidth relies on.
  info.header.biHeight = -h;
  info.header.biPlanes = 1;
  info.header.biBitCount = 16;
  info.header.biCompression = BI_BITFIELDS;
  // DIB rows are padded to 4 bytes. The widths used, 240 and 232, give 480 and 464 bytes, so there
  // is no padding and the pitch equals the width; an odd width would break that.
  info.header.biSizeImage = static_cast<DWORD>(w * h * 2);
  info.header.biClrUsed = 3;
  info.masks[0] = 0x7C00;
  info.masks[1] = 0x03E0;
  info.masks[2] = 0x001F;
  return info;
}

// The pixel memory belongs to the bitmap, so the pointer handed back in bits dies when the bitmap
// is deleted.
HBITMAP CreateSection(int w, int h, std::uint16_t** bits) {
  DibInfo info = MakeDibInfo(w, h);
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &memory,
                                    nullptr, 0);
  *bits = static_cast<std::uint16_t*>(memory);
  return bitmap;
}

}  // namespace

std::uint16_t Rgb555(int red, int green, int blue) {
  return static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
}

// The order matters: OpenScreen makes the buffer, SetViewport gives MarkAllDirty its size, and
// savedBackground needs its full size before SaveBackground, which copies as many pixels as it
// holds. ViewChanged runs here as the base's empty version, so a derived class is not told of this
// first viewport.
DisplaySurface::DisplaySurface(HWND window, HMODULE module) {
  OpenScreen(window, module);
  SetViewport(0, 0, kBackWidth, kBackHeight);
  ResetDirty();
  MarkAllDirty();
  savedBackground.assign(static_cast<std::size_t>(kBackWidth * kBackHeight), 0);
  SaveBackground();
  zBuffer.assign(static_cast<std::size_t>(kBackWidth * kBackHeight), 0.0f);
}

DisplaySurface::~DisplaySurface() { CloseScreen(); }

void DisplaySurface::OpenScreen(HWND w, HMODULE m) {
  window = w;
  module = m;
  gapiOpen = 1;
  GXOpenDisplay(window, GX_FULLSCREEN);
  GXOpenInput();
  gapiActive = 1;
  gdiFallback = 0;
  gapiProperties = GXGetDisplayProperties();
  CreateBackBuffer();
}

void DisplaySurface::CreateBackBuffer() {
  backBitmap_ = CreateSection(kBackWidth, kBackHeight, &backBuffer);
  backDc = CreateCompatibleDC(nullptr);
  backOldBitmap_ = SelectObject(backDc, backBitmap_);
  textBitmap_ = CreateSection(kTextBitmapWidth, kTextBitmapHeight, &textBits);
  textDc = CreateCompatibleDC(nullptr);
  textOldBitmap_ = SelectObject(textDc, textBitmap_);
  ClearBackBuffer();
  SetTextColor(backDc, 0xF1F1F1);
  SetTextColor(textDc, 0xF1F1F1);
  textBox = RECT{0, 0, kBackWidth, kBackHeight};
  SetBkMode(backDc, TRANSPARENT);
}

// The handheld program never closed its screen; the desktop build closes it when the
// display goes, so that the platform shuts down cleanly on every way out.
void DisplaySurface::CloseScreen() {
  if (backDc != nullptr) {
    // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
    SelectObject(backDc, backOldBitmap_);
    DeleteDC(backDc);
    DeleteObject(backBitmap_);
    backDc = nullptr;
    backBuffer = nullptr;
  }
  if (textDc != nullptr) {
    SelectObject(textDc, textOldBitmap_);
    DeleteDC(textDc);
    DeleteObject(textBitmap_);
    textDc = nullptr;
    textBits = nullptr;
  }
  if (gapiOpen) {
    gapiOpen = 0;
    GXCloseInput();
    GXCloseDisplay();
  }
}

void DisplaySurface::ClearBackBuffer() {
  // The colour becomes 0, 26 and 28 in five bits each, giving the pixel 0x035C.
  std::fill_n(backBuffer, kBackWidth * kBackHeight, Rgb555(2, 214, 231));
}

void DisplaySurface::SetViewport(int x, int y, int width, int height) {
  viewport[0] = x;
  viewport[1] = y;
  viewport[2] = width;
  viewport[3] = height;
  // SetProjectionCentre overwrites both factors. They are kept and put back below, or each
  // landscape call would shrink factorY by another 0.8. With the defaults, 320 x 240 puts the
  // centre at 160, 78 and 240 x 320 at 120, 131.
  float keepX = factorX;
  float keepY = factorY;
  if (width >= 241 && height <= 319) {
    SetProjectionCentre(factorX, static_cast<float>(static_cast<double>(factorY) * 0.8));
    landscape = 1;
  } else {
    SetProjectionCentre(factorX, factorY);
    landscape = 0;
  }
  factorX = keepX;
  factorY = keepY;
  // The renderer is told again because landscape and the factors have changed since the call
  // inside SetProjectionCentre.
  ViewChanged();
  // On the desktop the window shows the landscape layout upright (nobody turns a monitor).
  handheld::SetScreenTurned(landscape == 1);
}

void DisplaySurface::SetProjectionCentre(float fx, float fy) {
  centreX = static_cast<std::int32_t>(static_cast<float>(viewport[2]) * fx);
  centreY = static_cast<std::int32_t>(static_cast<float>(viewport[3]) * fy);
  factorX = fx;
  factorY = fy;
  ViewChanged();
}

void DisplaySurface::MapPanelPoint(int& x, int& y) const {
  if (!landscape) return;
  if (panelXShift == 1) x += 80;
  // The ball's position is already projected into the viewport, so the shift meant for low panels
  // would restore the wrong patch under it.
  bool ball = theApp != nullptr && theApp->drawingBall != 0;
  if ((y > 140 && !ball) || panelYShift == 1) y -= 80;
}

void DisplaySurface::ResetDirty() {
  dirtyCount = 0;
  fullScreen = 0;
}

// A 61st mark cannot be listed: the whole viewport goes out instead.
void DisplaySurface::AppendDirty(int x, int y, int width, int height) {
  if (dirtyCount >= kDirtyRoom) {
    fullScreen = 1;
    return;
  }
  dirty[dirtyCount++] = DirtyRect{x, y, width, height};
}

void DisplaySurface::MarkDirty(int x, int y, int width, int height) {
  int mx = x + viewport[0];
  int my = y + viewport[1];
  MapPanelPoint(mx, my);
  // Cancels the 80 that MapPanelPoint has just taken off, so with this shift on the mark keeps its
  // unmapped row.
  if (landscape && panelYShift == 1) my += 80;
  AppendDirty(mx, my, width, height);
  if (x == viewport[0] && y == viewport[1] && width == viewport[2] && height == viewport[3]) fullScreen = 1;
}

void DisplaySurface::MarkDrawn(const ClipBox& box) {
  // An empty box must not use up one of the 60 places.
  if (box.Empty()) return;
  AppendDirty(box.x + viewport[0], box.y + viewport[1], box.width, box.height);
}

void DisplaySurface::MarkDirtyPicture(int dx, int dy, const TxrPicture* picture) {
  MarkDirty(dx + picture->x, dy + picture->y, picture->width, picture->height);
}

void DisplaySurface::MarkAllDirty() { MarkDirty(0, 0, viewport[2], viewport[3]); }

void DisplaySurface::Present() {
  if (fullScreen) {
    BeginScreenAccess();
    if (landscape) {
      BlitToScreen(viewport[1], -viewport[0], viewport[3], viewport[2]);
    } else {
      BlitToScreen(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    EndScreenAccess();
  } else if (dirtyCount > 0) {
    BeginScreenAccess();
    for (int i = 0; i < dirtyCount; ++i) {
      const DirtyRect& r = dirty[i];
      int w = std::max(r.width, 1);
      int h = std::max(r.height, 1);
      if (landscape) {
        // Viewport x runs up the buffer and y runs across it. In a 320-wide viewport the mark 10,
        // 20, 30 x 40 becomes x 20, y 280, 40 x 30.
        BlitToScreen(r.y, viewport[2] - r.x - w, h, w);
      } else {
        BlitToScreen(r.x, r.y, w, h);
      }
    }
    EndScreenAccess();
  }
  ResetDirty();
}

// While the input panel is up the frame buffer is left alone: the desktop's frame buffer
// is a copy of the screen that GXEndDraw puts back, which would undo what GDI drew.
void DisplaySurface::BeginScreenAccess() {
  screenDc = GetDC(window);
  // Otherwise gapiFrame stays null, which sends BlitToScreen through GDI and keeps EndScreenAccess
  // from calling GXEndDraw without a begin.
  if (gapiActive && !gdiFallback) gapiFrame = static_cast<std::uint16_t*>(GXBeginDraw());
}

void DisplaySurface::EndScreenAccess() {
  ReleaseDC(window, screenDc);
  screenDc = nullptr;
  if (gapiFrame != nullptr) GXEndDraw();
  gapiFrame = nullptr;
}

// Every rectangle is clipped to the back buffer (and so to the display) first: a mark
// may lie partly or wholly outside it.
void DisplaySurface::BlitToScreen(int x, int y, int width, int height) {
  int left = std::max(x, 0);
  int top = std::max(y, 0);
  int right = std::min(x + width, kBackWidth);
  int bottom = std::min(y + height, kBackHeight);
  if (left >= right || top >= bottom) return;
  if (!gapiActive || gdiFallback || gapiFrame == nullptr) {
    BitBlt(screenDc, left, top, right - left, bottom - top, backDc, left, top, SRCCOPY);
    return;
  }
  // The pitch is in bytes and a pixel takes two. The display may be smaller than the back buffer,
  // so the rectangle is clipped a second time, to the display's own size.
  int rowPixels = static_cast<int>(gapiProperties.cbyPitch / 2);
  if (rowPixels < right || static_cast<int>(gapiProperties.cyHeight) < bottom) {
    right = std::min(right, rowPixels);
    bottom = std::min(bottom, static_cast<int>(gapiProperties.cyHeight));
    if (left >= right || top >= bottom) return;
  }
  bool to565 = (gapiProperties.ffFormat & kfDirect565) != 0;
  for (int row = top; row < bottom; ++row) {
    const std::uint16_t* from = backBuffer + row * kBackWidth;
    std::uint16_t* to = gapiFrame + row * rowPixels;
    for (int column = left; column < right; ++column) {
      // White, 0x7FFF, goes out as 0xFFDF on a 565 display; on others the pixel is copied
      // unchanged.
      to[column] = to565 ? Rgb555To565(from[column]) : from[column];
    }
  }
}

void DisplaySurface::SaveBackground() {
  std::memcpy(savedBackground.data(), backBuffer, savedBackground.size() * sizeof(std::uint16_t));
}

// Marks nothing dirty: the caller must do so for the change to reach the screen.
void DisplaySurface::RestoreBackground() {
  std::memcpy(backBuffer, savedBackground.data(), savedBackground.size() * sizeof(std::uint16_t));
}

void DisplaySurface::RestoreRect(int dx, int dy, const TxrPicture* picture) {
  int x = dx + picture->x;
  int y = dy + picture->y;
  MapPanelPoint(x, y);
  ClipBox box = ClipToViewport(x, y, picture->width, picture->height);
  if (box.Empty()) return;
  for (int row = 0; row < box.height; ++row) {
    // Both buffers share one layout, so a single index serves source and target, and the clip's
    // source offsets are not needed.
    int index = PixelIndex(box.x, box.y + row);
    for (int column = 0; column < box.width; ++column, index += ColumnStep()) {
      backBuffer[index] = savedBackground[static_cast<std::size_t>(index)];
    }
  }
  if (picture->width < 210) MarkDrawn(box);
}

int DisplaySurface::PixelIndex(int x, int y) const {
  // Viewport point 0, 0 of a 320 x 240 layout lies at row 319, column 0, and each step right goes
  // one row up. Nothing is checked here, so points must be clipped beforehand.
  if (landscape) return (viewport[2] - viewport[0] - x - 1) * kBackWidth + viewport[1] + y;
  return (viewport[1] + y) * kBackWidth + viewport[0] + x;
}

// At x -5 a width of 20 becomes x 0, width 15, sourceX 5. A rectangle wholly outside ends with a
// width or height of zero or less, which Empty reports.
ClipBox DisplaySurface::ClipToViewport(int x, int y, int width, int height) const {
  ClipBox box{x, y, width, height, 0, 0};
  if (box.x < 0) {
    box.sourceX = -box.x;
    box.width += box.x;
    box.x = 0;
  }
  if (box.y < 0) {
    box.sourceY = -box.y;
    box.height += box.y;
    box.y = 0;
  }
  box.width = std::min(box.width, viewport[2] - box.x);
  box.height = std::min(box.height, viewport[3] - box.y);
  return box;
}

}  // namespace teevale2
