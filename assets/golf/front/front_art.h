// The look the title, setup and course select screens share: cream panels with a thin
// rule, a dark green title band, buttons green at rest and gold while pressed, and small
// lettering in the game's ink. Pictures are drawn into canvases of the screen's size (so
// that positions are screen positions) and then cropped to the part each picture needs.
#pragma once

#include <string>
#include <vector>

#include "shell_pictures.h"
#include "toolkit/draw/canvas.h"

namespace teevale2_art::front {

inline constexpr toolkit::Rgb kCream{248, 243, 224};
inline constexpr toolkit::Rgb kPaper{255, 252, 242};
inline constexpr toolkit::Rgb kRule{150, 172, 134};
inline constexpr toolkit::Rgb kBand{30, 96, 52};
inline constexpr toolkit::Rgb kBandDark{16, 56, 30};
inline constexpr toolkit::Rgb kGreenButton{46, 120, 64};
inline constexpr toolkit::Rgb kGold{236, 200, 100};
inline constexpr toolkit::Rgb kGoldDark{120, 90, 30};
inline constexpr toolkit::Rgb kInk{49, 49, 49};
inline constexpr toolkit::Rgb kSoftInk{110, 120, 104};
inline constexpr toolkit::Rgb kWhite{250, 250, 246};
inline constexpr toolkit::Rgb kRed{196, 52, 40};

struct Rect {
  int x, y, w, h;
};

toolkit::Rgba A(toolkit::Rgb c, int alpha = 255);
toolkit::Canvas Screen();

// A cream panel with a rule round it.
void Panel(toolkit::Canvas& c, Rect r, toolkit::Rgb fill = kCream);
// A dark green band with a centred title in light serif lettering.
void TitleBand(toolkit::Canvas& c, Rect r, const std::string& title);
// A button face filling `r`: green with a white label at rest, gold with a dark label pressed.
void Button(toolkit::Canvas& c, Rect r, const std::string& label, bool pressed, double size = 13);
// Text in the game's ink (or `colour`), its line's top at `top`.
void Label(toolkit::Canvas& c, const std::string& text, double x, double top, double size = 10,
           toolkit::Align align = toolkit::Align::kLeft, toolkit::Rgb colour = kInk, bool bold = false);

// The part `r` of a screen-sized drawing as a picture at r's position.
PackPicture Crop(const std::string& name, const toolkit::RgbaImage& screen, Rect r);
// A full-screen run-length background (dithered when it holds smooth gradients).
PackPicture Background(const std::string& name, const toolkit::RgbaImage& screen, bool dither = false);
// A button's pressed look at its place.
PackPicture PressedButton(const std::string& name, Rect r, const std::string& label, double size = 13);

// The screens' pictures.
std::vector<PackPicture> TitlePictures();
// All four lists above, in that order.
std::vector<PackPicture> FrontPictures();
std::vector<PackPicture> SetupPictures();
std::vector<PackPicture> PlayerDialogPictures();
std::vector<PackPicture> CourseSelectPictures();

}  // namespace teevale2_art::front
