// The game setup screen: the course's title over a green band, four seat rows (seat 1
// always taking part, seats 2 to 4 waiting to be added), the skins game with its prize,
// the course and mode buttons, the practice kinds, the mode popup, and back and play.
#include "front_art.h"

namespace teevale2_art::front {

namespace {

using toolkit::Align;
using toolkit::Canvas;
using toolkit::Rgb;

// Seat rows: the name is written at (38, top + 4).
constexpr int kRowTop[4] = {55, 83, 112, 141};
// The spacing is uneven (28, 29, 29), so the tops come from the table: seat 2 is n = 1 and covers
// y 83 to 105, and the last row ends at 163, inside the panel's 167.
constexpr Rect SeatRow(int n) { return {6, kRowTop[n], 228, 22}; }
// The switch leaves two rows free above and below: 2 + 18 + 2 = 22, the row's height.
constexpr Rect CpuSwitch(int n) { return {186, kRowTop[n] + 2, 44, 18}; }

constexpr Rect kSkinsSwitch{10, 173, 104, 26};
// This spans both kSkinsSwitch and kPrize, so the off picture alone covers what the on and prize
// pictures draw.
constexpr Rect kSkinsOff{10, 171, 220, 30};
constexpr Rect kPrize{114, 171, 116, 30};
constexpr Rect kCourse{10, 208, 104, 26};
constexpr Rect kMode{124, 208, 106, 26};
// kDriving and kPutting split this strip at x 120, 110 pixels each.
constexpr Rect kPractice{10, 242, 220, 26};
constexpr Rect kDriving{10, 242, 110, 26};
constexpr Rect kPutting{120, 242, 110, 26};
constexpr Rect kBack{10, 284, 86, 28};
constexpr Rect kPlay{144, 284, 86, 28};
constexpr Rect kPopup{118, 110, 114, 96};
// Items start at y 130, 154 and 178 with two rows between them; the last ends at 200, inside the
// popup's 206.
constexpr Rect PopupItem(int i) { return {122, 130 + 24 * i, 106, 22}; }
const char* const kModeNames[3] = {"Normal", "Practice", "Pro"};

void Badge(Canvas& c, int n, bool lit) {
  // Eleven is half the row's height, so the disc of radius 10 keeps one row clear above and below.
  const double cx = 19, cy = kRowTop[n] + 11;
  c.FillEllipse(cx, cy, 10, 10, A(lit ? kBandDark : kRule));
  c.FillEllipse(cx, cy, 9, 9, A(lit ? kBand : kCream));
  Label(c, std::to_string(n + 1), cx, cy - 7, 12, Align::kCenter, lit ? kGold : kSoftInk, true);
}

void CpuPill(Canvas& c, int n, bool on) {
  const Rect r = CpuSwitch(n);
  c.FillRoundedRect(r.x, r.y, r.w, r.h, 8, A(on ? kGoldDark : kRule));
  c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 7, A(on ? kGold : kPaper));
  Label(c, "CPU", r.x + r.w / 2.0, r.y + 3, 10, Align::kCenter, on ? kInk : kSoftInk, on);
}

// A seat taking part: its badge lit, a white name plate, the CPU switch (off).
void ActiveRow(Canvas& c, int n) {
  const Rect row = SeatRow(n);
  // Filling the whole row first gives the cropped picture an opaque ground, which hides the
  // waiting row's outline and hint when laid over them.
  c.FillRect(row.x, row.y, row.w, row.h, A(kCream));
  Badge(c, n, true);
  c.FillRoundedRect(34, row.y, 128, row.h, 3, A(kRule));
  c.FillRoundedRect(35, row.y + 1, 126, row.h - 2, 2, A(kWhite));
  CpuPill(c, n, false);
}

void WaitingRow(Canvas& c, int n) {
  const Rect row = SeatRow(n);
  Badge(c, n, false);
  // The outline runs from x 34.5 to 229.5, so its middle is 132, where the hint is centred.
  c.StrokeRoundedRect(34.5, row.y + 0.5, 195, row.h - 1, 3, {A(kRule), 1});
  Label(c, "+  tap to add a player", 132, row.y + 5, 10, Align::kCenter, kSoftInk);
}

void SkinsSwitch(Canvas& c, bool on) {
  const Rect r = kSkinsSwitch;
  c.FillRect(r.x, r.y, r.w, r.h, A(kCream));
  c.FillRoundedRect(r.x, r.y + 2, r.w, r.h - 4, 10, A(on ? kGoldDark : kRule));
  c.FillRoundedRect(r.x + 1, r.y + 3, r.w - 2, r.h - 6, 9, A(on ? kGold : kPaper));
  // The knob sits at x 102 when on and 22 when off; the text moves the other way, to 54 or 70, to
  // make room for it.
  c.FillEllipse(on ? r.x + r.w - 12 : r.x + 12, r.y + r.h / 2.0, 7, 7, A(on ? kBand : kSoftInk));
  Label(c, on ? "Skins on" : "Skins off", on ? r.x + 44 : r.x + 60, r.y + 7, 11, Align::kCenter, on ? kInk : kSoftInk, true);
}

Canvas SetupBackground() {
  Canvas c = Screen();
  TitleBand(c, {4, 2, 232, 34}, "");
  Panel(c, {4, 40, 232, 127});
  Label(c, "Players", 10, 42, 9, Align::kLeft, kSoftInk, true);
  Label(c, "Computer", 208, 42, 9, Align::kCenter, kSoftInk, true);
  ActiveRow(c, 0);
  for (int n = 1; n < 4; ++n) WaitingRow(c, n);
  Panel(c, {4, 168, 232, 148});
  // The hint lies where the skins pictures paint cream: the off picture covers x 10 to 230 by
  // itself, while the on picture stops at 114 and the prize picture covers the rest.
  Label(c, "Skins game: two or more players, no CPU", 120, 180, 9, Align::kCenter, kSoftInk);
  Button(c, kCourse, "Course...", false, 12);
  Button(c, kMode, "Mode: Normal", false, 11);
  Button(c, kBack, "Back", false);
  Button(c, kPlay, "Play", false);
  return c;
}

// `draw` is a plain function pointer, so the lambdas passed in cannot capture. They paint in
// screen coordinates, and whatever falls outside r is cut away by Crop.
PackPicture Drawn(const std::string& name, Rect r, void (*draw)(Canvas&, Rect)) {
  Canvas c = Screen();
  draw(c, r);
  return Crop(name, c.ToImage(), r);
}

}  // namespace

