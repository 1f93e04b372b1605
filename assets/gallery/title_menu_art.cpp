// The title menu's sheet (130): a night-fair backdrop with the TUMBALO sign at the top and
// an empty middle where the menu appears, the menu's plaques (plain wood, lit gold) below
// it, and the six bullet holes that land on the sign when the game starts.
#include "art_kit.h"
#include "gallery/shell/title_menu_sheet.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace colours;
using namespace tumbalo::title_menu_sheet;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;

void Backdrop(RgbaImage& sheet) {
  Canvas canvas(240, 295, Opaque(kNavy));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(Rgb{40, 30, 96}), Opaque(Rgb{16, 14, 44})));
  // The sign board behind the name.
  canvas.FillRect(8, 6, 224, 56, Paint(kDeepRed));
  canvas.StrokeRect(9.5, 7.5, 221, 53, toolkit::Stroke{Opaque(kGold), 3});
  // The counter at the bottom.
  canvas.FillRect(0, 256, 240, 39, Paint(kWood));
  canvas.FillRect(0, 256, 240, 4, Paint(kWoodLight));
  canvas.FillRect(0, 288, 240, 7, Paint(kWoodDark));
  Paste(sheet, canvas.ToImage(), 0, 0);
  for (int x = 16; x < 232; x += 16) {
    Overlay(sheet, PixelArt({".o.", "oyo", ".o."}, {{'o', kOrange}, {'y', kGold}}), x, 66);
  }
  const SheetRect name{14, 12, 212, 44};
  Overlay(sheet, Letters(name, "TUMBALO", {kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}), name.x,
          name.y);
  // What to do once the shots have landed, where the High Score plaque will cover it
  // when the menu shows.
  const SheetRect hint{kItems[2].screenX + 6, kItems[2].screenY + 4, kItems[2].plain.w - 12, kItems[2].plain.h - 8};
  Overlay(sheet, Letters(hint, "Tap to start", {kGold, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          hint.x, hint.y);
  const SheetRect strap{8, 266, 224, 16};
  Overlay(sheet, Letters(strap, "The shooting gallery", {kCream, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          strap.x, strap.y);
}

// A plaque filling `rect` with the item's name: wood when plain, gold when lit.
void Plaque(RgbaImage& sheet, const SheetRect& rect, const char* text, bool lit) {
  Canvas canvas(rect.w, rect.h, Opaque(lit ? kGold : kWood));
  canvas.StrokeRect(0.5, 0.5, rect.w - 1, rect.h - 1, toolkit::Stroke{Opaque(lit ? kRed : kWoodDark), 1});
  canvas.StrokeRect(1.5, 1.5, rect.w - 3, rect.h - 3, toolkit::Stroke{Opaque(lit ? kCream : kWoodLight), 1});
  Paste(sheet, canvas.ToImage(), rect.x, rect.y);
  const SheetRect inner{rect.x + 3, rect.y + 2, rect.w - 6, rect.h - 4};
  Overlay(sheet,
          Letters(inner, text, {lit ? kRed : kCream, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}),
          inner.x, inner.y);
}

}  // namespace

RgbaImage TitleMenuSheet() {
  RgbaImage sheet(kWidth, kHeight);
  Backdrop(sheet);
  for (const MenuItem& item : kItems) {
    Plaque(sheet, item.plain, item.text, false);
    Plaque(sheet, Lit(item), item.text, true);
  }
  const RgbaImage hole = PixelArt({"............", "....cccc....", "...cdddc....", "..cdkkkdcc..", ".cdkkkkkdc..",
                                   ".cdkkkkkkdc.", "..cdkkkkdc..", "..cddkkdc...", "...ccddcc...", ".....cc.....",
                                   "............", "............"},
                                  {{'c', kCream}, {'d', Rgb{90, 70, 70}}, {'k', Rgb{20, 12, 16}}});
  for (int k = 0; k < 6; ++k) Paste(sheet, hole, ShotMark(k).x, ShotMark(k).y);
  return sheet;
}

}  // namespace gallery_art
