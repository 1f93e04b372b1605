/*
 * Builds the list of pictures for the record screens, each with its name and its position on the
 * screen. A background is a card with its fixed words and its buttons at rest already painted in.
 * The pressed looks are separate pictures made from the same Place constants, so each one lands
 * exactly over the face it replaces. Where two screens or modes share a background, extra pictures
 * cover the parts that differ.
 */
#include "record_pictures.h"

#include <string>
#include <vector>

#include "record_card.h"
#include "toolkit/draw/effects.h"

namespace teevale2_art {

namespace {

using namespace card;
using toolkit::Align;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Rgb;
using toolkit::RgbaImage;

// A button's place on its screen.
struct Place {
  // In pixels from the screen's top left; the same four numbers drive the painted face and the
  // separate picture.
  int x, y, w, h;
};

// The pictures a button gives: its pressed look at its place.
PackPicture Pressed(const std::string& name, Place p, const std::string& label) {
  return {name, p.x, p.y, Button(p.w, p.h, label, true)};
}
// Needed only where a button's words change over a shared background; other resting buttons are
// part of the background itself.
PackPicture AtRest(const std::string& name, Place p, const std::string& label) {
  return {name, p.x, p.y, Button(p.w, p.h, label, false)};
}
void Face(Canvas& c, Place p, const std::string& label) { ButtonFace(c, p.x, p.y, p.w, p.h, label, false); }

// Places the whole canvas at the screen's origin. Only backgrounds pass the two closing flags; the
// other pictures here leave them out.
PackPicture Background(const std::string& name, const Canvas& c) { return {name, 0, 0, c.ToImage(), true, false}; }

std::string Number(int n) { return std::to_string(n); }

// --- Load and save: five saved games, the chosen game's details, cancel and load ---

constexpr Place kCancel{22, 262, 84, 28};
// Load and Save share this place, because the save screen is the load screen with pictures laid
// over it.
constexpr Place kLoadSave{134, 262, 84, 28};
// The top of the first row, not of the panel. The panel starts one pixel higher, so its rule stays
// clear of the rows.
constexpr int kListTop = 75;

PackPicture LoadGameBackground() {
  Canvas c = Sheet(6, 300, "Load game");
  Label(c, "Choose a game to play on.", 120, 38, Align::kCenter);
  Label(c, "Course", 53, 58, Align::kLeft, true);
  Label(c, "Hole", 165, 58, Align::kLeft, true);
  Panel(c, 11, kListTop - 1, 210, 101);
  Stripes(c, 11, 210, kListTop, 20, 5);
  for (int slot = 0; slot < 5; ++slot) {
    // A 14-pixel badge placed 3 down leaves 3 pixels above and below it in the 20-pixel row. It
    // spans x 19 to 41, hence the number's centre at 30.
    c.FillRoundedRect(19, kListTop + 20 * slot + 3, 22, 14, 3, A(kBand));
    toolkit::TextStyle number{.font = toolkit::Font::kSansBold, .pixelSize = 11, .color = A(kGold)};
    c.DrawText(Number(slot + 1), 30, kListTop + 20 * slot + 3, number, Align::kCenter);
  }
  // The chosen game: a second panel right under the list, set off by a heavier rule.
  Panel(c, 11, 174, 210, 64);
  // The list panel covers rows 74 to 174, so the two panels share row 174, and this bar thickens
  // that shared rule to two pixels.
  c.FillRect(11, 174, 210, 2, A(kRule));
  Label(c, "Chosen game", 116, 242, Align::kCenter);
  Face(c, kCancel, "Cancel");
  Face(c, kLoadSave, "Load");
  return Background("lfload_game_.txr", c);
}

// Its title and subtitle, over the load screen's.
PackPicture SaveGameTitle() {
  // The canvas is filled with opaque cream so that the load screen's title and subtitle do not
  // show through. Placed at y 9, which is the sheet's top of 6 plus 3, its band falls on the old
  // one and its subtitle on y 9 + 29 = 38, the line used there. It ends at y 55, above the column
  // labels at 58.
  Canvas c(kBandWidth, 46, A(kCream));
  TitleBand(c, 0, 0, 26, "Save game");
  Label(c, "Choose a slot for this game.", kBandWidth / 2.0, 29, Align::kCenter);
  return {"save_game_.txr", kBandX, 9, c.ToImage()};
}

// --- Score card: two columns of nine holes, totals, money in a skins game ---

constexpr Place kCardPrevious{14, 286, 64, 26};
constexpr Place kCardNext{88, 286, 64, 26};
constexpr Place kCardOk{162, 286, 64, 26};

PackPicture ScoreCardBackground() {
  Canvas c = Sheet(2, 318, "Score card", 22);
  Label(c, "Player", 103, 33, Align::kRight, true);
  Panel(c, 11, 54, 218, 224);
  c.FillRect(12, 55, 216, 20, A(kStripe));
  for (int column = 0; column < 2; ++column) {
    // The right column is wider and not a plain shift of the left one: the hole numbers move by
    // 94, the par by 93 and the strokes by 96. Change a heading together with the figures under
    // it.
    int holeX = column == 0 ? 30 : 124;
    // Condensed and centred over the numbers below them (the screen writes the par from
    // x 48 + 93 c and the strokes from 77 + 96 c), so the three stay apart in each column.
    toolkit::TextStyle heading{.font = toolkit::Font::kSansCondensed, .pixelSize = 11, .color = A(kSoftInk)};
    c.DrawText("Hole", holeX - 4, 59, heading, Align::kCenter);
    c.DrawText("Par", 52 + 93 * column, 59, heading, Align::kCenter);
    c.DrawText("Score", 82 + 96 * column, 59, heading, Align::kCenter);
    for (int row = 0; row < 9; ++row) {
      int top = 76 + 20 * row;
      // The left stripe covers x 12 to 102 and the right one 104 to 227, leaving pixel 103 for the
      // divider and the outer pixels for the panel's rule.
      if (row % 2 == 1) c.FillRect(12 + 92 * column, top, column == 0 ? 91 : 124, 20, A(kStripe));
      toolkit::TextStyle number{.font = toolkit::Font::kSansBold, .pixelSize = 11, .color = A(kBand)};
      // Column 0 gives holes 1 to 9 and column 1 gives 10 to 18; its first row is 9 + 0 + 1 = 10.
      c.DrawText(Number(column * 9 + row + 1), holeX, top + 3, number, Align::kCenter);
    }
  }
  // Drawn after the stripes so they cannot cover the rules. The divider stops at y 256, where the
  // ninth row ends (76 + 9 x 20), so the totals row below is undivided.
  c.DrawLine({103.5, 55}, {103.5, 256}, {A(kRule), 1});
  c.DrawLine({12, 75.5}, {228, 75.5}, {A(kRule), 1});
  c.DrawLine({12, 255.5}, {228, 255.5}, {A(kRule), 1});
  Label(c, "Total", 135, 260, Align::kRight, true);
  Face(c, kCardPrevious, "Prev");
  Face(c, kCardNext, "Next");
  Face(c, kCardOk, "OK");
  return Background("lfplayer_score.txr", c);
}

// The skins label, left of the amount at (55, 258).
PackPicture MoneyLabel() {
  Canvas c(38, 16, toolkit::kTransparent);
  c.FillRoundedRect(0, 0, 38, 16, 3, A(kGoldDark));
  c.FillRoundedRect(1, 1, 36, 14, 2, A(kGold));
  toolkit::TextStyle style{.font = toolkit::Font::kSansBold, .pixelSize = 11, .color = A(kInk)};
  c.DrawText("Skins", 19, 1, style, Align::kCenter);
  // The label ends at x 14 + 38 = 52, three pixels short of the amount.
  return {"money.txr", 14, 257, c.ToImage()};
}

// --- Finish: the round is over, a cup for the winner ---

constexpr Place kFinishOk{80, 252, 80, 28};

// Draws a cup centred on cx. The body reaches 66 pixels below `top`, and the mouth's ellipse rises
// 4 above it, so the caller must leave room on both sides of `top`.
void Trophy(Canvas& c, double cx, double top) {
  c.SetEdges(toolkit::Edges::kSmooth);
  Rgb gold = kGold;
  Rgb deep = kGoldDark;
  // Handles, then the bowl, the stem and the foot.
  c.StrokeEllipse(cx - 22, top + 16, 9, 11, {A(deep), 3});
  c.StrokeEllipse(cx + 22, top + 16, 9, 11, {A(deep), 3});
  // Painted over the handles, so that only their outer curves show beside the bowl.
  std::vector<toolkit::Point> bowl{{cx - 24, top}, {cx + 24, top}, {cx + 20, top + 24}, {cx + 8, top + 38},
                                   {cx - 8, top + 38}, {cx - 20, top + 24}};
  // The gradient runs across the bowl's full width, with its highlight at 35 percent, left of the
  // middle, to make the flat shape look round.
  c.FillPolygon(bowl, Paint::Linear(cx - 24, 0, cx + 24, 0, {{0, A(deep)}, {0.35, A(Rgb{255, 236, 160})}, {1, A(gold)}}));
  c.FillEllipse(cx, top, 24, 4, A(Rgb{196, 152, 56}));
  c.FillRect(cx - 4, top + 38, 8, 12, A(deep));
  c.FillRoundedRect(cx - 18, top + 50, 36, 8, 2, A(gold));
  c.FillRoundedRect(cx - 22, top + 58, 44, 8, 2, A(kBand));
  // The edge mode stays with the canvas, so the crisp mode set by Sheet is put back for whatever
  // the caller draws next.
  c.SetEdges(toolkit::Edges::kCrisp);
}

PackPicture FinishBackground() {
  Canvas c = Sheet(28, 296, "Round finished");
  Trophy(c, 120, 72);
  Panel(c, 20, 144, 200, 26);
  Label(c, "The winner is", 160, 152, Align::kRight, true);
  Label(c, "Well played, everyone!", 120, 186, Align::kCenter);
  Label(c, "OK takes you back to the title.", 120, 206, Align::kCenter);
  Face(c, kFinishOk, "OK");
  return Background("lffinishe.txr", c);
}

// --- Best scores: five scores and five drives of a course, pro or normal ---

constexpr Place kBestPrevious{10, 288, 50, 26};
constexpr Place kBestNext{64, 288, 50, 26};
constexpr Place kBestView{118, 288, 60, 26};
constexpr Place kBestBack{182, 288, 48, 26};

// Here `top` is the first row's top. The height of 102 is five rows of 20 plus one pixel of rule
// above and below.
void RankedPanel(Canvas& c, int top) {
  Panel(c, 11, top - 1, 218, 102);
  Stripes(c, 11, 218, top, 20, 5);
  for (int row = 0; row < 5; ++row) {
    toolkit::TextStyle number{.font = toolkit::Font::kSansBold, .pixelSize = 11, .color = A(kBand)};
    c.DrawText(Number(row + 1) + ".", 24, top + 20 * row + 3, number, Align::kCenter);
  }
}

PackPicture BestScoreBackground() {
  Canvas c = Sheet(2, 318, "Best scores", 22);
  Label(c, "Course", 109, 37, Align::kRight, true);
  RankedPanel(c, 53);
  // At y 56 the unit lines up with the first row's number, which is drawn at 53 + 3; "yards"
  // follows the same rule at 177 + 3.
  Label(c, "strokes", 224, 56, Align::kRight);
  Label(c, "Longest drives", 16, 161, Align::kLeft, true);
  RankedPanel(c, 177);
  Label(c, "yards", 224, 180, Align::kRight);
  Face(c, kBestPrevious, "Prev");
  Face(c, kBestNext, "Next");
  // The background carries the "Pro" face; the resting "Normal" picture is laid over it for the
  // other wording.
  Face(c, kBestView, "Pro");
  Face(c, kBestBack, "Back");
  return Background("lfbest_score.txr", c);
}

// --- A player's record: the score categories, then course by course ---

constexpr Place kProBack{80, 288, 80, 26};
constexpr Place kScrollUp{213, 181, 14, 16};
constexpr Place kScrollDown{213, 263, 14, 16};

PackPicture ProRecordBackground() {
  Canvas c = Sheet(2, 318, "Player record", 22);
  Label(c, "Player", 17, 40, Align::kLeft, true);
  Panel(c, 11, 52, 218, 20);
  Label(c, "Results", 17, 78, Align::kLeft, true);
  Panel(c, 11, 92, 218, 52);
  Label(c, "Course", 21, 164, Align::kLeft, true);
  Label(c, "Best", 114, 164, Align::kLeft, true);
  Label(c, "Drive", 162, 164, Align::kLeft, true);
  Panel(c, 11, 179, 218, 102);
  Stripes(c, 11, 218, 180, 20, 5);
  Face(c, kProBack, "Back");
  return Background("lfbest_pro.txr", c);
}

// Only the size of `p` is used here; the caller supplies the position. For 14 x 16 the upward
// triangle spans y 4 to 11 and the downward one 5 to 12.
RgbaImage Arrow(Place p, bool up, bool pressed) {
  Canvas c(p.w, p.h, toolkit::kTransparent);
  c.FillRoundedRect(0, 0, p.w, p.h, 3, A(kGoldDark));
  c.FillRoundedRect(1, 1, p.w - 2, p.h - 2, 2, A(pressed ? kGold : kBand));
  double mid = p.w / 2.0;
  std::vector<toolkit::Point> arrow = up ? std::vector<toolkit::Point>{{mid, 4}, {p.w - 3.0, p.h - 5.0}, {3, p.h - 5.0}}
                                         : std::vector<toolkit::Point>{{3, 5}, {p.w - 3.0, 5}, {mid, p.h - 4.0}};
  c.FillPolygon(arrow, A(pressed ? kInk : kWhite));
  return c.ToImage();
}

// The scroll bar: a track with an arrow at each end.
PackPicture ScrollBar() {
  // From the top of the upper arrow to the bottom of the lower one: 263 + 16 - 181 = 98 pixels.
  int h = kScrollDown.y + kScrollDown.h - kScrollUp.y;
  Canvas c(kScrollUp.w, h, toolkit::kTransparent);
  c.FillRoundedRect(3, 0, kScrollUp.w - 6, h, 3, A(kRule));
  c.DrawImage(Arrow(kScrollUp, true, false), 0, 0);
  // The picture's origin is the upper arrow's corner, so the lower arrow goes at 263 - 181 = 82
  // and ends exactly at the bottom of the track.
  c.DrawImage(Arrow(kScrollDown, false, false), 0, kScrollDown.y - kScrollUp.y);
  return {"best_pro_scroll.txr", kScrollUp.x, kScrollUp.y, c.ToImage()};
}

// --- The player list ---

constexpr Place kListBack{80, 276, 80, 28};

PackPicture ProListBackground() {
  Canvas c = Sheet(2, 318, "Player list", 22);
  Label(c, "The players of pro games", 120, 34, Align::kCenter);
  Label(c, "Player", 21, 58, Align::kLeft, true);
  Label(c, "Golfer", 112, 58, Align::kLeft, true);
  Panel(c, 11, 73, 218, 163);
  // Eight rows of 20 from y 74 end at 234, inside the panel that closes at 236.
  Stripes(c, 11, 218, 74, 20, 8);
  Label(c, "Tap a player to see the record.", 120, 246, Align::kCenter);
  Face(c, kListBack, "Back");
  return Background("lfpro_list.txr", c);
}

}  // namespace

std::vector<PackPicture> RecordPictures() {
  std::vector<PackPicture> out;
  out.push_back(LoadGameBackground());
  out.push_back(Pressed("load_game_load_cancel_.txr", kCancel, "Cancel"));
  out.push_back(Pressed("load_game_load_on_.txr", kLoadSave, "Load"));
  out.push_back(SaveGameTitle());
  // Covers the "Load" face painted into the shared background; without it the save screen would
  // offer the wrong word at rest.
  out.push_back(AtRest("save_game_save_off.txr", kLoadSave, "Save"));
  out.push_back(Pressed("save_game_save_on.txr", kLoadSave, "Save"));

  out.push_back(ScoreCardBackground());
  out.push_back(Pressed("player_score_next_on.txr", kCardNext, "Next"));
  out.push_back(Pressed("player_score_prev_on.txr", kCardPrevious, "Prev"));
  out.push_back(Pressed("player_score_ok_on.txr", kCardOk, "OK"));
  out.push_back(MoneyLabel());

  out.push_back(FinishBackground());
  out.push_back(Pressed("finishe_ok_on.txr", kFinishOk, "OK"));

  out.push_back(BestScoreBackground());
  out.push_back(Pressed("best_score_next_on.txr", kBestNext, "Next"));
  out.push_back(Pressed("best_score_prev_on.txr", kBestPrevious, "Prev"));
  out.push_back(Pressed("best_score_back_on.txr", kBestBack, "Back"));
  out.push_back(Pressed("best_score_view_pro_on.txr", kBestView, "Pro"));
  // This button has two wordings, so it needs a second resting face as well as a pressed look for
  // each wording.
  out.push_back(AtRest("best_score_view_normal_off.txr", kBestView, "Normal"));
  out.push_back(Pressed("best_score_view_normal_on.txr", kBestView, "Normal"));

  out.push_back(ProRecordBackground());
  out.push_back(Pressed("best_pro_back_on.txr", kProBack, "Back"));
  out.push_back(ScrollBar());
  // Uses screen coordinates, not the bar's own, and so falls exactly on the lower arrow drawn in
  // the scroll bar.
  out.push_back({"best_pro_scroll_downon.txr", kScrollDown.x, kScrollDown.y, Arrow(kScrollDown, false, true)});
  out.push_back({"best_pro_scroll_upon.txr", kScrollUp.x, kScrollUp.y, Arrow(kScrollUp, true, true)});

  out.push_back(ProListBackground());
  out.push_back(Pressed("pro_list_back_on.txr", kListBack, "Back"));
  return out;
}

}  // namespace teevale2_art