std::vector<PackPicture> SetupPictures() {
  std::vector<PackPicture> out;
  out.push_back(Background("lfgamesetup.txr", SetupBackground().ToImage()));
  for (int n = 0; n < 4; ++n) {
    const std::string seat = "gsetup_" + std::to_string(n + 1) + "p_";
    // The pill needs a canvas of its own: ActiveRow paints cream and a switched-off pill in the
    // same place, and the pill's rounded corners should stay transparent.
    Canvas on = Screen();
    CpuPill(on, n, true);
    out.push_back(Crop(seat + "cpu_on.txr", on.ToImage(), CpuSwitch(n)));
    Canvas row = Screen();
    ActiveRow(row, n);
    out.push_back(Crop(seat + "on.txr", row.ToImage(), SeatRow(n)));
  }
  out.push_back(PressedButton("gsetup_back_on.txr", kBack, "Back"));
  out.push_back(PressedButton("gsetup_course_on.txr", kCourse, "Course...", 12));
  // These show the button at rest, with the rectangle and size 11 used in SetupBackground, so each
  // can take the place of the mode drawn there.
  out.push_back(Drawn("gsetup_mode_normal.txr", kMode, [](Canvas& c, Rect r) { Button(c, r, "Mode: Normal", false, 11); }));
  out.push_back(Drawn("gsetup_mode_practice.txr", kMode, [](Canvas& c, Rect r) { Button(c, r, "Mode: Practice", false, 11); }));
  out.push_back(Drawn("gsetup_mode_pro.txr", kMode, [](Canvas& c, Rect r) { Button(c, r, "Mode: Pro", false, 11); }));
  out.push_back(PressedButton("gsetup_playk_on.txr", kPlay, "Play"));

  Canvas skinsOn = Screen();
  SkinsSwitch(skinsOn, true);
  out.push_back(Crop("gsetup_skins_on.txr", skinsOn.ToImage(), kSkinsSwitch));
  Canvas skinsOff = Screen();
  // The cream has to come before the switch and label or it would cover them; the label's x of 172
  // is the middle of kPrize.
  skinsOff.FillRect(kSkinsOff.x, kSkinsOff.y, kSkinsOff.w, kSkinsOff.h, A(kCream));
  SkinsSwitch(skinsOff, false);
  Label(skinsOff, "a prize for each hole", 172, 180, 9, Align::kCenter, kSoftInk);
  out.push_back(Crop("gsetup_skins_off.txr", skinsOff.ToImage(), kSkinsOff));
  out.push_back(Drawn("gsetup_skins_prize.txr", kPrize, [](Canvas& c, Rect r) {
    c.FillRect(r.x, r.y, r.w, r.h, A(kCream));
    c.FillRoundedRect(r.x + 4, r.y, r.w - 4, r.h, 3, A(kRule));
    c.FillRoundedRect(r.x + 5, r.y + 1, r.w - 6, r.h - 2, 2, A(kWhite));
    Label(c, "Prize a hole", r.x + 8, r.y + 1, 8, Align::kLeft, kSoftInk, true);
  }));

  out.push_back(Drawn("gsetup_mode_practice_sub.txr", kPractice, [](Canvas& c, Rect r) {
    c.FillRoundedRect(r.x, r.y, r.w, r.h, 4, A(kRule));
    c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 3, A(kPaper));
    c.DrawLine({r.x + r.w / 2.0, r.y + 4.0}, {r.x + r.w / 2.0, r.y + r.h - 4.0}, {A(kRule), 1});
    // A quarter and three quarters of 220 give x 65 and 175, the centres of kDriving and kPutting,
    // so the labels line up with their pressed pictures.
    Label(c, "Driving range", r.x + r.w / 4.0, r.y + 7, 11, Align::kCenter, kSoftInk);
    Label(c, "Putting green", r.x + 3 * r.w / 4.0, r.y + 7, 11, Align::kCenter, kSoftInk);
  }));
  out.push_back(PressedButton("gsetup_mode_practice_sub_drv_on.txr", kDriving, "Driving range", 11));
  out.push_back(PressedButton("gsetup_mode_practice_sub_put_on.txr", kPutting, "Putting green", 11));

  out.push_back(Drawn("game_mode_pop.txr", kPopup, [](Canvas& c, Rect r) {
    c.FillRoundedRect(r.x, r.y, r.w, r.h, 5, A(kBandDark));
    c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, 4, A(kCream));
    c.FillRoundedRect(r.x + 1, r.y + 1, r.w - 2, 17, 4, A(kBand));
    Label(c, "Game mode", r.x + r.w / 2.0, r.y + 3, 11, Align::kCenter, kGold, true);
    for (int i = 0; i < 3; ++i) {
      const Rect item = PopupItem(i);
      c.FillRoundedRect(item.x, item.y, item.w, item.h, 3, A(kRule));
      c.FillRoundedRect(item.x + 1, item.y + 1, item.w - 2, item.h - 2, 2, A(kPaper));
      Label(c, kModeNames[i], item.x + item.w / 2.0, item.y + 4, 12, Align::kCenter, kInk, true);
    }
  }));
  // The items' pictures are numbered by the popup's own order of old: 2 normal, 1 practice, 3 pro.
  const char* const itemNames[3] = {"game_mode_pop_2on.txr", "game_mode_pop_1on.txr", "game_mode_pop_3on.txr"};
  // Place and label follow i while the file name follows itemNames: i = 0 draws "Normal" at y 130
  // and saves it as game_mode_pop_2on.txr.
  for (int i = 0; i < 3; ++i) out.push_back(PressedButton(itemNames[i], PopupItem(i), kModeNames[i], 12));
  return out;
}

}  // namespace teevale2_art::front
