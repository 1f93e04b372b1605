// World 7's sheet (picture 141): a fairground board of thirty-six little stalls, the
// twelve faces that pop up in them (six villains in masks, six bystanders to spare, each
// with two struck frames), the numbered balloon with its burst and its red flash, and the
// small countdown digits.
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_seven_sheet.h"
#include "gallery_pictures.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_seven_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Opaque;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kStall{44, 36, 96};
constexpr Rgb kStallDeep{30, 24, 70};
constexpr Rgb kBalloonBlue{48, 120, 232};
constexpr Rgb kBalloonLight{214, 234, 255};

// A striped pole, red and cream turning round it, `w` wide from x.
void CandyPole(RgbaImage& picture, int x, int w, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int i = 0; i < w; ++i) {
      const bool red = ((i + y) / 4) % 2 == 0;
      const bool edge = i == 0 || i == w - 1;
      Rgb c = red ? kRed : kCream;
      if (edge) c = red ? kDeepRed : Rgb{200, 190, 170};
      picture.at(x + i, y) = Opaque(c);
    }
  }
}

RgbaImage Backdrop() {
  Canvas canvas(240, 295, Opaque(Rgb{250, 190, 70}));
  // Sunny tent stripes behind the board.
  for (int x = 0; x < 240; x += 24) canvas.FillRect(x, 0, 12, 295, Paint(Rgb{255, 228, 120}));
  // The valance at the top, quiet behind the score and the time.
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillRect(0, 0, 240, 18, Paint::Vertical(0, 18, Opaque(Rgb{40, 140, 200}), Opaque(Rgb{26, 104, 160})));
  for (int x = 0; x < 240; x += 20) canvas.FillEllipse(x + 10, 18, 10, 4, Paint(Rgb{26, 104, 160}));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(0, 17, 240, 1, Paint(kGold));
  // The board's shadow on the tent, then the board itself.
  canvas.FillRoundedRect(25, 22, 196, 258, 6, Paint(Rgb{170, 110, 40}));
  RgbaImage picture = canvas.ToImage();
  Canvas boardMask(240, 295);
  boardMask.FillRoundedRect(22, 19, 196, 258, 6, Paint(kCream));
  const RgbaImage mask = boardMask.ToImage();
  DitherVertical(picture, {22, 19, 196, 258}, 19, 276, Rgb{222, 60, 88}, Rgb{150, 24, 56}, 6, &mask);
  CandyPole(picture, 4, 10, 18, 277);
  CandyPole(picture, 226, 10, 18, 277);
  Canvas board(240, 295);
  board.DrawImage(picture, 0, 0);
  // A raised rim: light along the top and left, dark along the bottom and right.
  board.FillRect(25, 21, 190, 2, Paint(Rgb{246, 120, 140}));
  board.FillRect(24, 23, 2, 250, Paint(Rgb{246, 120, 140}));
  board.FillRect(25, 273, 190, 2, Paint(Rgb{110, 14, 40}));
  board.FillRect(214, 23, 2, 250, Paint(Rgb{110, 14, 40}));
  board.StrokeRoundedRect(22.5, 19.5, 195, 257, 6, Stroke{Paint(kGold), 1});
  for (std::size_t row = 0; row < kRowY.size(); ++row) {
    for (std::size_t col = 0; col < kColumnX.size(); ++col) {
      const int x = kColumnX[col];
      const int y = kRowY[row];
      // The stall's shadow on the board, a gold frame, the dark stall under a little
      // striped awning, and its counter.
      board.FillRect(x, y + 1, kCellW + 4, kCellH + 4, Paint(Rgb{110, 14, 40}));
      board.FillRect(x - 2, y - 1, kCellW + 4, kCellH + 3, Paint(kGold));
      board.FillRect(x - 1, y, kCellW + 2, kCellH + 1, Paint(Rgb{170, 120, 30}));
      board.FillRect(x, y, kCellW, kCellH, Paint::Vertical(y, y + kCellH, Opaque(kStallDeep), Opaque(kStall)));
      for (int i = 0; i < kCellW; ++i) {
        const Rgb stripe = (i / 3) % 2 == 0 ? kCream : kRed;
        board.FillRect(x + i, y, 1, 2 + ((i % 3) == 1 ? 1 : 0), Paint(stripe));
      }
      board.FillRect(x, y + kCellH - 2, kCellW, 2, Paint(kWood));
      board.FillRect(x, y + kCellH - 2, kCellW, 1, Paint(kWoodLight));
      // A brass stud between the stalls.
      if (col + 1 < kColumnX.size() && row + 1 < kRowY.size()) {
        board.FillRect(x + kCellW + 4, y + kCellH + 6, 2, 2, Paint(kBrass));
        board.FillRect(x + kCellW + 4, y + kCellH + 6, 1, 1, Paint(kCream));
      }
    }
  }
  // Bulbs along the board's edge.
  for (int y = 30; y < 270; y += 16) {
    for (int x : {27, 212}) {
      board.FillRect(x - 1, y - 1, 3, 3, Paint(Rgb{120, 60, 20}));
      board.FillRect(x, y, 1, 1, Paint((y / 16) % 2 == 0 ? kCream : kGold));
    }
  }
  // The ground at the front, under the hearts and the gun.
  board.FillRect(0, 277, 240, 18, Paint::Vertical(277, 295, Opaque(Rgb{150, 96, 48}), Opaque(Rgb{110, 66, 30})));
  board.FillRect(0, 277, 240, 1, Paint(kWoodLight));
  for (int x = 3; x < 240; x += 17) board.FillRect(x, 283 + (x % 5), 5, 1, Paint(Rgb{120, 76, 36}));
  return board.ToImage();
}

