// The three whole-screen pictures: About (145), game over (146) and all cleared (154).
// Their words are set in the booth's lettering; the credits are the fair's own, with no
// person named.
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "gallery_pictures.h"

namespace gallery_art {
namespace {

using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;

// Builds three full-screen pictures in the same layers: a framed gradient, art from a transparent
// canvas, a row of bulbs, then a table of text lines. The order matters, since each layer goes
// over the ones before it and the words must end on top. A Line holds one table row, its top and
// height in pixels; its text is only a view, which the string literals here outlive.
struct Line {
  int y;
  int h;
  std::string_view text;
  Rgb fill;
};

// A line of lettering centred across the screen.
void Write(RgbaImage& sheet, const Line& line) {
  // Eight pixels are kept free on either side of the 240-pixel width.
  const SheetRect rect{8, line.y, 224, line.h};
  Overlay(sheet, Letters(rect, line.text, {line.fill, kInk, toolkit::Font::kSansBold, toolkit::Align::kCenter}), rect.x,
          rect.y);
}

// A bull's-eye target, `r` its outer radius.
void Target(Canvas& canvas, double cx, double cy, double r) {
  // Painted from the largest disc inwards, so each leaves a ring of the one beneath: radius 30
  // gives discs of 30, 24, 18, 12 and 6, ending in a gold centre.
  const Rgb rings[] = {kRed, kCream, kRed, kCream, kGold};
  for (int i = 0; i < 5; ++i) canvas.FillEllipse(cx, cy, r * (5 - i) / 5, r * (5 - i) / 5, Paint(rings[i]));
}

// The gradient fills the whole height, but the rim's size is fixed for a 295-pixel screen: its
// path ends at y 291.5 even on the 305-pixel About picture, where more plain gradient remains
// below.
RgbaImage Frame(int height, Rgb top, Rgb bottom, Rgb rim) {
  Canvas canvas(240, height, Opaque(top));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, height, Paint::Vertical(0, height, Opaque(top), Opaque(bottom)));
  canvas.StrokeRect(3.5, 3.5, 233, 288, toolkit::Stroke{Opaque(rim), 3});
  return canvas.ToImage();
}

// Fourteen bulbs, with left edges from x 12 to 220.
void Bulbs(RgbaImage& sheet, int y) {
  for (int x = 12; x < 232; x += 16) {
    Overlay(sheet, PixelArt({".o.", "oyo", ".o."}, {{'o', kOrange}, {'y', kGold}}), x, y);
  }
}

}  // namespace

RgbaImage AboutPicture() {
  RgbaImage sheet = Frame(305, Rgb{24, 60, 92}, Rgb{16, 34, 60}, kGold);
  Canvas badge(240, 90);
  badge.SetEdges(toolkit::Edges::kSmooth);
  Target(badge, 120, 45, 30);
  // Laid at y 44, the badge puts the target's centre at y 89, so it spans 59 to 119, between the
  // title and the first line at 138.
  Overlay(sheet, badge.ToImage(), 0, 44);
  Bulbs(sheet, 10);
  const std::vector<Line> lines{
      {18, 28, "TUMBALO", kGold},
      {138, 16, "A shooting gallery at the fair", kCream},
      {160, 14, "Tap a target to shoot it.", Rgb{190, 220, 240}},
      {176, 14, "Tap the reload corner to load six.", Rgb{190, 220, 240}},
      {204, 14, "Booth built by the Tumbalo crew", kOrange},
      {220, 14, "Pictures and sounds made in-house", kOrange},
      {236, 14, "Tested by the night-shift gunners", kOrange},
      {262, 14, "Tap to go back", kCream},
  };
  for (const Line& line : lines) Write(sheet, line);
  return sheet;
}

RgbaImage GameOverPicture() {
  RgbaImage sheet = Frame(295, Rgb{92, 14, 30}, Rgb{34, 8, 22}, kDeepRed);
  Canvas targets(240, 295);
  targets.SetEdges(toolkit::Edges::kSmooth);
  // Three targets knocked over on the counter.
  for (int i = 0; i < 3; ++i) {
    // The dark ellipse is the target's edge and the smaller cream one, two pixels higher, its
    // face. The edge reaches down to y 221, just above the counter at 222.
    targets.FillEllipse(60 + 60 * i, 214, 22, 7, Paint(Rgb{150, 30, 40}));
    targets.FillEllipse(60 + 60 * i, 212, 18, 5, Paint(kCream));
  }
  targets.FillRect(10, 222, 220, 8, Paint(kWood));
  targets.FillRect(10, 222, 220, 2, Paint(kWoodLight));
  Overlay(sheet, targets.ToImage(), 0, 0);
  Bulbs(sheet, 10);
  const std::vector<Line> lines{
      {80, 40, "GAME OVER", kGold},
      {128, 16, "The booth is closing.", kCream},
      {148, 16, "Better luck next time!", kCream},
      {250, 14, "Tap to see the high scores", Rgb{255, 190, 180}},
  };
  for (const Line& line : lines) Write(sheet, line);
  return sheet;
}

RgbaImage AllClearedPicture() {
  RgbaImage sheet = Frame(295, Rgb{40, 24, 96}, Rgb{20, 60, 80}, kGold);
  Canvas stars(240, 295);
  stars.SetEdges(toolkit::Edges::kSmooth);
  Target(stars, 120, 98, 26);
  for (int i = 0; i < 14; ++i) {
    // Remainders scatter the stars in a fixed pattern, the same on every run: star 4 gets x = 20 +
    // 212 % 200 = 32 and y = 30 + 148 % 60 = 58. They stay within x 20 to 219 and y 30 to 89.
    const double x = 20 + (i * 53) % 200;
    const double y = 30 + (i * 37) % 60;
    stars.FillEllipse(x, y, 2, 2, Paint(i % 2 == 0 ? kGold : Rgb{255, 150, 200}));
  }
  Overlay(sheet, stars.ToImage(), 0, 0);
  Bulbs(sheet, 10);
  const std::vector<Line> lines{
      {26, 28, "CONGRATULATIONS!", kGold},
      {134, 16, "You have cleared every stage", kCream},
      {152, 16, "of all ten worlds!", kCream},
      {182, 14, "Booth: the Tumbalo crew", kOrange},
      {198, 14, "Targets: the prop workshop", kOrange},
      {214, 14, "Sounds: the fairground band", kOrange},
      {230, 14, "Thank you for playing!", kGreen},
      {256, 14, "Tap to see the high scores", kCream},
  };
  for (const Line& line : lines) Write(sheet, line);
  return sheet;
}

}  // namespace gallery_art
