// The options screen's sheet (131): a board with the three settings' labels, the reload
// box drawn as a little screen, plain Ok and Cancel; below it the values, the marker that
// shows the reload corner, and the lit buttons.
#include "art_kit.h"
#include "gallery/shell/options_sheet.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace colours;
using namespace tumbalo::options_sheet;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;

constexpr Rgb kBoardTop{24, 60, 92};
constexpr Rgb kBoard{20, 48, 76};

void Write(RgbaImage& sheet, const SheetRect& rect, const char* text, Rgb fill,
           toolkit::Align align = toolkit::Align::kLeft) {
  Overlay(sheet, Letters(rect, text, {fill, kInk, toolkit::Font::kSansBold, align}), rect.x, rect.y);
}

void Button(RgbaImage& sheet, const SheetRect& at, const char* text, bool lit) {
  Canvas canvas(at.w, at.h, Opaque(lit ? kGold : kWood));
  canvas.StrokeRect(0.5, 0.5, at.w - 1, at.h - 1, toolkit::Stroke{Opaque(lit ? kRed : kWoodDark), 1});
  Paste(sheet, canvas.ToImage(), at.x, at.y);
  const SheetRect inner{at.x + 2, at.y + 1, at.w - 4, at.h - 2};
  Write(sheet, inner, text, lit ? kRed : kCream, toolkit::Align::kCenter);
}

void Backdrop(RgbaImage& sheet) {
  Canvas canvas(240, 295, Opaque(kBoard));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(kBoardTop), Opaque(Rgb{14, 30, 54})));
  canvas.StrokeRect(3.5, 3.5, 233, 288, toolkit::Stroke{Opaque(kGold), 3});
  // The reload box: a little screen outline.
  canvas.StrokeRect(kReloadBox.x + 0.5, kReloadBox.y + 0.5, kReloadBox.w - 1, kReloadBox.h - 1,
                    toolkit::Stroke{Opaque(kCream), 1});
  Paste(sheet, canvas.ToImage(), 0, 0);
  Write(sheet, {8, 20, 224, 30}, "OPTIONS", kGold, toolkit::Align::kCenter);
  Write(sheet, {20, 98, 120, 22}, "Level", kCream);
  Write(sheet, {20, 143, 120, 22}, "Sound", kCream);
  Write(sheet, {20, 186, 150, 20}, "Reload position", kCream);
  Write(sheet, {20, 206, 150, 14}, "tap the box to move it", Rgb{190, 220, 240});
  Button(sheet, {53, 249, 34, 22}, "Ok", false);
  Button(sheet, {128, 249, 77, 22}, "Cancel", false);
}

}  // namespace

RgbaImage OptionsSheet() {
  RgbaImage sheet(kWidth, kHeight);
  Backdrop(sheet);
  const char* levels[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) Write(sheet, kLevels[static_cast<std::size_t>(i)].source, levels[i], kGold);
  Write(sheet, kSounds[0].source, "On", kGreen);
  Write(sheet, kSounds[1].source, "Off", kOrange);
  // The marker: a round red sight, the same both ways round so that mirroring keeps it.
  const RgbaImage marker = PixelArt({"............", "....rrrr....", "...rrrrrr...", "..rrcccrrr..", "..rrc..crr..",
                                     ".rrc....crr.", ".rrc.yy.crr.", ".rrc.yy.crr.", ".rrc....crr.", "..rrc..crr..",
                                     "..rrcccrrr..", "...rrrrrr...", "....rrrr....", "............", "............"},
                                    {{'r', kRed}, {'c', kCream}, {'y', kGold}});
  for (int x = 184; x <= 208; x += 12) Paste(sheet, marker, x, kMarkerY);
  Button(sheet, kOkLit, "Ok", true);
  Button(sheet, kCancelLit, "Cancel", true);
  return sheet;
}

}  // namespace gallery_art
