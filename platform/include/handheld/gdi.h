// GDI: device contexts, bitmaps and DIB sections, pens and brushes, raster operations,
// rectangles and text.
//
// Surfaces come in four kinds: 8-bit indexed with a 256-entry colour table (DIB sections
// and BITMAP resources), 16-bit RGB565 and RGB555 (DIB sections with BI_BITFIELDS masks),
// and true colour (CreateCompatibleBitmap and the screen that windows draw on). Colours
// convert exactly between them: an indexed pixel becomes its table colour; a colour drawn
// into an indexed surface becomes the first table entry of exactly that colour, or else
// the nearest entry; 16-bit pixels widen by repeating their top bits and narrow by
// dropping the low bits.
#pragma once

#include "handheld/types.h"

// --- Bitmap descriptions -------------------------------------------------------------

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: rows stored top-down; positive: bottom-up
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

// The colour table (or, for BI_BITFIELDS, the three DWORD masks red, green, blue)
// follows the header; callers declare as many entries as they need.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

#define BI_RGB 0
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// --- Raster operations ---------------------------------------------------------------

#define SRCCOPY 0x00CC0020u

// --- Stock objects, pens, brushes, text modes ----------------------------------------

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13

#define PS_SOLID 0
#define PS_NULL 5

#define TRANSPARENT 1
#define OPAQUE 2

#define CLR_INVALID 0xFFFFFFFFu

// DrawTextW formats.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

// ExtTextOutW options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// --- Device contexts and objects -----------------------------------------------------

// A window's device context draws on the screen at the window's place, clipped to the
// window; GetDC(nullptr) draws on the whole screen. What is drawn stays there and can be
// read back with BitBlt from the same device context.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// A memory device context; it draws on the bitmap selected into it (none at first).
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Selects a bitmap (memory device contexts only), pen, brush or font; returns the one
// it replaces, or nullptr on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deleting an object that is still selected into a device context takes its handle away
// at once; the object itself lives until it is no longer selected anywhere.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int which);

// 8-bit (BI_RGB, colour table after the header), 16-bit (BI_BITFIELDS with masks
// 0xF800/0x07E0/0x001F or 0x7C00/0x03E0/0x001F, or BI_RGB meaning 555) and 32-bit
// (BI_RGB) sections. *bits receives the pixel memory the caller may write into; rows are
// padded to 4 bytes and stored bottom-up unless the height is negative.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// A true-colour bitmap, cleared to black.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// An 8-bit BITMAP resource (a packed DIB: header, colour table, bottom-up rows padded
// to 4 bytes). nullptr when it is missing or malformed.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);

// --- Raster operations ---------------------------------------------------------------

// Copies a rectangle (SRCCOPY only), clipped against the destination and the source:
// pixels whose source lies outside the source bitmap are left as they are. A width or
// height of 0 or less draws nothing.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Scales nearest-neighbour: destination column i takes source column
// sourceX + i * sourceWidth / width (rows alike). A negative source width reads the
// columns [sourceX + sourceWidth, sourceX) from right to left, a negative source height
// the rows likewise.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
// As StretchBlt, skipping source pixels whose colour is `transparent` (compared as a
// colour: an indexed pixel by its table colour, a 16-bit pixel against the key narrowed
// to its format). `source` is a device context or a bitmap.
BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE source, LONG sourceX,
                      LONG sourceY, LONG sourceWidth, LONG sourceHeight, COLORREF transparent);

COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// --- Pens, brushes and shapes --------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF colour);
// PS_SOLID or PS_NULL; a width of 0 or 1 draws one-pixel lines.
HPEN CreatePen(int style, int width, COLORREF colour);
// Fills left..right-1 x top..bottom-1 with the brush.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outline with the selected pen on the rectangle's edge pixels (right and bottom
// exclusive), interior with the selected brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// The ellipse inscribed in the rectangle (right and bottom exclusive), outlined and filled
// like Rectangle.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);

// --- Rectangles (right and bottom exclusive) -----------------------------------------

// Non-zero when the intersection is not empty; an empty result is stored as all zeros.
BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b);
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);

// --- Text ----------------------------------------------------------------------------

// The one font is the system font: a clear proportional face of the handheld's size.
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
// Left, centred or right aligned lines in the rectangle; DT_WORDBREAK wraps at spaces,
// line breaks always start a new line unless DT_SINGLELINE. Returns the height drawn.
// DT_CALCRECT measures and draws nothing.
int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const int* spacing);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size);
