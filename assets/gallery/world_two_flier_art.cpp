// Stage 12's fliers on world 2's sheet: the gull and the flying fish, three wing frames
// each facing left, and their struck bodies falling. No text and no handedness: the
// stages draw them mirrored too.
#include "world_two_flier_art.h"

#include <vector>

#include "art_kit.h"
#include "gallery/stages/world_two_sheet.h"
#include "toolkit/draw/effects.h"

namespace gallery_art {
namespace {

using namespace tumbalo::world_two_sheet;
using namespace colours;
using toolkit::Canvas;
using toolkit::Paint;
using toolkit::Point;

constexpr Rgb kWhite{250, 250, 252};
constexpr Rgb kGrey{150, 160, 176};
constexpr Rgb kSlate{104, 116, 140};
constexpr Rgb kBeak{255, 180, 40};
constexpr Rgb kFishBlue{70, 120, 230};
constexpr Rgb kFinBlue{150, 200, 255};

// Wing tip heights for the three frames: up, level, down (the body lies at y 16).
constexpr double kTipY[] = {3, 14, 28};

// The gull: a white body and slate wings with black tips, the whole bird ringed in ink
// so that it reads on the pale sky as well as on the sea.
RgbaImage Gull(int frame) {
  Canvas canvas(kGull.w, kGull.h);
  const double tip = kTipY[frame];
  std::vector<Point> wing{{4, 16}, {8, tip}, {11.5, tip + 2}, {10.5, 17}};
  canvas.FillPolygon(wing, Paint(kSlate));
  // The black wing tip: the outer third of the wing.
  const double third = (16 - tip) / 3.0;
  const std::vector<Point> wingTip{{8, tip}, {11.5, tip + 2}, {11, tip + 2 + third}, {7, tip + third}};
  canvas.FillPolygon(wingTip, Paint(kInk));
  canvas.FillEllipse(8, 17, 6.5, 2.6, Paint(kWhite));
  canvas.FillEllipse(3.2, 15.5, 2.4, 2.2, Paint(kWhite));
  std::vector<Point> beak{{0.6, 15.6}, {2, 14.8}, {2, 16.4}};
  canvas.FillPolygon(beak, Paint(kBeak));
  canvas.FillRect(2, 15, 1, 1, Paint(kInk));
  std::vector<Point> tail{{13, 16}, {15, 15}, {15, 19}, {13, 18}};
  canvas.FillPolygon(tail, Paint(kSlate));
  RgbaImage gull = canvas.ToImage();
  toolkit::AddOutline(gull, toolkit::Opaque(kInk));
  return gull;
}

RgbaImage FlyingFish(int frame) {
  Canvas canvas(kFlyingFish.w, kFlyingFish.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double tip = kTipY[frame] * 34.0 / 32.0;
  std::vector<Point> fin{{7, 17}, {12, tip}, {17, tip + 3}, {13, 18}};
  canvas.FillPolygon(fin, Paint(kFinBlue));
  std::vector<Point> tail{{18, 17}, {24, 13}, {22, 17}, {24, 21}};
  canvas.FillPolygon(tail, Paint(kFishBlue));
  canvas.FillEllipse(11, 17.5, 10, 3.6, Paint(kInk));
  canvas.FillEllipse(11, 17.5, 9, 2.8, Paint(kFishBlue));
  canvas.FillEllipse(11, 18.7, 8, 1.4, Paint(Rgb{210, 236, 255}));
  canvas.FillEllipse(4.5, 16.8, 1.3, 1.3, Paint(kCream));
  canvas.FillRect(4, 16, 1, 1, Paint(kInk));
  return canvas.ToImage();
}

// A struck body tumbling down, wings folded, eyes crossed out.
RgbaImage Falling(const SheetRect& rect, Rgb body, Rgb wing) {
  Canvas canvas(rect.w, rect.h);
  canvas.SetEdges(toolkit::Edges::kSmooth);
  const double cx = rect.w / 2.0;
  const double cy = rect.h / 2.0;
  std::vector<Point> folded{{cx - 2, cy - 1}, {cx + 6, cy - rect.h * 0.4}, {cx + 8, cy}};
  canvas.FillPolygon(folded, Paint(wing));
  canvas.FillEllipse(cx, cy, rect.w * 0.42, rect.h * 0.22, Paint(kInk));
  canvas.FillEllipse(cx, cy, rect.w * 0.42 - 1, rect.h * 0.22 - 1, Paint(body));
  const double ex = cx - rect.w * 0.28;
  canvas.DrawLine({ex - 1.5, cy - 1.5}, {ex + 1.5, cy + 1.5}, {Paint(kInk), 1});
  canvas.DrawLine({ex + 1.5, cy - 1.5}, {ex - 1.5, cy + 1.5}, {Paint(kInk), 1});
  return canvas.ToImage();
}

}  // namespace

void AddFliersOfWorldTwo(RgbaImage& sheet) {
  for (int frame = 0; frame < 3; ++frame) {
    Paste(sheet, Gull(frame), kGull.x + kGull.w * frame, kGull.y);
    Paste(sheet, FlyingFish(frame), kFlyingFish.x + kFlyingFish.w * frame, kFlyingFish.y);
  }
  Paste(sheet, Falling(kGullFalling, kWhite, kSlate), kGullFalling.x, kGullFalling.y);
  Paste(sheet, Falling(kFlyingFishFalling, kFishBlue, kFinBlue), kFlyingFishFalling.x, kFlyingFishFalling.y);
}

}  // namespace gallery_art
