// The in-game panels' pictures: the menu column with its popup and view menus, the status
// strip and lie icons, the club panel and club popup, the wind box with its 48 arrows and
// the slope grid button. Each is drawn at the place the round's panels put it (portrait
// layout; the landscape status strip has its own), in one look: dark glass backs that the
// game draws half-blended over the view, gold rims, green buttons and light lettering.
#pragma once

#include <string>
#include <vector>

#include "shell_pictures.h"
#include "toolkit/draw/canvas.h"

namespace panel_art {

using teevale2_art::PackPicture;

inline constexpr toolkit::Rgb kGlass{14, 40, 28};     // backs, drawn half-blended
inline constexpr toolkit::Rgb kGold{236, 200, 100};
inline constexpr toolkit::Rgb kGoldShade{112, 84, 28};
inline constexpr toolkit::Rgb kFace{42, 112, 60};     // button faces
inline constexpr toolkit::Rgb kFaceLight{96, 168, 104};
inline constexpr toolkit::Rgb kFaceDark{20, 60, 34};
inline constexpr toolkit::Rgb kInset{22, 48, 32};     // wells (the map window, the club's figures)
inline constexpr toolkit::Rgb kLetter{246, 246, 236};
inline constexpr toolkit::Rgb kLit{252, 226, 130};    // highlights, drawn half-blended
inline constexpr toolkit::Rgb kOutline{10, 20, 12};

toolkit::Rgba A(toolkit::Rgb c, int alpha = 255);

// Which sides of a back or rim run on past the screen's edge (no rounded corners there).
struct OpenSides {
  bool above = false, below = false, left = false;
};
// A dark back of w x h with rounded corners of `radius`.
toolkit::RgbaImage Back(int w, int h, int radius, OpenSides open = {});
// A gold rim round (x, y, w, h) on a canvas.
void Rim(toolkit::Canvas& c, double x, double y, double w, double h, double radius, OpenSides open = {});
// A raised green button face.
void ButtonFace(toolkit::Canvas& c, int x, int y, int w, int h);
// A sunken well.
void Well(toolkit::Canvas& c, int x, int y, int w, int h);
// A line of lettering, crisp, with a dark shadow so that it reads over the view.
void Letter(toolkit::Canvas& c, const std::string& text, double x, double top, double size, toolkit::Rgb colour,
            toolkit::Align align, bool condensed = false);
// A lit bar of w x h (a button's or item's highlight).
toolkit::RgbaImage LitBar(int w, int h);
// A small downward triangle (a button that opens a menu), its top-left at (x, y).
void DropMark(toolkit::Canvas& c, double x, double y, toolkit::Rgb colour);

std::vector<PackPicture> MenuPictures();
std::vector<PackPicture> StatusPictures();
std::vector<PackPicture> ClubPictures();
std::vector<PackPicture> WindPictures();
std::vector<PackPicture> GridPictures();

}  // namespace panel_art
