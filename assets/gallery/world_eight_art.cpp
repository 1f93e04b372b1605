// World 8's sheet (picture 142): a sunny lagoon seen from under the water, with light
// rays, bubbles, weed and a sandy bed; the small blue target fish, the big orange fish and
// the spiky puffer (two swimming frames and a red struck frame each, all facing left);
// the pink octopus and the lilac jellyfish of stage 72; the burst of bubbles a struck
// target leaves, and its "50".
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_eight_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_eight_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(Rgb{30, 150, 200}));
  canvas.FillRect(0, 0, 240, 295, Paint::Vertical(0, 295, Opaque(Rgb{70, 200, 235}), Opaque(Rgb{20, 90, 160})));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  // Light rays from the surface.
  for (int i = 0; i < 5; ++i) {
    // The rays start at columns 20, 68, 116, 164 and 212 and slant right, the last one running off
    // the picture's edge. An alpha of 40 out of 255 lets the water show through.
    const double x = 20 + 48 * i;
    canvas.FillPolygon(std::vector<Point>{{x, 0}, {x + 14, 0}, {x + 40, 250}, {x + 22, 250}},
                       Paint(toolkit::Rgba{200, 240, 255, 40}));
  }
  // The sandy bed with weed and shells.
  canvas.FillEllipse(120, 300, 160, 40, Paint(Rgb{230, 200, 130}));
  canvas.FillEllipse(40, 292, 60, 22, Paint(Rgb{214, 180, 110}));
  for (int x : {18, 70, 160, 214}) {
    for (int s = 0; s < 3; ++s) {
      const double bx = x + s * 5;
      // Three blades grow from each root, with tips at rows 240, 248 and 256. The sine of the
      // blade's own numbers bends each tip by up to 4 pixels, so the weed looks irregular yet
      // comes out the same on every run.
      canvas.DrawLine({bx, 285}, {bx + 4 * std::sin(s + x), 240.0 + 8 * s}, Stroke{Paint(Rgb{40, 170, 90}), 2.5});
    }
  }
  canvas.FillEllipse(120, 282, 5, 3, Paint(Rgb{255, 160, 170}));
  canvas.FillEllipse(190, 286, 4, 2.5, Paint(Rgb{255, 230, 200}));
  // A few bubbles.
  for (int i = 0; i < 14; ++i) {
    // Multiplying and wrapping scatters the bubbles without random numbers, so the sheet is
    // repeatable. Bubble 5 lands at x = 10 + 265 % 220 = 55 and y = 30 + 485 % 200 = 115, with
    // radius 4.
    const double x = 10 + (i * 53) % 220;
    const double y = 30 + (i * 97) % 200;
    canvas.StrokeEllipse(x, y, 2 + i % 3, 2 + i % 3, Stroke{Paint(Rgb{200, 240, 255}), 1});
  }
  canvas.SetEdges(toolkit::Edges::kCrisp);
  return canvas.ToImage();
}

