// The high-score sheet (picture 132): a night-blue board with the title, the column
// headings and the row numbers; the letter and digit glyphs the table is written with;
// the "Input Name:" strip of the name entry.
#include <algorithm>
#include <string>

#include "art_kit.h"
#include "gallery/shell/high_score_sheet.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace tumbalo::high_score_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;

constexpr Rgb kBoardTop{30, 26, 84};
constexpr Rgb kBoardBottom{14, 40, 74};
constexpr Rgb kRowBand{38, 44, 104};

void Board(RgbaImage& sheet) {
  Canvas canvas(kBackground.w, kBackground.h, Opaque(kBoardTop));
  canvas.FillRect(0, 0, kBackground.w, kBackground.h,
                  Paint::Vertical(0, kBackground.h, Opaque(kBoardTop), Opaque(kBoardBottom)));
  // A gold frame and a band of bulbs along the top, as on the booth's sign.
  canvas.FillRect(0, 0, kBackground.w, 3, Paint(kGold));
  canvas.FillRect(0, kBackground.h - 3, kBackground.w, 3, Paint(kGold));
  canvas.FillRect(0, 0, 3, kBackground.h, Paint(kGold));
  canvas.FillRect(kBackground.w - 3, 0, 3, kBackground.h, Paint(kGold));
  // Every other row a little lighter, to lead the eye along it.
  for (int row = 0; row < 10; row += 2) {
    canvas.FillRect(6, kRowsY + kRowStep * row - 2, kBackground.w - 12, kRowStep, Paint(kRowBand));
  }
  Paste(sheet, canvas.ToImage(), 0, 0);
  for (int x = 10; x < kBackground.w - 6; x += 14) {
    Overlay(sheet, PixelArt({".o.", "oyo", ".o."}, {{'o', kOrange}, {'y', kGold}}), x, 6);
  }
  Overlay(sheet, Letters({20, 12, 200, 34}, "HIGH SCORES", {kGold, kDeepRed, toolkit::Font::kSansBold,
                                                              toolkit::Align::kCenter}),
          20, 12);
  const LetterStyle heading{kCream, kInk, toolkit::Font::kSansBold, toolkit::Align::kLeft};
  Overlay(sheet, Letters({60, 52, 60, 16}, "SCORE", {kCream, kInk, toolkit::Font::kSansBold, toolkit::Align::kRight}),
          60, 52);
  Overlay(sheet, Letters({140, 52, 26, 16}, "LV", heading), 140, 52);
  Overlay(sheet, Letters({178, 52, 56, 16}, "NAME", heading), 178, 52);
  for (int row = 0; row < 10; ++row) {
    const int y = kRowsY + kRowStep * row;
    Overlay(sheet, Letters({6, y, 24, 16}, std::to_string(row + 1), {kOrange, kInk, toolkit::Font::kSansBold,
                                                                     toolkit::Align::kRight}),
            6, y);
    // Each row's dash (row 3's is also the name entry's cursor).
    for (int dx = 0; dx < kCursor.w; ++dx) {
      for (int dy = 0; dy < kCursor.h; ++dy) sheet.at(kDashX + dx, y + kDashDy + dy) = Opaque(dy == 1 ? kGold : kBrass);
    }
  }
}

// One capital drawn in a tall scratch canvas at `size`, then cut to the glyph cell with
// every capital's top on the cell's top row, so that J and Q keep their tails.
RgbaImage Capital(char letter, double size, bool* fits) {
  constexpr int kScratch = 40;
  Canvas canvas(kScratch, kScratch);
  toolkit::TextStyle style;
  style.font = toolkit::Font::kSansCondensedBold;
  style.pixelSize = size;
  style.color = Opaque(kCream);
  style.outline = Opaque(kInk);
  canvas.DrawText(std::string(1, letter), kScratch / 2.0, 4, style, toolkit::Align::kCenter);
  const RgbaImage drawn = canvas.ToImage();
  // The cap top: the first row with ink in a flat-topped capital.
  Canvas probe(kScratch, kScratch);
  probe.DrawText("E", kScratch / 2.0, 4, style, toolkit::Align::kCenter);
  const RgbaImage e = probe.ToImage();
  int top = 0;
  while (top < kScratch && [&] {
    for (int x = 0; x < kScratch; ++x) {
      if (e.at(x, top).a != 0) return false;
    }
    return true;
  }()) {
    ++top;
  }
  int left = kScratch, right = -1, bottom = -1;
  for (int y = 0; y < kScratch; ++y) {
    for (int x = 0; x < kScratch; ++x) {
      if (drawn.at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  // A clear column between neighbouring letters, which stand 13 px apart.
  *fits = right - left + 1 <= kLetterW - 1 && bottom - top + 1 <= kLetterH;
  RgbaImage glyph(kLetterW, kLetterH);
  const int x0 = (left + right + 1) / 2 - kLetterW / 2;
  for (int y = 0; y < kLetterH; ++y) {
    for (int x = 0; x < kLetterW; ++x) {
      if (drawn.Contains(x0 + x, top + y) && drawn.at(x0 + x, top + y).a != 0) glyph.at(x, y) = drawn.at(x0 + x, top + y);
    }
  }
  return glyph;
}

void Glyphs(RgbaImage& sheet) {
  // The largest size at which every capital fits its cell.
  double size = 18;
  for (bool all = false; !all && size > 8; size -= 0.5) {
    all = true;
    for (char c = 'A'; c <= 'Z' && all; ++c) Capital(c, size, &all);
    if (all) break;
  }
  for (int i = 0; i < 26; ++i) {
    const bool first = i < kLettersInRowOne;
    bool fits = false;
    Paste(sheet, Capital(static_cast<char>('A' + i), size, &fits), kLetterW * (first ? i : i - kLettersInRowOne),
          first ? kLettersRowOneY : kLettersRowTwoY);
  }
  const LetterStyle digits{kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter};
  for (int d = 0; d < 10; ++d) {
    const SheetRect rect{kDigitsX + kDigitW * d, kDigitsY, kDigitW, kDigitH};
    Paste(sheet, Letters(rect, std::string(1, static_cast<char>('0' + d)), digits), rect.x, rect.y);
  }
}

void InputStrip(RgbaImage& sheet) {
  // Copied opaque over the table, so every pixel is solid; the cursor-erase piece lies in
  // its plain part.
  Canvas canvas(kInputNameStrip.w, kInputNameStrip.h, Opaque(kNavy));
  canvas.StrokeRect(0.5, 0.5, kInputNameStrip.w - 1, kInputNameStrip.h - 1, toolkit::Stroke{Opaque(kGold), 1});
  Paste(sheet, canvas.ToImage(), kInputNameStrip.x, kInputNameStrip.y);
  Overlay(sheet, Letters({2, 2, 94, 16}, "Input Name:", {kGold, kInk}), kInputNameStrip.x + 2, kInputNameStrip.y + 2);
}

}  // namespace

RgbaImage HighScoreSheet() {
  RgbaImage sheet(kWidth, kHeight);
  Board(sheet);
  Glyphs(sheet);
  InputStrip(sheet);
  return sheet;
}

}  // namespace gallery_art