struct FaceLook {
  Rgb skin;
  Rgb hair;
  int hat;  // 0 hair, 1 tall hat, 2 cap, 3 bald with a tuft
};

// Villains: masked and scowling in sickly colours; bystanders: rosy and smiling.
constexpr FaceLook kLooks[12] = {
    {{120, 200, 90}, {60, 40, 90}, 0},    {{170, 130, 200}, {90, 30, 40}, 2},  {{200, 200, 190}, {120, 60, 150}, 1},
    {{150, 170, 60}, {120, 30, 30}, 3},   {{230, 150, 90}, {70, 40, 30}, 2},   {{120, 170, 200}, {40, 30, 60}, 0},
    {{255, 210, 170}, {230, 120, 30}, 0}, {{240, 190, 150}, {250, 220, 80}, 2}, {{255, 220, 190}, {250, 250, 250}, 1},
    {{220, 160, 120}, {80, 50, 30}, 3},   {{255, 200, 180}, {200, 60, 140}, 0}, {{230, 180, 140}, {60, 140, 220}, 2},
};

enum class FaceFrame { kUp, kStruckA, kStruckB };

Rgb Lighter(Rgb c) {
  return Rgb{static_cast<std::uint8_t>((c.r + 255 * 2) / 3), static_cast<std::uint8_t>((c.g + 255 * 2) / 3),
             static_cast<std::uint8_t>((c.b + 255 * 2) / 3)};
}

