// The sprites of world 1's sheet that stages 3 and 4 add: the crossed target that must
// not be shot and its broken half flying up, the bullseye board with its shot mark, and
// the 100 and 30 point labels.
#include "world_one_stage_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_one_sheet.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_one_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;
using toolkit::Stroke;

constexpr Rgb kSky{120, 196, 255};
constexpr Rgb kBlue{40, 96, 220};

void Post(Canvas& canvas) {
  canvas.FillRect(10, 22, 3, 10, Paint(kWood));
  canvas.FillRect(10, 22, 1, 10, Paint(kWoodLight));
  canvas.FillRect(12, 22, 1, 10, Paint(kWoodDark));
}

// A blue plate with a bold red cross: clearly not a bullseye.
void CrossedFace(Canvas& canvas, double cx, double cy) {
  canvas.FillEllipse(cx, cy, 11.5, 11.5, Paint(kInk));
  canvas.FillEllipse(cx, cy, 10.5, 10.5, Paint(kCream));
  canvas.FillEllipse(cx, cy, 9, 9, Paint(kBlue));
  canvas.FillEllipse(cx - 2, cy - 3, 4, 3, Paint(kSky));
  const Stroke outline{Paint(kCream), 5.5};
  const Stroke bar{Paint(kRed), 3.5};
  for (const Stroke& s : {outline, bar}) {
    canvas.DrawLine({cx - 6, cy - 6}, {cx + 6, cy + 6}, s);
    canvas.DrawLine({cx + 6, cy - 6}, {cx - 6, cy + 6}, s);
  }
}

RgbaImage CrossedTarget() {
  Canvas canvas(kCrossedTarget.w, kCrossedTarget.h);
  Post(canvas);
  CrossedFace(canvas, 11.5, 11.5);
  return canvas.ToImage();
}

// The crossed plate split in two along a jagged crack, the halves drifting apart.
RgbaImage ShotCrossedTarget() {
  Canvas whole(kShotCrossedTarget.w, kShotCrossedTarget.h);
  CrossedFace(whole, 11.5, 12);
  RgbaImage plate = whole.ToImage();
  RgbaImage broken(kShotCrossedTarget.w, kShotCrossedTarget.h, toolkit::kTransparent);
  const int crack[] = {12, 11, 13, 12, 10, 11, 12, 13, 11, 10, 12, 11, 13, 12, 11, 10, 12, 13, 11, 12, 12, 11, 12, 12};
  for (int y = 0; y < broken.height; ++y) {
    const int split = crack[y];
    for (int x = 0; x < broken.width; ++x) {
      const Rgba p = plate.at(x, y);
      if (p.a == 0) continue;
      if (x < split - 1 && x - 1 >= 0 && y + 1 < broken.height) broken.at(x - 1, y + 1) = p;
      if (x > split && x + 1 < broken.width && y - 1 >= 0) broken.at(x + 1, y - 1) = p;
    }
  }
  return broken;
}

// The board: a wooden frame on two feet, rings exactly where a shot counts them (centre
// 3.5, middle 6.5 and outer 10.5 px round (18.5, 19.5)); the feet stay clear of the
// points label drawn under the face.
RgbaImage Board() {
  Canvas canvas(kBoard.w, kBoard.h);
  canvas.SetEdges(toolkit::Edges::kCrisp);
  canvas.FillRect(4, 33, 3, 8, Paint(kWoodDark));
  canvas.FillRect(30, 33, 3, 8, Paint(kWoodDark));
  canvas.FillRoundedRect(2, 2, 33, 33, 4, Paint(kInk));
  canvas.FillRoundedRect(3, 3, 31, 31, 3, Paint(kWoodLight));
  canvas.FillRect(5, 5, 27, 27, Paint(kCream));
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = 18.5;
  const double cy = 19.5;
  canvas.FillEllipse(cx, cy, 10.5, 10.5, Paint(kBlue));
  canvas.FillEllipse(cx, cy, 9.5, 9.5, Paint(kSky));
  canvas.FillEllipse(cx, cy, 6.5, 6.5, Paint(kDeepRed));
  canvas.FillEllipse(cx, cy, 5.5, 5.5, Paint(kRed));
  canvas.FillEllipse(cx, cy, 3.5, 3.5, Paint(kOrange));
  canvas.FillEllipse(cx, cy, 2.5, 2.5, Paint(kGold));
  RgbaImage board = canvas.ToImage();
  for (int x = 0; x < board.width; ++x) board.at(x, kBoard.h - 1) = toolkit::kTransparent;
  return board;
}

RgbaImage HitMark() {
  return PixelArt({".ooo.", "ohhho", "ohHho", "ohhho", ".ooo."},
                  {{'o', kCream}, {'h', Rgb{60, 40, 60}}, {'H', Rgb{20, 10, 30}}});
}

const std::vector<std::string_view> kOne{"..#..", ".##..", "..#..", "..#..", "..#..", ".###."};
const std::vector<std::string_view> kThree{"####.", "....#", ".###.", "....#", "....#", "####."};
const std::vector<std::string_view> kZero{".###.", "#...#", "#...#", "#...#", "#...#", ".###."};

}  // namespace

void AddStageSpritesOfWorldOne(RgbaImage& sheet) {
  Paste(sheet, CrossedTarget(), kCrossedTarget.x, kCrossedTarget.y);
  Paste(sheet, ShotCrossedTarget(), kShotCrossedTarget.x, kShotCrossedTarget.y);
  Paste(sheet, Board(), kBoard.x, kBoard.y);
  Paste(sheet, HitMark(), kHitMark.x, kHitMark.y);
  DrawOutlinedGlyph(sheet, kOne, kPoints100.x + 2, kPoints100.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, kZero, kPoints100.x + 9, kPoints100.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, kZero, kPoints100.x + 15, kPoints100.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, kThree, kPoints30.x + 1, kPoints30.y, kGold, kDeepRed);
  DrawOutlinedGlyph(sheet, kZero, kPoints30.x + 7, kPoints30.y, kGold, kDeepRed);
}

}  // namespace gallery_art