// A fish facing left: body, tail on the right, eye near the front.
RgbaImage FishPicture(int w, int h, Rgb body, Rgb belly, Rgb fin, int frame, bool struck) {
  Canvas canvas(w, h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cy = h / 2.0;
  // The second frame pulls both tail tips towards the middle by 12% of the height. On a fish 20
  // high they move from rows 1 and 19 to 3.4 and 16.6, which reads as a beat of the tail.
  const double tailFlap = frame == 0 ? 0 : h * 0.12;
  const Rgb b = struck ? kRed : body;
  // The tail goes first so that the body, which reaches 0.78 of the width, covers its root at
  // 0.68.
  canvas.FillPolygon(std::vector<Point>{{w * 0.68, cy}, {w - 1.0, 1 + tailFlap}, {w - 3.0, cy}, {w - 1.0, h - 1 - tailFlap}},
                     Paint(struck ? kDeepRed : fin));
  // The outline is a larger ink ellipse left showing round the coloured one, so the two must keep
  // this order and their difference in size.
  canvas.FillEllipse(w * 0.4, cy, w * 0.38, h * 0.42, Paint(kInk));
  canvas.FillEllipse(w * 0.4, cy, w * 0.36 - 0.5, h * 0.42 - 1, Paint(b));
  canvas.FillEllipse(w * 0.42, cy + h * 0.15, w * 0.26, h * 0.18, Paint(struck ? Rgb{255, 150, 150} : belly));
  canvas.FillPolygon(std::vector<Point>{{w * 0.3, cy - h * 0.35}, {w * 0.55, 0.5}, {w * 0.6, cy - h * 0.3}},
                     Paint(struck ? kDeepRed : fin));
  canvas.FillEllipse(w * 0.18, cy - h * 0.1, 2, 2, Paint(kCream));
  canvas.FillEllipse(w * 0.17, cy - h * 0.1, 1, 1, Paint(kInk));
  return canvas.ToImage();
}

RgbaImage PufferPicture(int frame, bool struck) {
  Canvas canvas(kPufferPicture.w, kPufferPicture.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const Rgb body = struck ? kRed : Rgb{240, 210, 70};
  // The second frame is one pixel larger in radius, so alternating the two makes the fish puff.
  // The centre stays at (16, 17) whatever the size of kPufferPicture.
  const double r = frame == 0 ? 13 : 14;
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    // Each of the 16 spines runs from r to r + 3; the ink disc drawn next covers the first half
    // pixel, so no gap shows at the root.
    canvas.DrawLine({16 + r * std::cos(a), 17 + r * std::sin(a)}, {16 + (r + 3) * std::cos(a), 17 + (r + 3) * std::sin(a)},
                    Stroke{Paint(kInk), 1.3});
  }
  canvas.FillEllipse(16, 17, r + 0.5, r + 0.5, Paint(kInk));
  canvas.FillEllipse(16, 17, r - 0.5, r - 0.5, Paint(body));
  canvas.FillEllipse(17, 22, r * 0.6, r * 0.4, Paint(struck ? Rgb{255, 160, 160} : kCream));
  for (int i = 0; i < 5; ++i) canvas.FillRect(10 + 4 * i, 9 + (i % 2) * 3, 2, 2, Paint(struck ? kDeepRed : kOrange));
  canvas.FillEllipse(8, 14, 3, 3, Paint(kCream));
  canvas.FillEllipse(7.5, 14, 1.5, 1.5, Paint(kInk));
  canvas.FillEllipse(4, 19, 1.5, 1, Paint(kDeepRed));
  return canvas.ToImage();
}

RgbaImage Burst(int frame) {
  Canvas canvas(kBurstSize, kBurstSize);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = 13;
  // The ring of bubbles widens from 3 to 10.5 over frames 0 to 3 while each bubble shrinks from
  // 2.6 to 1.4. In the last frame the outer edge, line included, is 12.4 from the centre, still
  // inside the 13 available on the left and top.
  const double reach = 3 + 2.5 * frame;
  // The flash lasts two frames, with radius 6 and then 4.
  if (frame < 2) canvas.FillEllipse(c, c, 6 - 2 * frame, 6 - 2 * frame, Paint(kCream));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.2 * frame;
    const double size = 2.6 - 0.4 * frame;
    canvas.StrokeEllipse(c + reach * std::cos(a), c + reach * std::sin(a), size, size,
                         Stroke{Paint(i % 2 == 0 ? kCream : Rgb{150, 230, 255}), 1});
  }
  return canvas.ToImage();
}