RgbaImage Face(int kind, FaceFrame frame) {
  const FaceLook& look = kLooks[kind - 1];
  const bool villain = kind <= 6;
  const bool flash = frame == FaceFrame::kStruckB;
  auto tone = [&](Rgb c) { return flash ? Lighter(c) : c; };
  Canvas canvas(kFaceW, kFaceH);
  const double cx = 10.5;
  const double cy = look.hat == 1 ? 17 : 15;
  const double ry = look.hat == 1 ? 8 : 9.5;
  // Ears, then the head with an ink rim.
  canvas.FillEllipse(cx - 8.5, cy, 2, 2.5, Paint(tone(look.skin)));
  canvas.FillEllipse(cx + 8.5, cy, 2, 2.5, Paint(tone(look.skin)));
  canvas.FillEllipse(cx, cy, 8.5, ry + 0.5, Paint(kInk));
  canvas.FillEllipse(cx, cy, 7.5, ry - 0.5, Paint(tone(look.skin)));
  // What it wears on top.
  switch (look.hat) {
    case 0:
      canvas.FillEllipse(cx, cy - ry + 2, 7.5, 3, Paint(tone(look.hair)));
      break;
    case 1:  // a tall hat: the face under it starts lower down
      canvas.FillRect(4, 1, 13, 8, Paint(kInk));
      canvas.FillRect(5, 2, 11, 7, Paint(tone(look.hair)));
      canvas.FillRect(1, 8, 19, 2, Paint(kInk));
      canvas.FillRect(5, 6, 11, 1, Paint(tone(villain ? kRed : kGold)));
      break;
    case 2:
      canvas.FillEllipse(cx, cy - ry + 3, 8, 4, Paint(tone(look.hair)));
      canvas.FillRect(cx, cy - ry + 4, 10, 2, Paint(tone(look.hair)));
      break;
    default:
      canvas.FillRect(cx - 1, cy - ry - 1, 2, 3, Paint(tone(look.hair)));
      break;
  }
  const int ey = static_cast<int>(cy) - 2;
  if (villain) {
    // The bandit's mask across the eyes.
    canvas.FillRect(3, ey - 1, 15, 4, Paint(tone(Rgb{60, 20, 70})));
  }
  if (frame == FaceFrame::kUp) {
    const Rgb white = villain ? Rgb{255, 230, 90} : kCream;
    canvas.FillRect(5, ey, 4, 2, Paint(white));
    canvas.FillRect(12, ey, 4, 2, Paint(white));
    canvas.FillRect(villain ? 7 : 6, ey, 2, 2, Paint(kInk));
    canvas.FillRect(villain ? 12 : 13, ey, 2, 2, Paint(kInk));
    if (villain) {
      // Scowling brows and a grim mouth.
      canvas.DrawLine({4, ey - 3.5}, {9, ey - 1.5}, Stroke{Paint(kInk), 1.4});
      canvas.DrawLine({17, ey - 3.5}, {12, ey - 1.5}, Stroke{Paint(kInk), 1.4});
      canvas.FillRect(7, ey + 7, 7, 2, Paint(kInk));
      canvas.FillRect(8, ey + 7, 1, 1, Paint(kCream));
      canvas.FillRect(12, ey + 7, 1, 1, Paint(kCream));
    } else {
      canvas.FillRect(3, ey + 3, 3, 2, Paint(Rgb{255, 140, 150}));
      canvas.FillRect(15, ey + 3, 3, 2, Paint(Rgb{255, 140, 150}));
      canvas.FillRect(6, ey + 5, 9, 1, Paint(kInk));
      canvas.FillRect(7, ey + 6, 7, 2, Paint(Rgb{200, 40, 60}));
      canvas.FillRect(5, ey + 4, 1, 1, Paint(kInk));
      canvas.FillRect(15, ey + 4, 1, 1, Paint(kInk));
    }
  } else {
    // Struck: crossed eyes, an open mouth and a star.
    for (int ex : {5, 12}) {
      canvas.DrawLine({ex + 0.0, ey - 1.0}, {ex + 4.0, ey + 3.0}, Stroke{Paint(tone(kCream)), 1.2});
      canvas.DrawLine({ex + 4.0, ey - 1.0}, {ex + 0.0, ey + 3.0}, Stroke{Paint(tone(kCream)), 1.2});
    }
    canvas.FillEllipse(cx, ey + 7.5, 2.5, 2, Paint(kInk));
    canvas.FillEllipse(cx, ey + 8, 1.5, 1, Paint(Rgb{200, 40, 60}));
    const Rgb star = flash ? kCream : kGold;
    canvas.FillRect(17, 11, 3, 1, Paint(star));
    canvas.FillRect(18, 10, 1, 3, Paint(star));
  }
  return canvas.ToImage();
}

