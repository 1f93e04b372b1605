// The course select screen: a title band, a frame for the course's picture, a paper box
// for its description, the four buttons, and the hole page that lies over the description
// box with a tick box for each of the eighteen holes.
#include "front_art.h"

namespace teevale2_art::front {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Rgb;

// kNames, kLabels and kButtons share one index, so a change of order in one is needed in all
// three.
const char* const kNames[4] = {"cselect_prev_on.txr", "cselect_next_on.txr", "cselect_hole_sel_on.txr",
                               "cselect_ok_on.txr"};
const char* const kLabels[4] = {"\xE2\x97\x80", "\xE2\x96\xB6", "Holes", "OK"};
constexpr Rect kButtons[4] = {{8, 285, 44, 28}, {56, 285, 44, 28}, {108, 285, 64, 28}, {178, 285, 54, 28}};
constexpr Rect kHolePage{8, 156, 224, 124};
constexpr Rect kReset{139, 236, 90, 16};
// Hole i's cell: 60 x 10 from (10 + 60 (i / 9), 159 + 10 (i mod 9)); its tick box one row lower.
constexpr int CellX(int i) { return 10 + 60 * (i / 9); }
// Hole 12 is i = 11, column 1 and row 2: its cell starts at (70, 179) and its tick box at (70,
// 180).
constexpr int BoxY(int i) { return 160 + 10 * (i % 9); }

void TickBox(Canvas& c, int x, int y, bool ticked) {
  // A 7 x 7 face on a 9 x 9 square leaves a one-pixel border.
  c.FillRect(x, y, 9, 9, A(ticked ? kBandDark : kSoftInk));
  c.FillRect(x + 1, y + 1, 7, 7, A(ticked ? kBand : kWhite));
  if (ticked) {
    c.DrawLine({x + 2.0, y + 4.5}, {x + 4.0, y + 6.5}, {A(kGold), 1.5});
    c.DrawLine({x + 4.0, y + 6.5}, {x + 7.0, y + 2.0}, {A(kGold), 1.5});
  }
}

Canvas CourseBackground() {
  Canvas c = Screen();
  TitleBand(c, {4, 2, 232, 30}, "Choose a course");
  c.FillRoundedRect(8, 33, 224, 124, 4, A(kBandDark));
  // This box covers y 158 to 280; kHolePage starts two rows higher and ends on the same row, so
  // the page hides the whole box.
  Panel(c, {8, 158, 224, 122}, kPaper);
  for (int i = 0; i < 4; ++i) Button(c, kButtons[i], kLabels[i], false, i < 2 ? 12 : 13);
  return c;
}

Canvas HolePage() {
  Canvas c = Screen();
  Panel(c, kHolePage, kPaper);
  for (int i = 0; i < 18; ++i) {
    // Rows 0, 2, 4, 6 and 8 of both columns get a stripe. It fills the whole cell, so it has to
    // come before the tick box and label.
    if (i % 9 % 2 == 0) c.FillRect(CellX(i), 159 + 10 * (i % 9), 60, 10, A(Rgb{236, 242, 226}));
    TickBox(c, CellX(i), BoxY(i), false);
    Label(c, "Hole " + std::to_string(i + 1), CellX(i) + 13, 159 + 10 * (i % 9), 9, Align::kLeft, kInk);
  }
  c.DrawLine({134.5, 162}, {134.5, 274}, {A(kRule), 1});
  Label(c, "Tick the holes", 184, 166, 10, Align::kCenter, kBand, true);
  Label(c, "to play, then", 184, 179, 10, Align::kCenter, kBand, true);
  Label(c, "press OK.", 184, 192, 10, Align::kCenter, kBand, true);
  Label(c, "Holes again shows", 184, 210, 9, Align::kCenter, kSoftInk);
  Label(c, "the course.", 184, 221, 9, Align::kCenter, kSoftInk);
  return c;
}

Canvas ResetButton() {
  Canvas c = Screen();
  c.FillRoundedRect(kReset.x, kReset.y, kReset.w, kReset.h, 3, A(kBandDark));
  c.FillRoundedRect(kReset.x + 1, kReset.y + 1, kReset.w - 2, kReset.h - 2, 2, A(kCream));
  // The tick box and label use absolute x positions, so moving kReset means moving them too.
  TickBox(c, 141, 240, false);
  Label(c, "All / none", 154, kReset.y + 2, 10, Align::kLeft, kInk, true);
  return c;
}

}  // namespace

std::vector<PackPicture> CourseSelectPictures() {
  std::vector<PackPicture> out;
  out.push_back(Background("lfcourse_select.txr", CourseBackground().ToImage()));
  // Sizes 12 and 13 repeat those in CourseBackground, so the lettering keeps its size when
  // pressed.
  for (int i = 0; i < 4; ++i) out.push_back(PressedButton(kNames[i], kButtons[i], kLabels[i], i < 2 ? 12 : 13));
  out.push_back(Crop("course_hole_menu.txr", HolePage().ToImage(), kHolePage));
  out.push_back(Crop("course_hole_reset.txr", ResetButton().ToImage(), kReset));
  // A single cell-sized picture holds the ticked look; it is not cropped from a screen, so its
  // record has position 0, 0 instead of a hole's place.
  Canvas mark(60, 10, toolkit::kTransparent);
  mark.SetEdges(toolkit::Edges::kCrisp);
  TickBox(mark, 0, 0, true);
  out.push_back({"course_hole_menu_on.txr", 0, 0, mark.ToImage()});
  return out;
}

}  // namespace teevale2_art::front
