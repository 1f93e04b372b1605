// The setup screen's pro player dialog: its frame with the six buttons, the board on the
// right with the load and delete lists, the card on which a new player's golfer stands
// (larger than the board: the golfer's preview stands left of the lists' rows), and the
// three golfers' small head icons.
#include "front_art.h"

namespace teevale2_art::front {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Rgb;

constexpr Rect kFrame{4, 166, 232, 150};
constexpr Rect kBoard{144, 190, 91, 96};
// The golfer's preview has its right edge at x 194 and its feet near y 226.
constexpr Rect kCreateCard{100, 128, 135, 158};
constexpr int kListX = 151, kListY = 212, kRowHeight = 18;
struct DialogButton {
  const char* name;
  Rect r;
  const char* label;
  double size;
};
// The three stacked buttons share one size, small enough that "Delete player" keeps clear
// of its button's edges.
const DialogButton kButtons[6] = {
    {"player_create_on.txr", {8, 194, 90, 24}, "New player", 10},
    {"player_load_on.txr", {8, 222, 90, 24}, "Load player", 10},
    {"player_ok_on.txr", {8, 286, 90, 24}, "OK", 13},
    {"player_next_on.txr", {190, 289, 40, 20}, "\xE2\x96\xB6", 11},
    {"player_prev_on.txr", {148, 289, 40, 20}, "\xE2\x97\x80", 11},
    {"player_del_on.txr", {8, 250, 90, 24}, "Delete player", 10},
};

Canvas Frame() {
  Canvas c = Screen();
  c.FillRoundedRect(kFrame.x, kFrame.y, kFrame.w, kFrame.h, 6, A(kBandDark));
  c.FillRoundedRect(kFrame.x + 1, kFrame.y + 1, kFrame.w - 2, kFrame.h - 2, 5, A(kCream));
  TitleBand(c, {kFrame.x + 2, kFrame.y + 2, kFrame.w - 4, 20}, "");
  Label(c, "Pro player", 12, kFrame.y + 5, 12, Align::kLeft, kGold, true);
  for (const DialogButton& b : kButtons) Button(c, b.r, b.label, false, b.size);
  return c;
}

// The board's face: a header, then what lies under it.
Canvas Face(const std::string& header, Rgb headerColour) {
  Canvas c = Screen();
  c.FillRect(kBoard.x + 2, kBoard.y + 2, kBoard.w - 4, 18, A(kPaper));
  Label(c, header, kBoard.x + kBoard.w / 2.0, kBoard.y + 5, 10, Align::kCenter, headerColour, true);
  c.DrawLine({kBoard.x + 4.0, kBoard.y + 20.5}, {kBoard.x + kBoard.w - 4.0, kBoard.y + 20.5}, {A(kRule), 1});
  return c;
}

Canvas List(const std::string& header, Rgb headerColour, Rgb stripe) {
  Canvas c = Face(header, headerColour);
  for (int r = 0; r < 4; ++r) {
    const int y = kListY + kRowHeight * r;
    c.FillRect(kBoard.x + 2, y, kBoard.w - 4, 17, A(r % 2 ? kPaper : stripe));
  }
  return c;
}

// A golfer's head and shoulders, 16 x 16: 0 a red cap, 1 a blue visor, 2 a ponytail.
toolkit::RgbaImage Icon(int character) {
  Canvas c(16, 16, toolkit::kTransparent);
  c.SetEdges(toolkit::Edges::kCrisp);
  const Rgb shirt[3] = {Rgb{40, 110, 190}, Rgb{230, 230, 230}, Rgb{222, 80, 140}};
  const Rgb skin{238, 196, 156};
  c.FillRoundedRect(2, 11, 12, 5, 2, A(shirt[character]));
  c.StrokeRoundedRect(2.5, 11.5, 11, 4, 2, {A(kInk), 1});
  if (character == 2) c.FillEllipse(12.5, 8, 2.5, 3.5, A(Rgb{120, 70, 30}));
  c.FillEllipse(8, 7, 4.5, 4.5, A(skin));
  c.StrokeEllipse(8, 7, 4.5, 4.5, {A(kInk), 1});
  if (character == 0) {
    c.FillRect(3, 1, 10, 4, A(Rgb{206, 40, 36}));
    c.FillRect(1, 4, 8, 2, A(Rgb{206, 40, 36}));
  } else if (character == 1) {
    c.FillRect(3, 3, 10, 2, A(Rgb{30, 70, 170}));
    c.FillRect(1, 4, 7, 2, A(Rgb{30, 70, 170}));
    c.FillRect(4, 1, 8, 2, A(Rgb{150, 96, 48}));
  } else {
    c.FillEllipse(8, 3.5, 5, 3, A(Rgb{120, 70, 30}));
  }
  c.FillRect(6, 7, 1, 1, A(kInk));
  c.FillRect(9, 7, 1, 1, A(kInk));
  return c.ToImage();
}

// The card a new player's golfer stands on: morning sky over a green, the title in the
// corner the golfer leaves free, and the hint below the golfer's feet.
Canvas CreateCard() {
  Canvas c = Screen();
  const Rect r = kCreateCard;
  c.FillRoundedRect(r.x, r.y, r.w, r.h, 5, A(kBandDark));
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, 110, 4,
                    toolkit::Paint::Vertical(r.y, r.y + 110, A(Rgb{150, 198, 236}), A(Rgb{222, 238, 246})));
  c.FillRect(r.x + 1, r.y + 96, r.w - 2, 40, toolkit::Paint::Vertical(r.y + 96, r.y + 136, A(Rgb{124, 188, 86}), A(Rgb{92, 160, 64})));
  c.FillEllipse(140, 227, 44, 8, A(Rgb{150, 212, 104}));
  c.SetEdges(toolkit::Edges::kCrisp);
  c.FillRoundedRect(r.x + 1, r.y + 108, r.w - 2, r.h - 109, 4, A(kPaper));
  c.FillRect(r.x + 1, r.y + 108, r.w - 2, 4, A(kPaper));
  Label(c, "New player", r.x + r.w - 6, r.y + 4, 11, Align::kRight, kBand, true);
  Label(c, "Type the name,", r.x + r.w / 2.0, 241, 9, Align::kCenter, kSoftInk);
  Label(c, "\xE2\x97\x80 \xE2\x96\xB6 choose a golfer,", r.x + r.w / 2.0, 253, 9, Align::kCenter, kSoftInk);
  Label(c, "then OK", r.x + r.w / 2.0, 265, 9, Align::kCenter, kSoftInk);
  return c;
}

}  // namespace

