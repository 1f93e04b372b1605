// The intro's picture (122): the banner that grows across the white screen, a fairground
// marquee with a row of bulbs along each edge round the name, and the small caption that
// follows it.
#include "art_kit.h"
#include "gallery_pictures.h"

namespace gallery_art {

using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;

RgbaImage IntroPicture() {
  RgbaImage sheet(240, 69);
  Canvas banner(240, 50, Opaque(kDeepRed));
  // The marquee's edges: a dark band with bulbs, lit and unlit in turn, and a gold rule.
  for (const int top : {0, 44}) {
    banner.FillRect(0, top, 240, 6, toolkit::Paint(Rgb{90, 12, 26}));
    for (int x = 3; x < 240; x += 8) {
      banner.FillRect(x, top + 2, 3, 2, toolkit::Paint((x / 8) % 2 == 0 ? kGold : kCream));
    }
  }
  banner.FillRect(0, 6, 240, 1, toolkit::Paint(kGold));
  banner.FillRect(0, 43, 240, 1, toolkit::Paint(kGold));
  Paste(sheet, banner.ToImage(), 0, 0);
  const SheetRect name{10, 8, 220, 34};
  Overlay(sheet, Letters(name, "TUMBALO", {kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}), name.x,
          name.y);
  Canvas row(240, 1, Opaque(kCream));
  Paste(sheet, row.ToImage(), 0, 50);
  Canvas caption(92, 18, Opaque(kCream));
  caption.StrokeRect(0.5, 0.5, 91, 17, toolkit::Stroke{Opaque(kRed), 1});
  Paste(sheet, caption.ToImage(), 0, 51);
  const SheetRect words{1, 52, 90, 16};
  Overlay(sheet, Letters(words, "shooting gallery", {kRed, kCream, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          words.x, words.y);
  return sheet;
}

}  // namespace gallery_art
