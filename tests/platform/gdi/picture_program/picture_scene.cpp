/*
 * Draws a fixed picture in a full-screen window using sprites, text, shapes and a stretched 16-bit
 * section. WinMain registers the class, creates the window and runs the message loop; the rest
 * happens in Procedure. WM_CREATE builds two memory DCs that are kept in globals, each WM_PAINT
 * redraws the whole picture from them, and WM_DESTROY frees them and ends the loop. Paint
 * therefore relies on creation having finished and on destruction not having begun.
 */
#include "picture_scene.h"

#include <cstdint>
#include <initializer_list>

#include "handheld/gdi.h"
#include "handheld/window.h"

namespace picture_scene {

namespace {

HDC g_sheetDc = nullptr;
HDC g_sixteenDc = nullptr;

// The sheet: one 16 x 16 sprite whose top two rows are the key (index 0, black), whose
// left half is red (index 1) and right half yellow (index 2).
HDC MakeSheet(HDC screen) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info{};
  // Index 0 keeps its zero entry, which is black and so equals the key colour that Paint passes to
  // TransparentImage.
  info.header = {40, kSpriteSize, -kSpriteSize, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
  info.colours[1] = {GetBValue(kRed), GetGValue(kRed), GetRValue(kRed), 0};
  info.colours[2] = {GetBValue(kYellow), GetGValue(kYellow), GetRValue(kYellow), 0};
  void* bits = nullptr;
  HBITMAP sheet = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < kSpriteSize; ++y) {
    // A row of 16 one-byte pixels is already a multiple of 4, so there is no padding and the
    // sprite size serves as the stride. Another size would need rounding up.
    for (int x = 0; x < kSpriteSize; ++x) pixels[y * kSpriteSize + x] = y < 2 ? 0 : (x < kSpriteSize / 2 ? 1 : 2);
  }
  HDC dc = CreateCompatibleDC(screen);
  SelectObject(dc, sheet);
  return dc;
}

// A 16-bit RGB565 section filled with cyan through its bits.
HDC MakeSixteenBit(HDC screen) {
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{{40, 8, -8, 1, 16, BI_BITFIELDS, 0, 0, 0, 3, 0}, {0xF800, 0x07E0, 0x001F}};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint16_t*>(bits);
  // 0x07FF sets all green and blue bits and no red. Eight pixels of 2 bytes fill a 16-byte row
  // exactly, so the 64 pixels can be written as one run.
  for (int i = 0; i < 64; ++i) pixels[i] = 0x07FF;
  HDC dc = CreateCompatibleDC(screen);
  SelectObject(dc, section);
  return dc;
}

void Paint(HDC dc) {
  RECT all{0, 0, 240, 320};
  HBRUSH background = CreateSolidBrush(kBackground);
  // Fills the whole window first, since everything after it draws on top and the keyed sprite rows
  // let this colour show through.
  FillRect(dc, &all, background);
  DeleteObject(background);

  TransparentImage(dc, kKeyed.x, kKeyed.y, kSpriteSize, kSpriteSize, g_sheetDc, 0, 0, kSpriteSize, kSpriteSize,
                   RGB(0, 0, 0));
  // A negative source width starting at the right edge, x = 16, reads the columns from 15 down to
  // 0. The yellow half therefore lands on the left.
  TransparentImage(dc, kMirrored.x, kMirrored.y, kSpriteSize, kSpriteSize, g_sheetDc, kSpriteSize, 0, -kSpriteSize,
                   kSpriteSize, RGB(0, 0, 0));
  TransparentImage(dc, kScaled.x, kScaled.y, 2 * kSpriteSize, 2 * kSpriteSize, g_sheetDc, 0, 0, kSpriteSize,
                   kSpriteSize, RGB(0, 0, 0));

  SetTextColor(dc, kWhite);
  SetBkMode(dc, TRANSPARENT);
  // DrawTextW takes a pointer to a RECT it may change, so the constant is copied first.
  RECT title = kTitle;
  DrawTextW(dc, u"Hello, handheld", -1, &title, DT_LEFT | DT_TOP);
  RECT wrapped = kWrapped;
  DrawTextW(dc, u"Centred words wrap inside their box", -1, &wrapped, DT_CENTER | DT_WORDBREAK);

  HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
  HBRUSH green = CreateSolidBrush(kGreen);
  HBRUSH magenta = CreateSolidBrush(kMagenta);
  // The original pen and brush are kept because they must be selected again before the new ones
  // are deleted; an object should not be deleted while a DC still uses it.
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, green);
  Rectangle(dc, kBox.left, kBox.top, kBox.right, kBox.bottom);
  // Only the brush changes here, so the disc gets the same white outline as the box.
  SelectObject(dc, magenta);
  Ellipse(dc, kDisc.left, kDisc.top, kDisc.right, kDisc.bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(green);
  DeleteObject(magenta);

  // Stretches 8 x 8 pixels to 40 x 40, so each source pixel covers 5 x 5.
  StretchBlt(dc, kSixteenBit.left, kSixteenBit.top, kSixteenBit.right - kSixteenBit.left,
             kSixteenBit.bottom - kSixteenBit.top, g_sixteenDc, 0, 0, 8, 8, SRCCOPY);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      // WM_CREATE arrives while CreateWindowExW is still running, so both DCs exist before the
      // first WM_PAINT.
      HDC screen = GetDC(window);
      g_sheetDc = MakeSheet(screen);
      g_sixteenDc = MakeSixteenBit(screen);
      ReleaseDC(window, screen);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming.
      HDC dc = BeginPaint(window, &paint);
      Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY: {
      // Each memory DC goes before the bitmap it holds.
      for (HDC* dc : {&g_sheetDc, &g_sixteenDc}) {
        // The globals hold only DCs, so the bitmap's handle is recovered by swapping in a
        // placeholder. The second swap frees the placeholder again, and once the DC is gone
        // neither bitmap is selected anywhere and both can be deleted.
        HGDIOBJ bitmap = SelectObject(*dc, CreateCompatibleBitmap(*dc, 1, 1));
        HGDIOBJ placeholder = SelectObject(*dc, bitmap);
        DeleteDC(*dc);
        DeleteObject(bitmap);
        DeleteObject(placeholder);
        *dc = nullptr;
      }
      PostQuitMessage(0);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = u"Picture";
  RegisterClassW(&windowClass);
  // Visible at once over the whole screen; it paints when the loop finds nothing else.
  if (CreateWindowExW(0, u"Picture", u"Picture", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, instance, nullptr) ==
      nullptr) {
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  // GetMessageW returns 0 for WM_QUIT, whose wParam is the value given to PostQuitMessage, here 0.
  return static_cast<int>(message.wParam);
}

}  // namespace picture_scene