std::vector<PackPicture> PlayerDialogPictures() {
  std::vector<PackPicture> out;
  out.push_back(Crop("player_create.txr", Frame().ToImage(), kFrame));
  for (const DialogButton& b : kButtons) out.push_back(PressedButton(b.name, b.r, b.label, b.size));

  Canvas board = Screen();
  board.FillRoundedRect(kBoard.x, kBoard.y, kBoard.w, kBoard.h, 4, A(kRule));
  board.FillRoundedRect(kBoard.x + 1, kBoard.y + 1, kBoard.w - 2, kBoard.h - 2, 3, A(kPaper));
  out.push_back(Crop("player_load_menu.txr", board.ToImage(), kBoard));

  const Rect inside{kBoard.x + 2, kBoard.y + 2, kBoard.w - 4, kBoard.h - 4};
  out.push_back(Crop("player_list_create.txr", CreateCard().ToImage(), kCreateCard));
  out.push_back(Crop("player_list_load.txr", List("Load player", kBand, Rgb{232, 242, 220}).ToImage(), inside));
  out.push_back(Crop("player_list_delete.txr", List("Delete player", kRed, Rgb{246, 226, 218}).ToImage(), inside));
  for (int i = 0; i < 3; ++i) out.push_back({"p" + std::to_string(i + 1) + "_icon.txr", 0, 0, Icon(i)});
  return out;
}

}  // namespace teevale2_art::front
