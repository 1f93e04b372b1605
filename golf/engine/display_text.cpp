// Text output of the golf display: DrawTextW into the back buffer, or, for centred text
// in the landscape layout, through the small text bitmap turned into place.
#include <algorithm>

#include "golf/engine/golf_display.h"

namespace teevale2 {

void AsciiToWide(WCHAR* destination, const char* text) {
  do {
    *destination++ = static_cast<WCHAR>(static_cast<unsigned char>(*text));
  } while (*text++ != '\0');
}

void IntToText(WCHAR* buffer, int value) {
  long long v = value;
  if (v < 0) {
    *buffer++ = u'-';
    v = -v;
  }
  WCHAR digits[kIntTextRoom];
  int count = 0;
  do {
    digits[count++] = static_cast<WCHAR>(u'0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (count > 0) *buffer++ = digits[--count];
  *buffer = 0;
}

void GolfDisplay::SetTextBox(int x, int y, int width, int height) {
  textBox = RECT{x, y, x + width - 1, y + height - 1};
}

void GolfDisplay::SetTextInk(COLORREF colour) {
  SetTextColor(backDc, colour);
  SetTextColor(textDc, colour);
}

void GolfDisplay::WriteText(int x, int y, const WCHAR* text) {
  if (x > 0 || y > 0) {
    textBox = RECT{x, y, kBackWidth - 1, kBackHeight - 1};
    DrawTextW(backDc, text, -1, &textBox, DT_LEFT | DT_TOP);
    return;
  }
  if (!landscape) {
    DrawTextW(backDc, text, -1, &textBox, DT_CENTER | DT_WORDBREAK);
    return;
  }
  // Landscape: the text is drawn upright into the text bitmap and its pixels are turned
  // into place, at the offsets the message box has in the landscape layout. The text
  // keeps the box's own width and height, so it wraps and shows as in portrait.
  const int left = textBox.left + 40;
  const int top = textBox.top - 80;
  const int width = std::clamp(static_cast<int>(textBox.right - textBox.left + 1), 1, kTextBitmapWidth);
  const int height = std::clamp(static_cast<int>(textBox.bottom - textBox.top + 1), 1, kTextBitmapHeight);
  std::fill_n(textBits, kTextBitmapWidth * kTextBitmapHeight, std::uint16_t{0});
  textBox = RECT{0, 0, width - 1, height - 1};
  SetBkMode(textDc, TRANSPARENT);
  DrawTextW(textDc, text, -1, &textBox, DT_CENTER | DT_WORDBREAK);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      std::uint16_t pixel = textBits[row * kTextBitmapWidth + column];
      if (pixel != 0) PutPixel(left + column, top + row, pixel);
    }
  }
}

}  // namespace teevale2