RgbaImage Balloon(Rgb body, Rgb light) {
  Canvas canvas(kBalloon.w, kBalloon.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  canvas.FillEllipse(9.5, 10, 9.3, 10, Paint(kInk));
  canvas.FillEllipse(9.5, 10, 8.3, 9, Paint(body));
  // The pale patch the number is painted on, and a shine.
  canvas.FillEllipse(9.5, 10, 7, 4.8, Paint(light));
  canvas.FillEllipse(5, 4.5, 1.8, 1.4, Paint(kCream));
  canvas.SetEdges(toolkit::Edges::kCrisp);
  // The knot and a bit of string.
  canvas.FillRect(8, 19, 3, 2, Paint(body));
  canvas.FillRect(9, 21, 1, 2, Paint(kCream));
  return canvas.ToImage();
}

RgbaImage Burst(int frame) {
  Canvas canvas(kBurstSize, kBurstSize);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double c = 11;
  const double reach = 5 + 2.0 * frame;
  if (frame < 2) {
    std::vector<Point> star;
    for (int i = 0; i < 16; ++i) {
      const double r = i % 2 == 0 ? reach + 3 : reach * 0.45;
      const double a = i * std::numbers::pi / 8 + 0.2;
      star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    canvas.FillPolygon(star, Paint(frame == 0 ? kCream : kGold));
  }
  // Shreds of rubber flying out.
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * std::numbers::pi / 7 + 0.3 * frame;
    const double r = reach + 1;
    const double size = 2.6 - 0.5 * frame;
    canvas.FillEllipse(c + r * std::cos(a), c + r * std::sin(a), size, size * 0.7, Paint(i % 2 == 0 ? kBalloonBlue : kBalloonLight));
  }
  canvas.SetEdges(toolkit::Edges::kCrisp);
  return canvas.ToImage();
}

// The small figures, 5 x 6 in a one-pixel ring: dark on the balloon's pale patch and on
// the board alike.
const std::vector<std::string_view> kDigitGlyphs[10] = {
    {".###.", "#...#", "#..##", "##..#", "#...#", ".###."}, {"..#..", ".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "...#.", "..#..", ".#...", "#####"}, {"####.", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#####", "...#.", "...#."}, {"#####", "#....", "####.", "....#", "#...#", ".###."},
    {".###.", "#....", "####.", "#...#", "#...#", ".###."}, {"#####", "....#", "...#.", "..#..", ".#...", ".#..."},
    {".###.", "#...#", ".###.", "#...#", "#...#", ".###."}, {".###.", "#...#", "#...#", ".####", "....#", ".###."},
};

}  // namespace

RgbaImage WorldSevenSheet() {
  RgbaImage sheet(kWidth, kHeight, toolkit::kTransparent);
  Paste(sheet, Backdrop(), 0, 0);
  for (int kind = 1; kind <= 12; ++kind) {
    const int x = kFaceW * (kind - 1);
    Paste(sheet, Face(kind, FaceFrame::kUp), x, kFaceUpY);
    Paste(sheet, Face(kind, FaceFrame::kStruckA), x, kFaceStruckAY);
    Paste(sheet, Face(kind, FaceFrame::kStruckB), x, kFaceStruckBY);
  }
  Paste(sheet, Balloon(kBalloonBlue, kBalloonLight), kBalloon.x, kBalloon.y);
  for (int frame = 0; frame < 4; ++frame) Paste(sheet, Burst(frame), kBurstX + kBurstSize * frame, kBurstY);
  Paste(sheet, Balloon(kRed, Rgb{255, 214, 214}), kRedBalloon.x, kRedBalloon.y);
  for (int d = 0; d < 10; ++d) DrawOutlinedGlyph(sheet, kDigitGlyphs[d], kDigitsX + kDigitSize * d, kDigitsY, kInk, kCream);
  toolkit::HardenAlpha(sheet);
  return sheet;
}

}  // namespace gallery_art
