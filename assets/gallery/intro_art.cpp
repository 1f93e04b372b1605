// The intro's picture (122): the banner that grows across the white screen and the small
// caption that follows it.
#include "art_kit.h"
#include "gallery_pictures.h"

namespace gallery_art {

using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;

RgbaImage IntroPicture() {
  RgbaImage sheet(240, 69);
  Canvas banner(240, 50, Opaque(kDeepRed));
  banner.FillRect(0, 0, 240, 3, toolkit::Paint(kGold));
  banner.FillRect(0, 47, 240, 3, toolkit::Paint(kGold));
  Paste(sheet, banner.ToImage(), 0, 0);
  const SheetRect name{10, 4, 220, 42};
  Overlay(sheet, Letters(name, "TUMBALO", {kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}), name.x,
          name.y);
  Canvas row(240, 1, Opaque(kCream));
  Paste(sheet, row.ToImage(), 0, 50);
  Canvas caption(92, 18, Opaque(kCream));
  Paste(sheet, caption.ToImage(), 0, 51);
  const SheetRect words{0, 51, 92, 18};
  Overlay(sheet, Letters(words, "shooting gallery", {kRed, kCream, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          words.x, words.y);
  return sheet;
}

}  // namespace gallery_art