// The octopus: frames 0 to 3 climb with the arms drawn in tighter each time, frame 4
// sinks with them spread. Its head fills the upper 23 rows, where it can be struck.
RgbaImage OctopusPicture(int frame) {
  Canvas canvas(kOctopus.w, kOctopus.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const Rgb body{220, 70, 150};
  // Frames 0 and 2 give 1.0, frames 1 and 3 give 1.5, and frame 4 gives 3.5. The factor (arm -
  // 1.5) sends the two left arms left and the two right arms right, the outer ones three times as
  // far.
  const double spread = frame == 4 ? 3.5 : 1.0 + 0.5 * (frame % 2);
  for (int arm = 0; arm < 4; ++arm) {
    const double ax = 4.5 + 4 * arm;
    // The arms start at row 16, under the head drawn after them, which hides their upper ends.
    canvas.DrawLine({ax, 16}, {ax + (arm - 1.5) * spread, 29}, Stroke{Paint(body), 2.2});
  }
  canvas.FillEllipse(10.5, 10, 9.5, 9.5, Paint(kInk));
  canvas.FillEllipse(10.5, 10, 8.5, 8.5, Paint(body));
  canvas.FillEllipse(8, 6, 3, 2, Paint(Rgb{255, 170, 210}));
  canvas.FillEllipse(7, 12, 2, 2, Paint(kCream));
  canvas.FillEllipse(14, 12, 2, 2, Paint(kCream));
  canvas.FillRect(7, 12, 1, 1, Paint(kInk));
  canvas.FillRect(14, 12, 1, 1, Paint(kInk));
  return canvas.ToImage();
}

// The jellyfish: a pale bell (16 rows from kBellTop) pulsing over trailing strands.
RgbaImage JellyfishPicture(int frame, bool struck) {
  // One entry for each frame, so `frame` must be 0 to 4. The bell moves up and down with it while
  // the rest of the drawing follows from `top`.
  constexpr int kBellTop[5] = {4, 3, 0, 0, 5};
  Canvas canvas(kJellyfish.w, kJellyfish.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double top = kBellTop[frame];
  const Rgb bell = struck ? Rgb{255, 90, 90} : Rgb{170, 140, 255};
  for (int i = 0; i < 4; ++i) {
    const double sx = 6 + 4.5 * i;
    // The strands hang from the bell but always end at row 27, so they stretch as it rises: 15
    // rows long in frame 2, 10 in frame 4. Neighbours lean opposite ways and swap sides with each
    // frame.
    canvas.DrawLine({sx, top + 12}, {sx + ((frame + i) % 2 == 0 ? 1.5 : -1.5), 27}, Stroke{Paint(bell), 1.2});
  }
  canvas.FillEllipse(12.5, top + 9, 12, 8.5, Paint(kInk));
  canvas.FillEllipse(12.5, top + 9, 11, 7.5, Paint(bell));
  // A flat band over the lower part of the ellipse squares it off into the bell's rim.
  canvas.FillRect(1, top + 12, 23, 4, Paint(bell));
  canvas.FillEllipse(9, top + 5, 4, 2.5, Paint(struck ? Rgb{255, 200, 200} : Rgb{230, 220, 255}));
  return canvas.ToImage();
}

}  // namespace

RgbaImage WorldEightSheet() {
  // Starts fully clear, so the cells keep clear surroundings wherever no picture covers them.
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  for (int frame = 0; frame < 4; ++frame) Paste(sheet, Burst(frame), kBurstX + kBurstSize * frame, kBurstY);
  Paste(sheet, PufferPicture(0, false), kPufferPicture.x, kPufferPicture.y);
  Paste(sheet, PufferPicture(1, false), kPufferFrame2X, kPufferPicture.y);
  // The struck puffer and the struck big fish below reuse the pose of frame 0; only the colours
  // change.
  Paste(sheet, PufferPicture(0, true), kPufferStruckX, kPufferPicture.y);
  const Rgb blue{60, 130, 250};
  Paste(sheet, FishPicture(kSmallFish.w, kSmallFish.h, blue, Rgb{190, 230, 255}, Rgb{30, 80, 200}, 0, false),
        kSmallFish.x, kSmallFish.y);
  // The small fish's second frame has its own row, whereas the big fish's frames share one row and
  // differ in column.
  Paste(sheet, FishPicture(kSmallFish.w, kSmallFish.h, blue, Rgb{190, 230, 255}, Rgb{30, 80, 200}, 1, false),
        kSmallFish.x, kSmallFishFrame2Y);
  const Rgb orange{250, 140, 40};
  Paste(sheet, FishPicture(kBigFish.w, kBigFish.h, orange, Rgb{255, 230, 180}, Rgb{220, 90, 30}, 0, false), kBigFish.x,
        kBigFish.y);
  Paste(sheet, FishPicture(kBigFish.w, kBigFish.h, orange, Rgb{255, 230, 180}, Rgb{220, 90, 30}, 1, false),
        kBigFishFrame2X, kBigFish.y);
  Paste(sheet, FishPicture(kBigFish.w, kBigFish.h, orange, Rgb{255, 230, 180}, Rgb{220, 90, 30}, 0, true),
        kBigFishStruckX, kBigFish.y);
  // Octopus and jellyfish both have five frames, so one loop fills their strips, with the struck
  // jellyfish in the same columns of another row.
  for (int frame = 0; frame < 5; ++frame) {
    Paste(sheet, OctopusPicture(frame), kOctopus.x + kOctopus.w * frame, kOctopus.y);
    Paste(sheet, JellyfishPicture(frame, false), kJellyfish.x + kJellyfish.w * frame, kJellyfish.y);
    Paste(sheet, JellyfishPicture(frame, true), kJellyfish.x + kJellyfish.w * frame, kJellyfishStruckY);
  }
  const std::vector<std::string_view> five{"#####", "#....", "####.", "....#", "#...#", ".###."};
  const std::vector<std::string_view> zero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
  DrawOutlinedGlyph(sheet, five, kPoints50.x + 1, kPoints50.y, kGold, kDeepRed);
  // Six columns after the first digit: five for the glyph and one between the two.
  DrawOutlinedGlyph(sheet, zero, kPoints50.x + 7, kPoints50.y, kGold, kDeepRed);
  // Must stay after the last paste, since a picture added later would miss this step.
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
