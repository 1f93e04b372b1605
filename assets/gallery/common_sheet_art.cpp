// The common sheet (picture 129): the see-through cards, every label and button of the
// stage frame and the stages' rules cards, the heart, the cartridge, the digits and the
// bullet-hole frames, each at the place common_sheet.h gives it.
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace tumbalo::common_sheet;
using namespace colours;

// 5 x 7 glyphs for the small score digits and the SCORE label.
const std::array<std::vector<std::string_view>, 10> kSmallDigitGlyphs{{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};
const std::vector<std::string_view> kLetterS{".####", "#....", "#....", ".###.", "....#", "....#", "####."};
const std::vector<std::string_view> kLetterC{".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
const std::vector<std::string_view> kLetterO{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
const std::vector<std::string_view> kLetterR{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
const std::vector<std::string_view> kLetterE{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};

const std::map<char, Rgb> kHeartInks{{'o', kInk}, {'r', kRed}, {'w', Rgb{255, 170, 180}}, {'d', Rgb{168, 20, 40}}};

RgbaImage Heart() {
  return PixelArt({"................",
                   "..oooo....oooo..",
                   ".orwwro..orrrro.",
                   "orwwrrroorrrrrdo",
                   "orwrrrrrrrrrrrdo",
                   ".orrrrrrrrrrrdo.",
                   "..orrrrrrrrrdo..",
                   "...orrrrrrrdo...",
                   "....orrrrrdo....",
                   ".....orrrdo.....",
                   "......oooo......"},
                  kHeartInks);
}

RgbaImage Cartridge() {
  return PixelArt({"..oo..", ".occo.", ".ohco.", "ochcco", "occcco", "oddddo", "obhbbo", "obhbbo", "obhbbo",
                   "obhbbo", "obhbbo", "obhbbo", "obhbbo", "obhbbo", "obhbbo", "obhbbo", "osssso", "obbbbo",
                   "oooooo"},
                  {{'o', kInk}, {'c', kCopper}, {'h', Rgb{255, 236, 170}}, {'d', Rgb{150, 96, 40}},
                   {'b', kBrass}, {'s', Rgb{170, 128, 40}}});
}

// Frame 0 is the fresh hole with splinters round it; then it fades away.
std::array<RgbaImage, kHoleFrames> HoleFrames() {
  const std::map<char, Rgb> inks{{'x', Rgb{40, 28, 22}}, {'X', Rgb{16, 10, 8}}, {'s', Rgb{236, 214, 170}},
                                 {'g', Rgb{96, 80, 70}}, {'l', Rgb{150, 130, 112}}};
  return {PixelArt({"s.s.s", ".xxx.", "sxXxs", ".xxx.", "s.s.s"}, inks),
          PixelArt({".....", ".xxx.", ".xXx.", ".xxx.", "....."}, inks),
          PixelArt({".....", ".ggg.", ".gxg.", ".ggg.", "....."}, inks),
          PixelArt({".....", "..l..", ".lgl.", "..l..", "....."}, inks),
          PixelArt({".....", ".....", "..l..", ".....", "....."}, inks)};
}

// A see-through card: every other pixel the card's colour, the rest the key, so the
// stage shows through; both cards share the one mask, so the flash swaps colours only.
RgbaImage Card(Rgb dark, Rgb light) {
  RgbaImage card(kCard.w, kCard.h, toolkit::kTransparent);
  for (int y = 0; y < card.height; ++y) {
    for (int x = 0; x < card.width; ++x) {
      if ((x + y) % 2 != 0) continue;
      // A faint band of lighter mesh marks the card's edge.
      const bool edge = x < 6 || y < 6 || x >= card.width - 6 || y >= card.height - 6;
      card.at(x, y) = toolkit::Opaque(edge ? light : dark);
    }
  }
  return card;
}

RgbaImage Button(const SheetRect& rect, std::string_view text, Rgb face) {
  toolkit::Canvas canvas(rect.w, rect.h);
  canvas.FillRoundedRect(1, 0, rect.w - 1, rect.h, 3, toolkit::Paint(kInk));
  canvas.FillRoundedRect(2, 1, rect.w - 3, rect.h - 2, 2,
                         toolkit::Paint::Vertical(1, rect.h - 1, toolkit::Opaque(toolkit::Shade(face, 0.35)),
                                                  toolkit::Opaque(toolkit::Shade(face, -0.2))));
  RgbaImage button = canvas.ToImage();
  toolkit::TextStyle style;
  style.font = toolkit::Font::kSansBold;
  style.pixelSize = rect.h - 4;
  style.color = toolkit::Opaque(kCream);
  style.outline = toolkit::Opaque(kInk);
  toolkit::Canvas letters(rect.w, rect.h);
  const toolkit::TextMetrics metrics = letters.MeasureText(text, style);
  letters.DrawText(text, rect.w / 2.0, std::floor((rect.h - metrics.ascent) / 2.0) - 1, style, toolkit::Align::kCenter);
  Overlay(button, letters.ToImage(), 0, 0);
  // The button's left column stays clear: it is shared with the label above it.
  for (int y = 0; y < button.height; ++y) button.at(0, y) = toolkit::kTransparent;
  return button;
}

bool Same(const SheetRect& a, const SheetRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A large digit: condensed bold figures as tall as the 12 x 15 cell allows, outlined.
RgbaImage LargeDigit(int digit) {
  using toolkit::Canvas;
  constexpr double kFigureHeight = 0.73;  // of the em, for DejaVu's figures
  Canvas canvas(kLargeDigitW, kLargeDigitH);
  toolkit::TextStyle style;
  style.font = toolkit::Font::kSansCondensedBold;
  style.color = toolkit::Opaque(kGold);
  style.outline = toolkit::Opaque(kInk);
  const std::string text(1, static_cast<char>('0' + digit));
  toolkit::TextMetrics metrics;
  for (style.pixelSize = 17.5; style.pixelSize > 8; style.pixelSize -= 0.5) {
    metrics = canvas.MeasureText(text, style);
    if (metrics.width <= kLargeDigitW - 2 && kFigureHeight * style.pixelSize <= kLargeDigitH - 2) break;
  }
  const double baseline = std::round((kLargeDigitH + kFigureHeight * style.pixelSize) / 2.0);
  canvas.DrawText(text, kLargeDigitW / 2.0, baseline - metrics.ascent, style, toolkit::Align::kCenter);
  return canvas.ToImage();
}

LetterStyle StyleFor(const SheetRect& rect) {
  if (Same(rect, kStageRules) || Same(rect, kStageResult)) return {kGold, kDeepRed};
  if (Same(rect, kStagePass)) return {kGreen, Rgb{16, 70, 30}};
  if (Same(rect, kStageFail)) return {Rgb{255, 96, 80}, kInk};
  if (Same(rect, kPercent) || Same(rect, kAtLeast) || Same(rect, kInfinity) || Same(rect, kEquals)) return {kGold, kInk};
  return {};
}

}  // namespace

RgbaImage CommonSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Card(kNavy, Rgb{70, 60, 150}), kCard.x, kCard.y);
  Paste(sheet, Card(kDeepRed, Rgb{220, 70, 70}), kRedCard.x, kRedCard.y);
  // The plates behind the cards' figures: the card's own colour, solid.
  Paste(sheet, RgbaImage(kFigurePlate.w, kFigurePlate.h, toolkit::Opaque(kNavy)), kFigurePlate.x, kFigurePlate.y);
  Paste(sheet, RgbaImage(kRedFigurePlate.w, kRedFigurePlate.h, toolkit::Opaque(kDeepRed)), kRedFigurePlate.x,
        kRedFigurePlate.y);

  for (const tumbalo::common_sheet::Lettering& piece : kLetterings) {
    const SheetRect& rect = piece.rect;
    if (Same(rect, kStartButton) || Same(rect, kNextButton) || Same(rect, kScoreLabel)) continue;
    Paste(sheet, Letters(rect, piece.text, StyleFor(rect)), rect.x, rect.y);
  }
  Paste(sheet, Button(kStartButton, "Start !!", kOrange), kStartButton.x, kStartButton.y);
  Paste(sheet, Button(kNextButton, "NEXT >", Rgb{60, 170, 70}), kNextButton.x, kNextButton.y);

  // "(life <heart> -1)": the words, with the heart set into the gap.
  RgbaImage note = Letters(kLifeLostNote, "(life     -1)", {Rgb{255, 180, 170}, kInk});
  Overlay(note, Heart(), 30, 3);
  Paste(sheet, note, kLifeLostNote.x, kLifeLostNote.y);

  Paste(sheet, Heart(), kHeart.x, kHeart.y);
  Paste(sheet, Cartridge(), kCartridge.x, kCartridge.y);
  const auto holes = HoleFrames();
  for (int f = 0; f < kHoleFrames; ++f) Paste(sheet, holes[static_cast<std::size_t>(f)], kHoleFramesX + kHoleSize * f, kHoleFramesY);

  for (int d = 0; d < 10; ++d) {
    const SheetRect rect{kLargeDigitW * d, kLargeDigitsY, kLargeDigitW, kLargeDigitH};
    Paste(sheet, LargeDigit(d), rect.x, rect.y);
    DrawOutlinedGlyph(sheet, kSmallDigitGlyphs[static_cast<std::size_t>(d)], kSmallDigitsX + kSmallDigitSize * d + 1,
                      kSmallDigitsY, kCream, kInk);
  }
  int x = kScoreLabel.x + 4;
  for (const auto* glyph : {&kLetterS, &kLetterC, &kLetterO, &kLetterR, &kLetterE}) {
    DrawOutlinedGlyph(sheet, *glyph, x, kScoreLabel.y, kGold, kInk);
    x += 6;
  }
  return sheet;
}

}  // namespace gallery_art
