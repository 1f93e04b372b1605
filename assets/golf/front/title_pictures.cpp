// The title screen: a course at the start of a bright morning, the game's name in gold
// across the sky, a ball waiting on its tee, and the five buttons in a column.
#include <cmath>
#include <tuple>

#include "front_art.h"
#include "toolkit/draw/effects.h"

namespace teevale2_art::front {

namespace {

using toolkit::Canvas;
using toolkit::Point;
using toolkit::Rgb;

const char* const kLabels[5] = {"New game", "Load game", "Best score", "Player list", "Quit"};
// Buttons are 27 high and 34 apart, leaving 7 between them; the last covers y 278 to 305.
constexpr Rect ButtonRect(int i) { return {112, 142 + 34 * i, 118, 27}; }

void Sky(Canvas& c) {
  c.FillRect(0, 0, 240, 150,
             toolkit::Paint::Linear(0, 0, 0, 150, {{0, A(Rgb{52, 108, 196})}, {0.6, A(Rgb{140, 190, 236})}, {1, A(Rgb{250, 226, 176})}}));
  // The gradient reaches 36 but the disc only 24, so at the rim, two thirds of the way out, alpha
  // is still about 133 and the sun keeps a visible edge.
  c.FillEllipse(192, 108, 24, 24, toolkit::Paint::Radial(192, 108, 192, 108, 36, {{0, A(Rgb{255, 250, 220})}, {0.5, A(Rgb{255, 236, 170}, 200)}, {1, A(Rgb{255, 230, 170}, 0)}}));
  for (auto [x, y, r] : {std::tuple{30.0, 92.0, 10.0}, {46.0, 88.0, 14.0}, {62.0, 93.0, 9.0}, {150.0, 100.0, 8.0},
                         {163.0, 96.0, 11.0}, {177.0, 101.0, 7.0}}) {
    c.FillEllipse(x, y, r * 1.5, r * 0.8, A(kWhite, 210));
  }
}

void Land(Canvas& c) {
  std::vector<Point> far;
  // The two waves add up to at most 14 either way, so this edge stays between y 120 and 148, above
  // the sky's end at 150, and no gap opens.
  for (int x = 0; x <= 240; x += 6) far.push_back({double(x), 134 - 10 * std::sin(x / 31.0 + 0.4) - 4 * std::sin(x / 11.0)});
  far.push_back({240, 320});
  far.push_back({0, 320});
  c.FillPolygon(far, toolkit::Paint::Vertical(120, 170, A(Rgb{92, 140, 112}), A(Rgb{70, 128, 70})));
  // Tree lines along the far edge.
  for (int i = 0; i < 16; ++i) {
    // Remainders of i vary the spacing, height and width without random numbers, so the trees come
    // out the same on each run; i = 5 stands at (88.5, 142).
    const double x = 6 + i * 15.3 + (i % 3) * 3;
    const double y = 140 + (i % 4) * 2.0;
    c.FillEllipse(x, y, 7 + i % 3, 9, A(Rgb{38, 92, 46}));
    c.FillEllipse(x - 2, y - 3, 3, 4, A(Rgb{62, 122, 58}));
  }
  std::vector<Point> near;
  for (int x = 0; x <= 240; x += 6) near.push_back({double(x), 158 + 6 * std::sin(x / 40.0 + 2.0)});
  near.push_back({240, 320});
  near.push_back({0, 320});
  c.FillPolygon(near, toolkit::Paint::Vertical(150, 320, A(Rgb{84, 152, 64}), A(Rgb{46, 112, 44})));
  // The fairway sweeps in from the bottom left towards a green below the trees.
  for (int i = 0; i < 10; ++i) {
    // t runs from 0 at the bottom to 1 at the far end: y goes from 320 to 166 and the half width
    // from 84 to 14. A band's t1 is the next one's t0, so neighbours share an edge.
    const double t0 = i / 10.0, t1 = (i + 1) / 10.0;
    auto centre = [](double t) { return 84 - 26 * t + 16 * std::sin(t * 3.0); };
    auto half = [](double t) { return 14 + 70 * (1 - t) * (1 - t); };
    auto y = [](double t) { return 320 - 154 * t; };
    std::vector<Point> band{{centre(t0) - half(t0), y(t0)}, {centre(t0) + half(t0), y(t0)},
                            {centre(t1) + half(t1), y(t1)}, {centre(t1) - half(t1), y(t1)}};
    c.FillPolygon(band, A(i % 2 ? Rgb{124, 190, 80} : Rgb{108, 176, 70}));
  }
  // Painted after the bands, the green hides the fairway's straight end at y 166.
  c.FillEllipse(62, 165, 22, 6, A(Rgb{150, 214, 106}));
  c.FillEllipse(90, 174, 10, 3.5, A(Rgb{232, 214, 160}));
  c.FillEllipse(96, 222, 15, 5, A(Rgb{232, 214, 160}));
  c.DrawLine({66.5, 145}, {66.5, 165}, {A(kWhite), 1});
  c.FillPolygon(std::vector<Point>{{67, 145}, {76, 148.5}, {67, 152}}, A(Rgb{220, 40, 40}));
}

void BallOnTee(Canvas& c) {
  c.SetEdges(toolkit::Edges::kSmooth);
  c.FillEllipse(56, 300, 26, 6, A(Rgb{20, 60, 20}, 110));
  c.FillPolygon(std::vector<Point>{{50, 276}, {62, 276}, {58, 282}, {57, 300}, {55, 300}, {54, 282}}, A(Rgb{214, 170, 110}));
  // The ball reaches down to y 277 and the tee starts at 276, so the ball is drawn after the tee
  // to sit over its top.
  c.FillShadedEllipse(56, 262, 15, 15, Rgb{246, 246, 240});
  // Dimples.
  for (auto [x, y] : {std::pair{50.0, 256.0}, {57.0, 254.0}, {63.0, 259.0}, {52.0, 264.0}, {59.0, 266.0},
                      {64.0, 267.0}, {47.0, 262.0}, {55.0, 271.0}}) {
    c.FillEllipse(x, y, 1.4, 1.2, A(Rgb{196, 196, 188}));
  }
  c.SetEdges(toolkit::Edges::kCrisp);
}

void Name(Canvas& c) {
  toolkit::TextStyle name{.font = toolkit::Font::kSerifBold, .pixelSize = 44, .color = A(kGold),
                          .edges = toolkit::Edges::kSmooth, .outline = A(Rgb{70, 44, 10})};
  toolkit::TextStyle dark = name;
  // The shadow is the same lettering at alpha 150, two pixels right and down; it is drawn first so
  // that it does not darken the gold.
  dark.color = A(Rgb{10, 30, 60}, 150);
  dark.outline = A(Rgb{10, 30, 60}, 150);
  c.DrawText("Teevale2", 122, 18, dark, toolkit::Align::kCenter);
  c.DrawText("Teevale2", 120, 16, name, toolkit::Align::kCenter);
  toolkit::TextStyle sub{.font = toolkit::Font::kSansBold, .pixelSize = 12, .color = A(kWhite),
                         .outline = A(Rgb{20, 50, 90})};
  c.DrawText("GOLF  \xC2\xB7  18 HOLES  \xC2\xB7  1-4 PLAYERS", 120, 70, sub, toolkit::Align::kCenter);
}

}  // namespace

std::vector<PackPicture> TitlePictures() {
  // The opaque base leaves no transparent pixel in this background, unlike a canvas from Screen.
  Canvas c(240, 320, A(Rgb{0, 0, 0}));
  c.SetEdges(toolkit::Edges::kSmooth);
  Sky(c);
  Land(c);
  // Crisp edges must be in force for the buttons, since PressedButton draws on a crisp canvas and
  // both looks share their outlines. BallOnTee switches to smooth and sets crisp again before it
  // returns.
  c.SetEdges(toolkit::Edges::kCrisp);
  BallOnTee(c);
  Name(c);
  for (int i = 0; i < 5; ++i) Button(c, ButtonRect(i), kLabels[i], false);
  std::vector<PackPicture> out;
  out.push_back(Background("lftitle.txr", c.ToImage(), true));
  for (int i = 0; i < 5; ++i) {
    out.push_back(PressedButton("title_b" + std::to_string(i + 1) + ".txr", ButtonRect(i), kLabels[i]));
  }
  return out;
}

}  // namespace teevale2_art::front
