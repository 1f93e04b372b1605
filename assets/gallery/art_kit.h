// What the gallery's picture generators share: the fairground colours, pixel-art pieces
// written as character maps, lettering fitted into a sheet rectangle, and the step that
// turns a drawn sheet into the GIF the game decodes (index 0 the only black, the key).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gallery/shell/common_sheet.h"
#include "toolkit/draw/canvas.h"
#include "toolkit/image/image.h"

namespace gallery_art {

using tumbalo::SheetRect;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;

// The fairground colours. Dark inks are never pure black: black is the key colour.
namespace colours {
inline constexpr Rgb kInk{34, 18, 58};         // outlines of letters and sprites
inline constexpr Rgb kCream{255, 248, 226};
inline constexpr Rgb kGold{255, 212, 58};
inline constexpr Rgb kOrange{248, 132, 30};
inline constexpr Rgb kRed{226, 38, 52};
inline constexpr Rgb kDeepRed{128, 18, 34};
inline constexpr Rgb kGreen{92, 222, 96};
inline constexpr Rgb kTeal{30, 84, 104};
inline constexpr Rgb kNavy{26, 22, 70};
inline constexpr Rgb kWood{156, 98, 50};
inline constexpr Rgb kWoodLight{214, 150, 84};
inline constexpr Rgb kWoodDark{92, 52, 26};
inline constexpr Rgb kBrass{222, 176, 64};
inline constexpr Rgb kCopper{200, 104, 54};
}  // namespace colours

// A piece of pixel art: one string a row, one character a pixel; '.' is transparent and
// every other character is looked up in `inks`.
RgbaImage PixelArt(std::initializer_list<std::string_view> rows, const std::map<char, Rgb>& inks);

// A glyph map (rows of '#' and '.') drawn in `fill` with a one-pixel `outline` ring,
// placed with its top-left ring pixel at (x, y) of `sheet`.
void DrawOutlinedGlyph(RgbaImage& sheet, const std::vector<std::string_view>& glyph, int x, int y, Rgb fill,
                       Rgb outline);

// The small "50" a struck target scores, in gold figures ringed dark red, at the
// top-left of `rect` (16 x 8).
void DrawPoints50(RgbaImage& sheet, const SheetRect& rect);

// Copies `sprite` onto `sheet` with its top-left corner at (x, y), transparent pixels too.
void Paste(RgbaImage& sheet, const RgbaImage& sprite, int x, int y);
// Lays `sprite` over `sheet` at (x, y): only its opaque pixels.
void Overlay(RgbaImage& sheet, const RgbaImage& sprite, int x, int y);

// A vertical gradient from `top` (row y0) to `bottom` (row y1) made of `steps` flat
// colours blended by a 4 x 4 ordered dither, over the pixels of `sheet` inside `area`
// (x, y, w, h) that are opaque in `mask` (same size as the sheet; null: all of them).
// Few flat colours survive the sheet's palette exactly, so the ramp shows no bands.
void DitherVertical(RgbaImage& sheet, const SheetRect& area, int y0, int y1, Rgb top, Rgb bottom, int steps,
                    const RgbaImage* mask = nullptr);

struct LetterStyle {
  Rgb fill = colours::kCream;
  Rgb outline = colours::kInk;
  toolkit::Font font = toolkit::Font::kSansBold;
  toolkit::Align align = toolkit::Align::kLeft;
};

// `text` in the largest size that fits `rect` with its outline and a clear one-pixel
// border, centred vertically; returned as a picture the size of the rectangle.
RgbaImage Letters(const SheetRect& rect, std::string_view text, const LetterStyle& style = {});

// The GIF of a drawn sheet: a palette with the key (black) at index 0 and no other black,
// transparent pixels on index 0. Throws when the sheet's width is not a multiple of 4
// (the game copies sheet rows into DIB rows).
std::vector<std::uint8_t> SheetGif(const RgbaImage& sheet);
// The packed DIB of a small keyed picture (the window icon).
std::vector<std::uint8_t> KeyedDib(const RgbaImage& picture);

}  // namespace gallery_art
