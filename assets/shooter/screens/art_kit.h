// Drawing helpers shared by the pictures of the shooter's screens: seeded random numbers,
// star fields, lit planets, glows, and writing a finished drawing as the GIF the game
// decodes (with a PNG beside it to look at).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "toolkit/draw/canvas.h"
#include "toolkit/image/color.h"
#include "toolkit/image/image.h"

namespace korvane_assets {

using toolkit::Canvas;
using toolkit::Rgb;
using toolkit::Rgba;
using toolkit::RgbaImage;

// The key colour the shooter leaves out of keyed pictures.
inline constexpr Rgb kKeyRed{255, 0, 0};

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  double Unit() { return double(Next() >> 8) / double(1u << 24); }
  double Range(double low, double high) { return low + (high - low) * Unit(); }

 private:
  std::uint32_t state_;
};

// Stars over the rectangle: mostly faint single pixels, a few bright ones with a cross.
// With `wrapRows`, stars near the bottom edge also show at the top (pictures that tile).
void DrawStars(Canvas& canvas, std::uint32_t seed, int count, double x, double y, double w, double h,
               bool wrapRows = false);
// A ball lit from the upper left by `light` (0..1 position of the highlight), with
// horizontal bands of `bands` colours when given (Jupiter), and a thin atmosphere ring.
void DrawPlanet(Canvas& canvas, double cx, double cy, double r, Rgb base, Rgb dark, Rgb atmosphere);
void DrawBandedPlanet(Canvas& canvas, double cx, double cy, double r, std::initializer_list<Rgb> bands,
                      std::uint32_t seed);
// A soft round glow fading from `color` at the centre to nothing at `radius`.
void DrawGlow(Canvas& canvas, double cx, double cy, double radius, Rgb color, double alpha = 1.0);
// An explosion: a glow, a hot core and a few sparks.
void DrawBlast(Canvas& canvas, double cx, double cy, double radius, std::uint32_t seed);
// Polygon from a flat list of coordinates.
void FillShape(Canvas& canvas, std::initializer_list<double> xy, const toolkit::Paint& paint);

// Quantises the drawing to a table of its own (dithered for smooth pictures), keyed on
// pure red when `keyed`, and writes NAME.gif and NAME.png into `out`.
void WritePicture(const std::filesystem::path& out, const std::string& name, const RgbaImage& image, bool keyed,
                  bool dither);

// Every picture of the screens, each in its own file.
RgbaImage DrawLogoScreen();
RgbaImage DrawTitleBackground();
RgbaImage DrawBackdrop();
RgbaImage DrawCraftSelectBackground();
RgbaImage DrawStoryPicture(int index);    // 0: the colonies, 1: the war, 2: the pilot
RgbaImage DrawMissionPicture(int index);  // Earth, space, Jupiter, the fortress
RgbaImage DrawEndingPicture(int index);   // the war won, the award
RgbaImage DrawLogotype();
RgbaImage DrawMenuStrip();
RgbaImage DrawScoreHeadings();
RgbaImage DrawCraftSelectSheet();
RgbaImage DrawCraftSheet();
// One craft seen from behind and above, nose up, filling a w x h box at (x, y).
void DrawCraft(Canvas& canvas, int type, double x, double y, double w, double h);

}  // namespace korvane_assets
