/*
 * Copies rectangles from the sheets to the window and builds digits and numbers on top of that.
 * DrawDigitRow takes each digit from DigitAt and hands it to the drawing function it was given.
 * The sheets must be loaded and g.colorKey set before anything keyed is drawn.
 */
#include "gallery/shell/sheet_drawing.h"

#include <algorithm>

#include "gallery/shell/gallery_state.h"
#include "handheld/gdi.h"

namespace tumbalo {
namespace {

long long PowerOfTen(int places) {
  long long power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  return power;
}

}  // namespace

void EraseFromScene(int x, int y, int w, int h) { BitBlt(g.windowDc, x, y, w, h, g.sceneSheetDc, x, y, SRCCOPY); }

void DrawCommon(const SheetRect& source, int x, int y) {
  TransparentImage(g.windowDc, x, y, source.w, source.h, g.commonSheetDc, source.x, source.y, source.w, source.h,
                   g.colorKey);
}

void DrawScene(int x, int y, int w, int h, int sourceX, int sourceY) {
  // Only the source width keeps its sign; a width of -12 still fills 12 px rightwards from x.
  const int width = w < 0 ? -w : w;
  TransparentImage(g.windowDc, x, y, width, h, g.sceneSheetDc, sourceX, sourceY, w, h, g.colorKey);
}

void DrawLargeDigit(int digit, int x, int y) {
  if (digit < 0 || digit > 9) return;
  using namespace common_sheet;
  DrawCommon({kLargeDigitW * digit, kLargeDigitsY, kLargeDigitW, kLargeDigitH}, x, y);
}

void DrawCardDigit(int digit, int x, int y) {
  if (digit < 0 || digit > 9) return;
  using namespace common_sheet;
  // The plate comes first because the keyed digit leaves its background pixels alone, and an
  // earlier digit would show through.
  DrawCommon(g.stageFailed != 0 ? kRedFigurePlate : kFigurePlate, x - 1, y - 1);
  DrawLargeDigit(digit, x, y);
}

void DrawSmallDigit(int digit, int x, int y) {
  if (digit < 0 || digit > 9) return;
  using namespace common_sheet;
  DrawCommon({kSmallDigitsX + kSmallDigitSize * digit, kSmallDigitsY, kSmallDigitSize, kSmallDigitSize}, x, y);
}

int DigitAt(long long value, int k, int places) {
  // With two places, 137 is held at 99 and -5 at 0; for 47, k = 1 gives 47 / 10 % 10 = 4.
  const long long clamped = std::clamp(value, 0LL, PowerOfTen(places) - 1);
  return static_cast<int>(clamped / PowerOfTen(k) % 10);
}

void DrawDigitRow(long long value, int places, int x0, int y, int step, void (*draw)(int digit, int x, int y)) {
  bool leading = true;
  for (int i = 0; i < places; ++i) {
    const int digit = DigitAt(value, places - 1 - i, places);
    // For 705 in five places two zeros are skipped, 7 lands at x0 + 2 * step, and the inner 0 is
    // drawn because leading is already false.
    if (leading && digit == 0 && i < places - 1) continue;
    leading = false;
    draw(digit, x0 + step * i, y);
  }
}

void DrawNumberLine(long long value, int places, int x0, int y) {
  DrawDigitRow(value, places, x0, y, common_sheet::kLargeDigitW, DrawCardDigit);
}

}  // namespace tumbalo
