// The menu column at the right of the view (with and without the hole map), its popup of
// actions, its view menu, the highlights and the labels of the view in use.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "panel_art.h"

namespace panel_art {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::RgbaImage;

// The column: 51 wide from x 189; buttons 47 x 13 at x 191.
constexpr int kColumnX = 189, kColumnW = 51;
constexpr int kSmallH = 43, kBigH = 128;  // 85 apart: the view button's move
constexpr int kButtonW = 47, kButtonH = 13;
constexpr int kViewButtonSmallY = 28, kViewButtonBigY = 113;
// The map window (43 x 82 at (193, 31)).
constexpr int kMapX = 193, kMapY = 31, kMapW = 43, kMapH = 82;
// The popup: nine rows of 13 from y 9, items 70 wide from x 119.
constexpr int kPopupX = 114, kPopupY = 5, kPopupW = 77, kPopupH = 126;
constexpr int kItemX = 119, kItemW = 70;
// The view menu, drawn 47 lower while the map is shown: presets 12 high from y 4, 13 apart;
// the two layouts from y 58. The lit bar is drawn at x 143; its picture reaches 10 further
// left, so that it fills the menu between its rims (2 wide), under labels centred there.
constexpr int kViewMenuX = 131, kViewMenuW = 60, kViewMenuH = 88;
constexpr int kRimWidth = 2;
constexpr int kViewItemX = kViewMenuX + kRimWidth, kViewItemW = kViewMenuW - 2 * kRimWidth, kViewItemH = 12;
constexpr int kViewBarDrawnX = 143;

void Button(Canvas& c, int y, const std::string& label) {
  const int x = 191 - kColumnX;
  ButtonFace(c, x, y, kButtonW, kButtonH - 1);
  if (!label.empty()) Letter(c, label, x + kButtonW / 2.0, y, 9, kLetter, Align::kCenter);
}

RgbaImage ColumnFrame(bool big) {
  const int h = big ? kBigH : kSmallH;
  Canvas c(kColumnW, h, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Rim(c, 0, 0, kColumnW, h, 4, {.above = true});
  Button(c, 2, "MENU");
  Button(c, 15, "MAP");
  const int viewY = big ? kViewButtonBigY : kViewButtonSmallY;
  Button(c, viewY, "");
  DropMark(c, 191 - kColumnX + kButtonW - 8, viewY + 5, kGold);
  if (big) {
    Well(c, kMapX - kColumnX - 1, kMapY - 1, kMapW + 1, kMapH + 1);
  }
  return c.ToImage();
}

RgbaImage ViewLabel(const std::string& name) {
  Canvas c(kButtonW, kButtonH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Letter(c, name, (kButtonW - 8) / 2.0, 0, 9, kLetter, Align::kCenter);
  return c.ToImage();
}

const std::array<const char*, 9> kPopupLabels = {"New game", "Save", "Load", "Score card", "Best score",
                                                 "Quit", "About", "Sound", "Retake"};

RgbaImage PopupFrame(bool pro) {
  Canvas c(kPopupW, kPopupH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Rim(c, 0, 0, kPopupW, kPopupH, 4);
  for (int i = 0; i < 9; ++i) {
    const int top = 13 * i + 9 - kPopupY;
    // Rules between the groups: game, records, leave, settings, the last shot.
    if (i == 3 || i == 5 || i == 6 || i == 8) {
      c.DrawLine({kItemX - kPopupX + 4.0, top - 0.5}, {kItemX - kPopupX + kItemW - 4.0, top - 0.5}, {A(kGoldShade), 1});
    }
    const std::string label = i == 8 && pro ? "Pro record" : kPopupLabels[static_cast<std::size_t>(i)];
    Letter(c, label, kItemX - kPopupX + kItemW / 2.0, top, 10, kLetter, Align::kCenter);
  }
  return c.ToImage();
}

// The first and last columns a line of text inks, its shadow included, when drawn with its
// left edge at x 0.
std::pair<int, int> InkColumns(const std::string& text, const toolkit::TextStyle& style) {
  constexpr int kMargin = 8, kHeight = 16;
  Canvas scratch(kViewMenuW + 2 * kMargin, kHeight, toolkit::kTransparent);
  scratch.SetEdges(toolkit::Edges::kCrisp);
  scratch.DrawText(text, kMargin, 0, style, Align::kLeft);
  const RgbaImage image = scratch.ToImage();
  int first = image.width, last = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a < 128) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first - kMargin, last - kMargin};
}

// The room between a frame's side rims: the first and last columns inside them, the rims
// being the columns drawn down the whole straight run of the sides.
std::pair<int, int> RoomBetweenRims(const RgbaImage& frame, int radius) {
  auto rim = [&](int x) {
    for (int y = radius + 2; y < frame.height - radius - 2; ++y) {
      if (frame.at(x, y).a < 128) return false;
    }
    return true;
  };
  int left = 0, right = frame.width - 1;
  while (left < frame.width && !rim(left)) ++left;
  while (left < frame.width && rim(left)) ++left;
  while (right >= 0 && !rim(right)) --right;
  while (right >= 0 && rim(right)) --right;
  return {left, right};
}

RgbaImage ViewMenuFrame() {
  Canvas c(kViewMenuW, kViewMenuH, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  Rim(c, 0, 0, kViewMenuW, kViewMenuH, 4);
  // Every label's ink, its shadow with it, sits in the middle of the room the rims leave;
  // set by its advance instead, a wide label runs off centre, its shadow into a rim.
  const auto [roomLeft, roomRight] = RoomBetweenRims(c.ToImage(), 4);
  const int room = roomRight - roomLeft + 1;
  auto centred = [&](const std::string& text, int top, const toolkit::TextStyle& style) {
    const auto [first, last] = InkColumns(text, style);
    c.DrawText(text, roomLeft + (room - (last - first + 1)) / 2 - first, top, style, Align::kLeft);
  };
  const toolkit::TextStyle presetStyle{
      .font = toolkit::Font::kSansBold, .pixelSize = 9, .color = A(kLetter), .shadow = A(kOutline)};
  const char* presets[4] = {"Normal", "Down", "Top", "Back"};
  for (int i = 0; i < 4; ++i) centred(presets[i], i * (kViewItemH + 1) + 4, presetStyle);
  c.DrawLine({5.0, 56.5}, {kViewMenuW - 5.0, 56.5}, {A(kGoldShade), 1});
  // The two layouts' labels are set in the widest face that leaves a pixel of room either
  // side of the longer one.
  const toolkit::Font faces[] = {toolkit::Font::kSansBold, toolkit::Font::kSansCondensedBold,
                                 toolkit::Font::kSansCondensed};
  toolkit::TextStyle style{.font = faces[0], .pixelSize = 9, .color = A(kGold), .shadow = A(kOutline)};
  for (toolkit::Font face : faces) {
    style.font = face;
    const auto [first, last] = InkColumns("Landscape", style);
    if (last - first + 1 <= room - 2) break;
  }
  centred("Portrait", 58, style);
  centred("Landscape", 71, style);
  return c.ToImage();
}

}  // namespace

std::vector<PackPicture> MenuPictures() {
  std::vector<PackPicture> out;
  out.push_back({"menu_back.txr", kColumnX, 0, Back(kColumnW, kSmallH, 4, {.above = true})});
  out.push_back({"menu_frame.txr", kColumnX, 0, ColumnFrame(false)});
  out.push_back({"menubig_back.txr", kColumnX, 0, Back(kColumnW, kBigH, 4, {.above = true})});
  out.push_back({"menubig_frame.txr", kColumnX, 0, ColumnFrame(true)});
  out.push_back({"menu_on.txr", 0, 0, LitBar(kButtonW, kButtonH)});
  out.push_back({"view_on.txr", 0, 0, LitBar(kButtonW, kButtonH)});
  const char* views[4][2] = {{"normal_view_on.txr", "Normal"}, {"down_view_on.txr", "Down"},
                             {"top_view_on.txr", "Top"}, {"back_view_on.txr", "Back"}};
  for (const auto& v : views) out.push_back({v[0], 191, kViewButtonBigY, ViewLabel(v[1])});
  out.push_back({"pop_menu_back.txr", kPopupX, kPopupY, Back(kPopupW, kPopupH, 4)});
  out.push_back({"pop_menu_frame.txr", kPopupX, kPopupY, PopupFrame(false)});
  out.push_back({"pop_menu_frame_pro.txr", kPopupX, kPopupY, PopupFrame(true)});
  out.push_back({"pop_menu_on.txr", 0, 0, LitBar(kItemW, 13)});
  out.push_back({"v_menu_back.txr", kViewMenuX, 0, Back(kViewMenuW, kViewMenuH, 4)});
  out.push_back({"v_menu_frame.txr", kViewMenuX, 0, ViewMenuFrame()});
  out.push_back({"v_menu_on.txr", kViewItemX - kViewBarDrawnX, 0, LitBar(kViewItemW, kViewItemH)});
  return out;
}

}  // namespace panel_art
